/*
 * Adds up the feather bonus from the treasures that are owned and lights their cells in both
 * panels. Pressing a cell shows that treasure's share of the bonus, and in the Games panel also
 * highlights it. The way into the challenge opens once a dove of a high enough number has been
 * found; otherwise a warning shows.
 */
#include "progression/treasures/factory.h"

#include "core/hub/prefs.h"
#include "field/leave_field.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

constexpr int kFirstChallengeDove = 10;
constexpr int kBonusStepPercent = 3;
constexpr int kNoTreasure = -1;

}  // namespace

std::string TreasureTerm(int treasure) { return "깃털보물" + std::to_string(treasure + 1); }

std::string TreasurePicture(int treasure) { return "treasures/" + std::to_string(treasure + 1); }

void ContentPanelItemData::Basic_Active() const {
  Basic_img->SetActive(true);
  // Comes after the picture is switched on, because the colour of an unselected cell depends on
  // it.
  Basic_IsClick(false);
}

void ContentPanelItemData::Basic_IsClick(bool selected) const {
  constexpr Color kSelected = Color::Hex(0x7dc3e4);
  constexpr Color kMissing = Color::Hex(0x5d5d5d);
  Basic_back->color = selected ? kSelected : Basic_img->activeSelf() ? kWhite : kMissing;
}

void Factory::BtnActive() {
  // Starts from zero so that repeated calls do not pile up. Owning treasures 0 and 2 gives 3 + 9 =
  // 12 percent.
  PF().factoryPercent = 0;
  for (int treasure = 0; treasure < std::ssize(ContentsPanel_items); ++treasure) {
    if (!store().Get(kTreasureOwned(treasure))) continue;
    PF().factoryPercent += kBonusStepPercent * (treasure + 1);
    ContentsPanel_items[treasure].Basic_Active();
    // The treasure panel may have fewer cells than the Games panel, whose cells drive the loop.
    if (treasure < std::ssize(treasurePanel_items)) treasurePanel_items[treasure].Basic_Active();
  }
}

void Factory::ContentsPanel_TreasureTextBtn(int treasure) {
  ContentsPanel_textEx->SetText(BonusText(treasure));
  Select(treasure);
}

void Factory::TreasurePanelOpen() {
  for (const auto& cell : treasurePanel_items) cell.Basic_IsClick(false);
  treasureText->SetText(Localize("깃털 보물 안내"));
  treasurePanel->SetActive(true);
}

void Factory::TreasureTextBtn(int treasure) { treasureText->SetText(BonusText(treasure)); }

void Factory::ClearSelection() {
  ContentsPanel_textEx->SetText("");
  // No cell has the index -1, so every highlight goes off.
  Select(kNoTreasure);
}

std::string Factory::BonusText(int treasure) const {
  return Localize(TreasureTerm(treasure)) + Localize(kColonTerm) +
         FillIn(Localize("쪼는 깃털 {bonus}% 증가"), "bonus",
                std::to_string(kBonusStepPercent * (treasure + 1)));
}

void Factory::Select(int treasure) {
  int index = 0;
  for (const auto& cell : ContentsPanel_items) cell.Basic_IsClick(index++ == treasure);
}

void Factory::PanelActive() {
  for (int dove = kFirstChallengeDove; dove <= MAX_DOVE_COUNT; ++dove) {
    // Any one dove in the range is enough: number 11 opens the way even if 10 was never found.
    if (store().Get(kDoveFound(dove))) return GoFactoryBtn();
  }
  Warning_Open();
}

void Factory::GoFactoryBtn() { LeaveField(runtime(), kChallengeScene); }

}  // namespace featherfield
