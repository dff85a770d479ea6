#pragma once

#include <array>
#include <vector>

namespace featherfield {

class Random;
class Resources;

enum class DOVE_TYPE { NORMAL, SILVER, GOLDEN, THIEF, NONE };
inline constexpr int kWhackDoveTypes = 4;

using WhackWeights = std::array<int, kWhackDoveTypes>;  // By DOVE_TYPE.

constexpr int HitScore(DOVE_TYPE type) {
  return type == DOVE_TYPE::THIEF ? -1 : static_cast<int>(type) + 1;
}

// One level of whack-a-dove.
struct WhackAMole_GameDifficultyData {
  int Basic_score = 0;    // Leads to the next level.
  int Basic_standUp = 0;  // Doves that may be up at once.
  WhackWeights Basic_scoreResponPers{};
};

std::vector<WhackAMole_GameDifficultyData> ReadWhackDifficulties(const Resources& resources);
// NONE when no type has a weight.
DOVE_TYPE DrawWhackDove(WhackWeights weights, const WhackWeights& extra, Random& random);

}  // namespace featherfield
