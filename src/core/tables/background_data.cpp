/*
 * Turns rows of the background tables into records whose texts are already translated. Type
 * columns are matched against name lists, and the effect texts are put together from translated
 * pieces and the row's value. The records keep plain strings, so a later change of language does
 * not reach them.
 */
#include "core/tables/background_data.h"

#include <algorithm>
#include <array>

#include "core/tables/table.h"
#include "platform/services/localization.h"

namespace featherfield {
namespace {

constexpr auto kConditionNames =
    std::to_array<std::string_view>({"NONE", "GET_DOVE", "BUY_SILVER_COIN", "BUY_DIA"});
constexpr auto kRewardNames = std::to_array<std::string_view>({"NONE", "EAT_SILVER_FEATHER_PLUS"});

}  // namespace

BackgroundData BackgroundData::Read(const TableRow& row, Localization& localization) {
  BackgroundData data{
      .Basic_sprite = row.Text("sprite_name"),
      .Basic_name = localization.Translate("배경이름_" + row.Text("sprite_name")),
      .Basic_conditionType =
          row.Member<Background_CONDITION_TYPE>("condition_type", kConditionNames),
      .Basic_conditionValue = row.Integer("condition_value"),
      .Basic_rewardType = row.Member<Background_REAWARD_TYPE>("reward_type", kRewardNames),
      .Basic_rewardValue = row.Integer("reward_value"),
      .Synergy = row.Text("synergy")};
  if (data.Basic_rewardType == Background_REAWARD_TYPE::EAT_SILVER_FEATHER_PLUS) {
    // The value follows the translation directly, so a space or sign before it has to be part of
    // the translated text.
    data.Basic_rewardEx =
        localization.Translate("배경효과0") + std::to_string(data.Basic_rewardValue);
  }
  return data;
}

BackgroundSynergyData BackgroundSynergyData::Read(int number, const TableRow& row,
                                                  Localization& localization) {
  const auto type = row.Member<Background_SYNERGY_TYPE>("synergy_type", kSynergyNames);
  const std::int64_t value = row.Integer("synergy_value");
  // The type's value indexes kSynergyNames, so enum and array must keep the same order. CHECK_DIA
  // gives the keys "배경시너지설명_CHECK_DIA0" and "배경시너지설명_CHECK_DIA1", the words before and after the
  // value.
  const std::string stem = "배경시너지설명_" + std::string(kSynergyNames[static_cast<int>(type)]);
  return {.Basic_name = localization.Translate("배경시너지" + std::to_string(number)),
          .Basic_synergyType = type,
          .Basic_synergyValue = value,
          .Basic_synergyEx = localization.Translate(stem + "0") + std::to_string(value) +
                             localization.Translate(stem + "1"),
          .Basic_backgrounds = row.Pieces("background")};
}

int BackgroundSynergyData::Basic_BackgroundNumber(std::string_view name) const {
  // Places count from 0, so a caller must test for >= 0: the first background of a set gives 0.
  const auto found = std::ranges::find(Basic_backgrounds, name);
  return found == Basic_backgrounds.end() ? -1
                                          : static_cast<int>(found - Basic_backgrounds.begin());
}

}  // namespace featherfield
