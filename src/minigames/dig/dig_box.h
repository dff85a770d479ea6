#pragma once

#include <vector>

namespace featherfield {

class Random;
class Resources;

// What the dig's box may hold.
struct BoxRewardData {
  int Basic_count = 0;    // Golden feathers.
  int Basic_percent = 0;  // The row's weight in the draw.
};

std::vector<BoxRewardData> ReadBoxRewards(const Resources& resources);
// Nothing is in the box when no row has a weight.
BoxRewardData DrawBoxReward(const std::vector<BoxRewardData>& rows, Random& random);

}  // namespace featherfield
