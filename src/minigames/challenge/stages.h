#pragma once

#include <cstdint>
#include <optional>

// The feather challenge's stages, counted from 0.

namespace featherfield {

// What a stage without a treasure pays.
inline constexpr int kStageDiamonds = 10;

// The feathers that clear the stage.
std::int64_t BarValueOf(int stage);
std::optional<int> TreasureOfStage(int stage);
int StageOfTreasure(int treasure);

}  // namespace featherfield
