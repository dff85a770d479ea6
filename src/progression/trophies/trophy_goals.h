#pragma once

#include <cstdint>
#include <optional>

namespace featherfield {

// A trophy's goals, tier by tier. From the third on, each is `factor` times the sum of the two
// before it.
struct TrophyGoals {
  std::int64_t first;
  std::int64_t second;
  std::int64_t factor;
  int tiers;
};

inline constexpr TrophyGoals kEverydayGoals{3, 6, 1, 19};
inline constexpr TrophyGoals kFeatherGoals{30, 90, 3, 17};
inline constexpr TrophyGoals kRareGoals{1, 2, 1, 16};

// Nothing past the last tier. A tier below 0 is the first.
std::optional<std::int64_t> GoalOf(const TrophyGoals& goals, int tier);

}  // namespace featherfield
