#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/hub/modifiers.h"
#include "platform/services/save_key.h"

// What tells the three season-2 creatures apart, and what follows from a creature's level.

namespace featherfield {

class Resources;
class SaveStore;

enum class Reward_TYPE { dia, silver_feather_big, golden_feather };

// One level of a creature.
struct Basic_Data {
  std::string Basic_name;
  int Basic_dia = 0;  // The price of reaching this level.
  float Basic_coolTime = 0;
  Reward_TYPE Basic_rewardType = Reward_TYPE::dia;  // A record only: the currencies are fixed.
  int Basic_rewardValue = 0;
};

inline constexpr int kNpcNotBought = -1;
inline constexpr int kNpcTopLevel = 31;
inline constexpr float kLarvaRunSeconds = 6;

struct NpcKind {
  std::string_view table;
  SaveKey<int> levelKey;
  SaveKey<float> timeKey;  // Seconds counted toward the next reward.
  float Modifiers::*timerDiscount;
  float leastCoolTime;
  std::string_view evolvedRowName;  // Empty when it is the top level that evolves it.

  // The shop row's terms. Without a reward term the row has no line about the reward.
  std::string_view nameTerm;
  std::string_view coolTimeTerm;
  std::string_view rewardTerm = {};
  std::string_view rewardOneTerm = {};   // After a count of one, where it differs.
  std::string_view rewardUnitTerm = {};  // After the count that the next level raises.
  int shownReward = 0;                   // One more at the top level.
};

inline constexpr NpcKind kLarva{.table = "season2_creature_larva",
                                .levelKey = {"SEASON2_LARVA_LEVEL", kNpcNotBought},
                                .timeKey = {"SEASON2_LARVA_TIME", 0},
                                .timerDiscount = &Modifiers::Season2Larva_timerDiscount,
                                .leastCoolTime = kLarvaRunSeconds,
                                .evolvedRowName = "보따리 왕벌레",
                                .nameTerm = "애벌레",
                                .coolTimeTerm = "newLarva"};
inline constexpr NpcKind kOwl{.table = "season2_creature_owl",
                              .levelKey = {"SEASON2_OWL_LEVEL", kNpcNotBought},
                              .timeKey = {"SEASON2_OWL_TIME", 0},
                              .timerDiscount = &Modifiers::Season2Owl_timerDiscount,
                              .leastCoolTime = 260,
                              .evolvedRowName = "부엉부엉이",
                              .nameTerm = "부엉이",
                              .coolTimeTerm = "newOwl_01",
                              .rewardTerm = "newOwl_02",
                              .rewardUnitTerm = "배",
                              .shownReward = 5};
inline constexpr NpcKind kVulture{.table = "season2_creature_vulture",
                                  .levelKey = {"SEASON2_VULTURE_LEVEL", kNpcNotBought},
                                  .timeKey = {"SEASON2_VULTURE_TIME", 0},
                                  .timerDiscount = &Modifiers::Season2Vulture_timerDiscount,
                                  .leastCoolTime = 245,
                                  .evolvedRowName = {},
                                  .nameTerm = "둥지새",
                                  .coolTimeTerm = "NewBird",
                                  .rewardTerm = "newBird_03",
                                  .rewardOneTerm = "newBird_02",
                                  .rewardUnitTerm = "newBird_01",
                                  .shownReward = 1};

// By level, up to the top one at least.
std::vector<Basic_Data> ReadNpcLevels(const Resources& resources, const NpcKind& kind);

// From kNpcNotBought to kNpcTopLevel, whatever the store holds.
int SavedNpcLevel(const SaveStore& store, const NpcKind& kind);
// Finite and not negative, whatever the store holds.
float SavedNpcTimer(const SaveStore& store, const NpcKind& kind);

float NpcCoolTime(const NpcKind& kind, const Basic_Data& row, const Modifiers& modifiers);
bool IsNpcEvolved(const NpcKind& kind, std::span<const Basic_Data> rows, int level);

// What the shop row says under its title: the level's figures, and what the next one changes.
std::string NpcDescription(const NpcKind& kind, std::span<const Basic_Data> rows, int level,
                           const std::function<std::string(std::string_view)>& term);

}  // namespace featherfield
