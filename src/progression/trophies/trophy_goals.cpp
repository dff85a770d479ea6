/*
 * Works out a tier's goal by stepping a pair of neighbouring goals forward.
 */
#include "progression/trophies/trophy_goals.h"

#include <utility>

namespace featherfield {

std::optional<std::int64_t> GoalOf(const TrophyGoals& goals, int tier) {
  if (tier >= goals.tiers) return std::nullopt;
  std::int64_t goal = goals.first;
  std::int64_t next = goals.second;
  // For kFeatherGoals at tier 2 the pair goes (30, 90), (90, 360), (360, 1350), so the goal is
  // 360.
  for (int step = 0; step < tier; ++step) goal = std::exchange(next, goals.factor * (goal + next));
  return goal;
}

}  // namespace featherfield
