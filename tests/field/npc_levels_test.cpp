/*
 * Checks the text that announces an upgrade of the larva, owl or vulture, and the cool-down left
 * after discounts, by calling the two functions directly without a running game.
 */
#include "field/season2_creatures/npc_levels.h"

#include <gtest/gtest.h>

namespace featherfield {
namespace {

TEST(NpcLevels, TheDescriptionShowsWhatTheNextLevelChanges) {
  // Every level has its own cool-down, 400 minus the level, so a number in the text tells which
  // row it came from: 370 is level 30.
  std::vector<Basic_Data> rows(kNpcTopLevel + 1);
  for (int level = 0; level <= kNpcTopLevel; ++level) {
    rows[level].Basic_coolTime = static_cast<float>(400 - level);
  }
  // Level -1 shows the first row without an arrow, and level 31 has no next one to show. A value
  // that stays the same is written once.
  const struct {
    const NpcKind& kind;
    int level;
    const char* text;
  } cases[] = {
      {kLarva, -1, "400{newLarva}"},
      {kLarva, 30, "370{초} -> 369{newLarva}"},
      {kOwl, -1, "400{newOwl_01}\n5{newOwl_02}"},
      {kOwl, 29, "371{초} -> 370{newOwl_01}\n5{newOwl_02}"},
      {kOwl, 30, "370{초} -> 369{newOwl_01}\n5{배} -> 6{newOwl_02}"},
      {kOwl, 31, "369{newOwl_01}\n6{newOwl_02}"},
      {kVulture, 0, "400{초} -> 399{NewBird}\n1{newBird_02}"},
      {kVulture, 30, "370{초} -> 369{NewBird}\n1{newBird_01} -> 2{newBird_03}"},
      {kVulture, 31, "369{NewBird}\n2{newBird_03}"},
  };
  // Stands in for the translation and leaves the term visible in braces.
  const auto braced = [](std::string_view term) { return "{" + std::string(term) + "}"; };
  for (const auto& [kind, level, text] : cases) {
    EXPECT_EQ(NpcDescription(kind, rows, level, braced), text);
  }
}

TEST(NpcLevels, EachTakesItsOwnAndTheSharedDiscountDownToItsFloor) {
  const Basic_Data row{.Basic_name = "", .Basic_coolTime = 300};
  Modifiers modifiers;
  modifiers.Basic_timerDiscount = 10;
  modifiers.Season2Larva_timerDiscount = 1;
  modifiers.Season2Owl_timerDiscount = 2;
  modifiers.Season2Vulture_timerDiscount = 3;
  // 300 less the shared 10 and the larva's own 1 is 289.
  EXPECT_EQ(NpcCoolTime(kLarva, row, modifiers), 289);
  EXPECT_EQ(NpcCoolTime(kOwl, row, modifiers), 288);
  EXPECT_EQ(NpcCoolTime(kVulture, row, modifiers), 287);

  // A discount larger than the cool-down stops at each kind's own floor.
  modifiers.Basic_timerDiscount = 1000;
  EXPECT_EQ(NpcCoolTime(kLarva, row, modifiers), kLarvaRunSeconds);
  EXPECT_EQ(NpcCoolTime(kOwl, row, modifiers), 260);
  EXPECT_EQ(NpcCoolTime(kVulture, row, modifiers), 245);
}

}  // namespace
}  // namespace featherfield
