/*
 * Turns a creature's table, saved values and level into what the game uses: cool-down, evolution
 * and shop text. The functions keep no state; the differences between creatures come from NpcKind.
 * Levels index the rows directly, with -1 for a creature not bought yet.
 */
#include "field/season2_creatures/npc_levels.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/saturating.h"
#include "core/tables/table.h"
#include "platform/services/save_store.h"

namespace featherfield {

std::vector<Basic_Data> ReadNpcLevels(const Resources& resources, const NpcKind& kind) {
  constexpr std::string_view kRewardTypes[] = {"dia", "silver_feather_big", "golden_feather"};
  std::vector<Basic_Data> levels;
  // Levels 0 to 31 need 32 rows.
  for (const TableRow& row : ReadTable(resources, kind.table, kNpcTopLevel + 1)) {
    levels.push_back({.Basic_name = row.Text("name"),
                      .Basic_dia = row.Int32("diamond_consumption"),
                      .Basic_coolTime = static_cast<float>(row.Int32("pecking_time_decrease")),
                      .Basic_rewardType = row.Member<Reward_TYPE>("reward_type", kRewardTypes),
                      .Basic_rewardValue = row.Int32("reward_value")});
  }
  return levels;
}

int SavedNpcLevel(const SaveStore& store, const NpcKind& kind) {
  return std::clamp(store.Get(kind.levelKey), kNpcNotBought, kNpcTopLevel);
}

float SavedNpcTimer(const SaveStore& store, const NpcKind& kind) {
  const float seconds = store.Get(kind.timeKey);
  // A NaN would pass through std::max and then compare false with every cool-down, so the timer
  // would never come due.
  return std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0;
}

float NpcCoolTime(const NpcKind& kind, const Basic_Data& row, const Modifiers& modifiers) {
  // For the owl, 300 seconds less discounts of 30 and 20 gives 250, which the floor lifts to 260.
  return std::max(
      row.Basic_coolTime - modifiers.*kind.timerDiscount - modifiers.Basic_timerDiscount,
      kind.leastCoolTime);
}

bool IsNpcEvolved(const NpcKind& kind, std::span<const Basic_Data> rows, int level) {
  if (kind.evolvedRowName.empty()) return level == kNpcTopLevel;
  // The level is tested first, since -1 is no index into the rows.
  return level != kNpcNotBought && rows[level].Basic_name == kind.evolvedRowName;
}

std::string NpcDescription(const NpcKind& kind, std::span<const Basic_Data> rows, int level,
                           const std::function<std::string(std::string_view)>& term) {
  const auto seconds = [&](int row) { return std::to_string(Truncate(rows[row].Basic_coolTime)); };
  const bool isTop = level == kNpcTopLevel;
  const int next = std::min(level + 1, kNpcTopLevel);

  std::string text;
  if (level != kNpcNotBought && !isTop) text += seconds(level) + term("초") + " -> ";
  text += seconds(next) + term(kind.coolTimeTerm);
  if (kind.rewardTerm.empty()) return text;

  text += "\n";
  // The count changes just at the last step: at level 30 the owl's line goes from 5 to 6, and at
  // 31 it shows 6 alone.
  if (level == kNpcTopLevel - 1) {
    text += std::to_string(kind.shownReward) + term(kind.rewardUnitTerm) + " -> ";
  }
  const int reward = kind.shownReward + (next == kNpcTopLevel ? 1 : 0);
  const bool isOne = reward == 1 && !kind.rewardOneTerm.empty();
  return text + std::to_string(reward) + term(isOne ? kind.rewardOneTerm : kind.rewardTerm);
}

}  // namespace featherfield
