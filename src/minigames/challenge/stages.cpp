/*
 * Grows the bar by 1.3 times a stage and maps stages to treasures and back through one ascending
 * table.
 */
#include "minigames/challenge/stages.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/numbers/saturating.h"
#include "progression/treasures/factory.h"

namespace featherfield {
namespace {

constexpr std::array<int, kTreasureCount> kTreasureStages{2, 5, 8, 10, 12, 14, 16, 17, 19};

}  // namespace

std::int64_t BarValueOf(int stage) {
  float feathers = 10000;
  // Stage 2 comes to 10000 * 1.3 * 1.3 = 16900. The loop ends early once the float overflows to
  // infinity.
  for (int i = 0; i < stage && std::isfinite(feathers); ++i) feathers *= 1.3f;
  return Truncate(feathers);
}

std::optional<int> TreasureOfStage(int stage) {
  const auto found = std::ranges::find(kTreasureStages, stage);
  if (found == kTreasureStages.end()) return std::nullopt;
  return static_cast<int>(found - kTreasureStages.begin());
}

int StageOfTreasure(int treasure) { return kTreasureStages.at(treasure); }

}  // namespace featherfield
