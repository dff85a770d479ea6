/*
 * Turns owned backgrounds and completed sets into bonuses on the hub and in the whack-a-dove game.
 * The two CheckAll methods go through everything at once, while the single checks handle one named
 * background. Both routes add to running totals and keep no record of what was applied, so the
 * caller must not send the same background or set twice.
 */
#include "shop/scenery/background_effects.h"

#include <algorithm>
#include <string>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "core/tables/background_data.h"
#include "field/doves/dove_eat.h"

namespace featherfield {
namespace {

constexpr int kGoldenDoveKind = 2;  // Among the kinds of the whack-a-dove game.

// T is deduced from both arguments, so the modifier and the amount must have exactly the same
// type.
template <typename T>
void Raise(T& modifier, T amount) {
  modifier = SaturatingAdd(modifier, amount);
}

}  // namespace

void BackgroundEffects::Background_BackroundCheck(std::string_view name) {
  const BackgroundData* background =
      bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>(name);
  // A name without data is passed over, and so is any other reward type.
  if (background &&
      background->Basic_rewardType == Background_REAWARD_TYPE::EAT_SILVER_FEATHER_PLUS) {
    Raise(PF().SilverCoin_count, background->Basic_rewardValue);
    RecountIncome(PF(), SEASON::_2);
  }
}

void BackgroundEffects::Background_SynergyCheck(std::string_view name) {
  const BackgroundSynergyData* set =
      bus().Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>(name);
  // A background that belongs to no set gives null here.
  if (set) ApplyIfComplete(*set);
}

void BackgroundEffects::Background_BackroundCheckAll() {
  // Without an answer the count is 0 and the loop does nothing.
  const int count = bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_COUNT>().value_or(0);
  for (int i = 0; i < count; ++i) {
    const std::string& name =
        bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(i)->Basic_sprite;
    if (store().Get(kBackgroundOwned(name))) Background_BackroundCheck(name);
  }
}

void BackgroundEffects::Background_SynergyCheckAll() {
  const auto* sets = bus().Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATAS>();
  if (!sets) return;
  for (const BackgroundSynergyData& set : *sets) ApplyIfComplete(set);
}

void BackgroundEffects::ApplyIfComplete(const BackgroundSynergyData& set) {
  const auto isOwned = [this](const std::string& name) {
    return store().Get(kBackgroundOwned(name));
  };
  // all_of is true for an empty list, so a set that names no backgrounds counts as complete.
  if (!std::ranges::all_of(set.Basic_backgrounds, isOwned)) return;

  // Most of the modifiers below take an int; the silver feathers use the unnarrowed value instead.
  const int value = SaturatingInt(set.Basic_synergyValue);
  switch (set.Basic_synergyType) {
    using enum Background_SYNERGY_TYPE;
    case SEASON2_BURNING_DIA_DISCOUNT:
      // A value of 5 adds -0.05, lowering the price factor. The cast comes before the division, as
      // whole numbers would give 0.
      PF().Burning_pricePer += static_cast<float>(value) / -100;
      break;
    case SEASON2_BURNING_TIME: Raise(PF().Burning_plusTime, value); break;
    case SLIVER_FEATHER:
      Raise(PF().SilverCoin_count, set.Basic_synergyValue);
      // The income is derived from the modifier just raised, so it has to be counted again.
      RecountIncome(PF(), SEASON::_2);
      break;
    case SEASON2_MINIGAME_COOLTIME:
      bus().Basic_GetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(
          static_cast<float>(value));
      break;
    case CHECK_DIA: Raise(PF().AttendanceCheck_diaPlus, value); break;
    case SEASON2_MINIGAME_GOLDEN_DOVE:
      bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN>(kGoldenDoveKind, value);
      break;
    case SEASON2_DOVE_UPGRADE: Raise(PF().Season2Dove_doveBuyUpgradePer, value); break;
    case SEASON2_MINIGAME_ADD_DIA:
      bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_DIA>(value);
      break;
  }
}

}  // namespace featherfield
