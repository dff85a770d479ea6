/*
 * Reads the box's possible rewards and draws one by weight; the weights need not add up to 100.
 */
#include "minigames/dig/dig_box.h"

#include "core/numbers/saturating.h"
#include "core/tables/table.h"
#include "platform/services/random.h"

namespace featherfield {

std::vector<BoxRewardData> ReadBoxRewards(const Resources& resources) {
  std::vector<BoxRewardData> rewards;
  for (const TableRow& row : ReadTable(resources, "dig_boxes")) {
    if (row.Text("reward") != "golden_feather") row.Fail("reward", "is not golden_feather");
    rewards.push_back({row.Int32("count"), row.Int32("percentage")});
  }
  return rewards;
}

BoxRewardData DrawBoxReward(const std::vector<BoxRewardData>& rows, Random& random) {
  int total = 0;
  for (const BoxRewardData& row : rows) total = SaturatingAdd(total, row.Basic_percent);
  int draw = random.Int(0, total);
  // Walks from the last row up. With weights 10, 30 and 60, a draw of 65 passes the 60, leaves 5
  // and takes the 30.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (draw < row->Basic_percent) return *row;
    draw -= row->Basic_percent;
  }
  return {};
}

}  // namespace featherfield
