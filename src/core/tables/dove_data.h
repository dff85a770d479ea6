#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace featherfield {

class Localization;
class TableRow;

// What a season-2 mutant does. Season 1's abilities go by dove number instead.
enum class MutantAbillity_TYPE {
  GET_DIA,
  GET_BACKGROUND,
  SEASON2_DOVE_MAX,
  SEASON2_MUTANT_PERCENTAGE,
  EAT_SILVER_FEATHER_PLUS,
  PURCHASE_DOVE_CREATE_TABLE_FIX,
  SEASON2_MINIGAME_DIA,
  MINIGAME_COOLTIME,
  SEASON2_LARVA_DOUBLE_PERCENTAGE,
  COOLTIME_BUNDLELARVA,
  SEASON2_EAGLE_COOLTIME,
  BIRD_GOLD_FEATHER_PERCENTAGE,
  OWL_COOLTIME,
  OWL_SILVER_FEATHER_PERCENTAGE,
  COOLTIME_DECREASE_ALL_COLLEAGUE,
  NoGoldFeatherDoveBuy,
  Season2DoubleMerge,
  SEASON1,
};

// As the table spells them.
inline constexpr auto kAbilityNames = std::to_array<std::string_view>({
    "GET_DIA",
    "GET_BACKGROUND",
    "SEASON2_DOVE_MAX",
    "SEASON2_MUTANT_PERCENTAGE",
    "EAT_SILVER_FEATHER_PLUS",
    "PURCHASE_DOVE_CREATE_TABLE_FIX",
    "SEASON2_MINIGAME_DIA",
    "MINIGAME_COOLTIME",
    "SEASON2_LARVA_DOUBLE_PERCENTAGE",
    "COOLTIME_BUNDLELARVA",
    "SEASON2_EAGLE_COOLTIME",
    "BIRD_GOLD_FEATHER_PERCENTAGE",
    "OWL_COOLTIME",
    "OWL_SILVER_FEATHER_PERCENTAGE",
    "COOLTIME_DECREASE_ALL_COLLEAGUE",
    "NoGoldFeatherDoveBuy",
    "Season2DoubleMerge",
    "SEASON1",
});

struct MutantAbillity {
  std::string Basic_ex;
  MutantAbillity_TYPE Basic_type = MutantAbillity_TYPE::GET_DIA;
  std::vector<int> Basic_values;  // Never empty.
};

enum class DovePose { kStanding, kPecking };

// The picture of a dove or of its mutant.
std::string DovePicture(int doveNumber, DovePose pose = DovePose::kStanding, bool mutant = false);

// One dove level. Its texts are in the language that was chosen when the tables were read.
struct DoveData {
  static DoveData Basic_DataSetting(int number, const TableRow& row, Localization& localization);

  int number = 0;
  std::string Basic_name;
  std::string Basic_ex;
  std::string Basic_mutantName;
  std::string Basic_mutantEx;
  std::int64_t Basic_feather = 0;  // Earned by one peck, and the base of its price.
  int Basic_diaPrice = 0;
  std::optional<MutantAbillity> Basic_mutantAbillity;

  std::string Basic_GetSprite(DovePose pose) const { return DovePicture(number, pose); }
  std::string Basic_GetMutantSprite(DovePose pose) const { return DovePicture(number, pose, true); }
};

}  // namespace featherfield
