#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace featherfield {

class Localization;
class TableRow;

enum class Background_CONDITION_TYPE { NONE, GET_DOVE, BUY_SILVER_COIN, BUY_DIA };
enum class Background_REAWARD_TYPE { NONE, EAT_SILVER_FEATHER_PLUS };
enum class Background_SYNERGY_TYPE {
  SEASON2_BURNING_DIA_DISCOUNT,
  SEASON2_BURNING_TIME,
  SLIVER_FEATHER,
  SEASON2_MINIGAME_COOLTIME,
  CHECK_DIA,
  SEASON2_MINIGAME_GOLDEN_DOVE,
  SEASON2_DOVE_UPGRADE,
  SEASON2_MINIGAME_ADD_DIA,
};

// As the table spells them.
inline constexpr auto kSynergyNames = std::to_array<std::string_view>({
    "SEASON2_BURNING_DIA_DISCOUNT",
    "SEASON2_BURNING_TIME",
    "SLIVER_FEATHER",
    "SEASON2_MINIGAME_COOLTIME",
    "CHECK_DIA",
    "SEASON2_MINIGAME_GOLDEN_DOVE",
    "SEASON2_DOVE_UPGRADE",
    "SEASON2_MINIGAME_ADD_DIA",
});

struct BackgroundData {
  static BackgroundData Read(const TableRow& row, Localization& localization);

  std::string Basic_sprite;  // Its name everywhere: in save keys, in sets and among the pictures.
  std::string Basic_name;
  Background_CONDITION_TYPE Basic_conditionType{};
  std::int64_t Basic_conditionValue = 0;  // For the two buying types, the price.
  Background_REAWARD_TYPE Basic_rewardType{};
  std::int64_t Basic_rewardValue = 0;
  std::string Basic_rewardEx;  // Empty without a reward.
  std::string Synergy;

  std::string Picture() const { return "backgrounds/" + Basic_sprite; }
};

// A set of backgrounds that has an effect once all of them are owned.
struct BackgroundSynergyData {
  // `number` counts the sets from 1.
  static BackgroundSynergyData Read(int number, const TableRow& row, Localization& localization);

  std::string Basic_name;
  Background_SYNERGY_TYPE Basic_synergyType{};
  std::int64_t Basic_synergyValue = 0;
  std::string Basic_synergyEx;
  std::vector<std::string> Basic_backgrounds;

  // The background's place in the set, or -1.
  int Basic_BackgroundNumber(std::string_view name) const;
};

}  // namespace featherfield
