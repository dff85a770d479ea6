/*
 * Reads the levels of the dove game from a table and draws a dove's type by weight, with the bonus
 * weights added.
 */
#include "minigames/whack/whack_difficulty.h"

#include <string>

#include "core/numbers/saturating.h"
#include "core/tables/table.h"
#include "platform/services/random.h"

namespace featherfield {

std::vector<WhackAMole_GameDifficultyData> ReadWhackDifficulties(const Resources& resources) {
  std::vector<WhackAMole_GameDifficultyData> levels;
  for (const TableRow& row : ReadTable(resources, "whack_a_dove")) {
    WhackAMole_GameDifficultyData level{row.Int32("score"), row.Int32("stand_up")};
    for (int type = 0; type < kWhackDoveTypes; ++type) {
      const std::string column = "score" + std::to_string(type + 1) + "_respon";
      // The first missing column ends the search, and the types from there on keep a weight of 0.
      if (!row.Find(column)) break;
      level.Basic_scoreResponPers[type] = row.Int32(column);
    }
    levels.push_back(level);
  }
  return levels;
}

DOVE_TYPE DrawWhackDove(WhackWeights weights, const WhackWeights& extra, Random& random) {
  int total = 0;
  for (int type = 0; type < kWhackDoveTypes; ++type) {
    weights[type] = SaturatingAdd(weights[type], extra[type]);
    total = SaturatingAdd(total, weights[type]);
  }
  // Each type owns a stretch of the range as long as its weight. With weights 5, 3, 2, 0 a draw of
  // 6 passes NORMAL, becomes 1, and falls within SILVER's 3.
  int draw = random.Int(0, total);
  for (int type = 0; type < kWhackDoveTypes; ++type) {
    if (draw < weights[type]) return DOVE_TYPE{type};
    draw -= weights[type];
  }
  return DOVE_TYPE::NONE;
}

}  // namespace featherfield
