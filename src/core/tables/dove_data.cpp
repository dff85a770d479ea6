/*
 * Builds the record of one dove level from a table row, the translations and the dove's number.
 * The number is given by the caller and not read from the row; it selects the texts, the diamond
 * price and the picture names. The mutant ability is optional, and a row without a usable one
 * still gives a full record.
 */
#include "core/tables/dove_data.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/season.h"
#include "core/tables/table.h"
#include "platform/base/log.h"
#include "platform/services/localization.h"

namespace featherfield {
namespace {

int DiamondPrice(int doveNumber) {
  constexpr int kPerTwoLevels = 5;
  constexpr int kSeason2Price = 100;
  // Integer division makes pairs: doves 1 and 2 cost 5, dove 3 costs 5 * (4 / 2) = 10 and dove 60
  // costs 150.
  return SeasonOf(doveNumber) == SEASON::_1 ? kPerTwoLevels * ((doveNumber + 1) / 2)
                                            : kSeason2Price;
}

// The ability columns never stop the game: a bad type is logged, bad values mean no ability.
std::optional<MutantAbillity> ReadAbility(const TableRow& row, std::string text) {
  constexpr std::string_view kType = "mutant_dove_ability_TYPE";
  if (!row.Find(kType)) return std::nullopt;

  MutantAbillity ability{.Basic_ex = std::move(text)};
  const auto name = std::ranges::find(kAbilityNames, row.Text(kType));
  if (name == kAbilityNames.end()) {
    // An unknown name leaves the type at its default, GET_DIA, and the values are still read.
    Log("MutantAbillity Exception " + row.Text(kType));
  } else {
    ability.Basic_type = static_cast<MutantAbillity_TYPE>(name - kAbilityNames.begin());
  }

  const auto values = row.TryIntegers("mutant_dove_ability_VALUE");
  // One value outside int's range discards the whole ability, so the narrowing copy below cannot
  // change a number.
  if (!values || !std::ranges::all_of(*values, std::in_range<int, std::int64_t>)) {
    return std::nullopt;
  }
  ability.Basic_values.assign(values->begin(), values->end());
  return ability;
}

}  // namespace

std::string DovePicture(int doveNumber, DovePose pose, bool mutant) {
  // Mutant dove 7, pecking, is "doves/7_mutant_peck".
  return "doves/" + std::to_string(doveNumber) + (mutant ? "_mutant" : "") +
         (pose == DovePose::kStanding ? "_stand" : "_peck");
}

DoveData DoveData::Basic_DataSetting(int number, const TableRow& row, Localization& localization) {
  const auto text = [&](const char* stem) {
    return localization.Translate(stem + std::to_string(number));
  };
  return {.number = number,
          .Basic_name = text("둘기"),
          .Basic_ex = text("둘기설명"),
          .Basic_mutantName = text("변종둘기"),
          .Basic_mutantEx = text("변종설명"),
          .Basic_feather = row.Integer("reward_feather"),
          .Basic_diaPrice = DiamondPrice(number),
          .Basic_mutantAbillity = ReadAbility(row, text("변종능력"))};
}

}  // namespace featherfield
