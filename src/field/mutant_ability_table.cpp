/*
 * Turns a mutant's number into changes of the hub's modifiers, with tables for plain additions and
 * switches for the rest. AbilitySwitch picks the season's half, then compares the modifiers with a
 * copy taken beforehand and refreshes the texts and incomes that depend on a changed one.
 * Additions pile up, so a second call for the same mutant in one scene would count it twice.
 * One-time gifts are held back by the mutant's flag instead.
 */
#include "field/mutant_ability_table.h"

#include <string>
#include <type_traits>
#include <variant>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_eat.h"

namespace featherfield {
namespace {

using M = Modifiers;
using Modifier = std::variant<int M::*, std::int64_t M::*, float M::*>;

// One row of a table: what selects it, the modifier it raises and by how much. Several rows may
// share a key, and each of them applies: dove 59 has two. The amount stays 0 where it is supplied
// from elsewhere, as in kSeason2.
template <typename Key>
struct Addition {
  Key key;
  Modifier modifier;
  double amount = 0;
};

// By dove. Mutants 1, 29, 55, 56 and 57 have no row: the rules they change ask for them by number.
constexpr Addition<int> kSeason1[] = {
    {2, &M::coinPlus, 1},
    {3, &M::eggTimeMinus, 5},
    {4, &M::maxCountPlus, 1},
    {5, &M::adsDouble, 120},
    {7, &M::mimicPercent, 10},
    {8, &M::eggCoin, 10},
    {9, &M::coinPlus, 5},
    {10, &M::mutantPercent, 3},
    {11, &M::doveBuyMinus, 0.05},
    {12, &M::maxCountPlus, 1},
    {13, &M::eggDiaPercent, 10},
    {14, &M::mimicPercent, 10},
    {15, &M::foodAutoMinus, 10},
    {16, &M::mutantPercent, 3},
    {17, &M::mimicCoolTime, 10},
    {18, &M::hamsterPercent, 2},
    {19, &M::adsDouble, 180},
    {21, &M::foodPercent, 1},
    {22, &M::coinPlus, 10},
    {23, &M::foodPercent, 1},
    {24, &M::cupidMinus, 5},
    {25, &M::eggTimeMinus, 10},
    {26, &M::coinPlus, 15},
    {27, &M::doveBuyMinus, 0.05},
    {28, &M::hamsterPercent, 2},
    {30, &M::coinPlus, 30},
    {31, &M::doveBuyMinus, 0.05},
    {32, &M::maxCountPlus, 3},
    {33, &M::hamsterPercent, 3},
    {34, &M::allCoolTime, 5},
    {35, &M::coinPlus, 60},
    {36, &M::doveBuyMinus, 0.05},
    {37, &M::eggTimeMinus, 20},
    {38, &M::mimicPercent, 10},
    {39, &M::doveBuyMinus, 0.05},
    {40, &M::eggDiaPercent, 10},
    {41, &M::foodPercent, 1},
    {42, &M::cupidDoublePercent, 10},
    {43, &M::maxCountPlus, 3},
    {44, &M::doveBuyUpPercent, 5},
    {45, &M::autoFoodDoublePercent, 10},
    {47, &M::eggCoin, 100},
    {48, &M::doveBuyMinus, 0.05},
    {49, &M::mimicPercent, 10},
    {50, &M::mimicCoolTime, 15},
    {51, &M::doveBuyMinus, 0.05},
    {53, &M::doveBuyUpPercent, 5},
    {54, &M::autoFoodDoublePercent, 10},
    {58, &M::doveBuyUpPercent, 5},
    {59, &M::foodAutoMinus, 4},
    {59, &M::autoFoodDoublePercent, 10},
    {60, &M::minigameTime, 5},
};

// By type; the amount is the dove table's.
using enum MutantAbillity_TYPE;
constexpr Addition<MutantAbillity_TYPE> kSeason2[] = {
    {SEASON2_DOVE_MAX, &M::Season2Dove_doveMaxCount_plus},
    {EAT_SILVER_FEATHER_PLUS, &M::SilverCoin_count},
    {PURCHASE_DOVE_CREATE_TABLE_FIX, &M::Season2Dove_doveBuyUpgradePer},
    {SEASON2_LARVA_DOUBLE_PERCENTAGE, &M::Season2Larva_plusPercent},
    {COOLTIME_BUNDLELARVA, &M::Season2Larva_timerDiscount},
    {SEASON2_EAGLE_COOLTIME, &M::Season2Vulture_timerDiscount},
    {BIRD_GOLD_FEATHER_PERCENTAGE, &M::Basic_plusFeatherPercentage},
    {OWL_COOLTIME, &M::Season2Owl_timerDiscount},
    {OWL_SILVER_FEATHER_PERCENTAGE, &M::Basic_doublePercentage},
    {COOLTIME_DECREASE_ALL_COLLEAGUE, &M::Basic_timerDiscount},
    {NoGoldFeatherDoveBuy, &M::GoldFeatherNoCostChance},
    {Season2DoubleMerge, &M::Season2DoubleUpChance},
};

// Adds to whichever field the row points at, whatever its type. The amount is cast to that type
// first, so a fraction needs a float field: 0.05 would add 0 to an integer one.
void Add(Modifiers& modifiers, Modifier modifier, double amount) {
  std::visit(
      [&](auto member) {
        auto& value = modifiers.*member;
        value += static_cast<std::remove_reference_t<decltype(value)>>(amount);
      },
      modifier);
}

// 0, then 10, then 20, and no further.
void StepUp(int& value) {
  if (value == 0 || value == 10) value += 10;
}

}  // namespace

void MutantAbilityTable::AbilitySwitch(int doveNumber) {
  // Dove numbers start at 1 and the table lookup below at 0, hence the subtraction there. Numbers
  // outside the table are ignored.
  if (doveNumber < 1 || doveNumber > RM().LastDoveNumber()) return;
  // A copy by value of the modifiers alone, since the hub itself is changed in place below.
  const Modifiers before = PF();
  if (SeasonOf(doveNumber) == SEASON::_1) {
    AbilitySwitch_Season1(doveNumber);
  } else if (const auto& ability = RM().Dove_GetDove(doveNumber - 1).Basic_mutantAbillity) {
    AbilitySwitch_Season2(doveNumber, *ability);
  }

  PF().DoveCountText();
  // Only what really changed is redrawn or recounted. Dove 6 raises adsDia from 0 to 10, for
  // example, and so renews the diamond advert's text but not the dove prices.
  if (PF().doveBuyMinus != before.doveBuyMinus) PF().DB->DoveBuyTextAll();
  if (PF().adsDouble != before.adsDouble) PF().UA->TextCreate(AdvertReward::kDoubleFeathers);
  if (PF().adsDia != before.adsDia) PF().UA->TextCreate(AdvertReward::kDiamonds);
  if (PF().coinPlus != before.coinPlus) RecountIncome(PF(), SEASON::_1);
  if (PF().SilverCoin_count != before.SilverCoin_count) RecountIncome(PF(), SEASON::_2);
}

void MutantAbilityTable::AbilitySwitch_Season1(int doveNumber) {
  for (const auto& [dove, modifier, amount] : kSeason1) {
    if (dove == doveNumber) Add(PF(), modifier, amount);
  }
  // Has to follow the loop: for dove 60 the loop has just added 5 to minigameTime, and the case
  // below saves that new total.
  switch (doveNumber) {
    case 6:
    // Doves 6 and 52 share one step each, so either alone gives 10 and both give 20, in whichever
    // order they come.
    case 52: StepUp(PF().adsDia); break;
    case 20: PF().beaverTimePlus = 7; break;
    case 46: PF().beaverEatSpeed = 0.08f; break;
    // The merge game has a scene of its own, where there is no hub to ask.
    case 60: store().SetAndSave(kMergeGameSeconds, PF().minigameTime); break;
    default: break;
  }
}

void MutantAbilityTable::AbilitySwitch_Season2(int doveNumber, const MutantAbillity& ability) {
  // Takes the first value only, so an ability needs at least one, even where its type makes no use
  // of it.
  const int value = ability.Basic_values.front();
  for (const auto& row : kSeason2) {
    if (row.key == ability.Basic_type) Add(PF(), row.modifier, value);
  }

  // A discovery sets the mutant's flag only after this, so a set flag means a later start.
  const bool isDiscovery = !HasMutant(doveNumber);
  // Types handled by a row in kSeason2 fall through to the default here.
  switch (ability.Basic_type) {
    case GET_DIA:
      if (!isDiscovery) break;
      // The flag is set here, ahead of the usual moment, so that a later call no longer sees a
      // discovery and does not pay the diamonds again.
      store().Set(kMutantFound(doveNumber), true);
      PF().CountPlus(kDiamonds, value);
      break;
    case GET_BACKGROUND:
      if (!isDiscovery) break;
      store().SetAndSave(kBackgroundOwned("stage" + std::to_string(value)), true);
      PF().backgroundRewards->Background_BackroundCheck("stage" + std::to_string(value));
      break;
    case SEASON2_MUTANT_PERCENTAGE: StepUp(PF().Season2Dove_mutantPer_AddMutant); break;
    case SEASON2_MINIGAME_DIA:
      // Sent at every application, not just at the discovery, unlike the diamonds and the
      // background above.
      bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_DIA>(value);
      break;
    case MINIGAME_COOLTIME:
      bus().Basic_GetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(
          static_cast<float>(value));
      break;
    default: break;
  }
}

void MutantAbilityTable::GiveFirstMutantIfDue() {
  if (data().IsPastFirstSteps() && !HasMutant(1)) GiveFirstMutant();
}

// Does not ask whether the mutant is already owned; GiveFirstMutantIfDue does that before calling.
// A direct second call would pay the diamonds again.
void MutantAbilityTable::GiveFirstMutant() {
  constexpr int kFirstMutantDiamonds = 10;
  PF().CountPlus(kDiamonds, kFirstMutantDiamonds);
  store().Set(kFirstMutantPending, false);
  // Raised only from 0, so a save that has already counted other mutants keeps its count.
  if (store().Get(kMutantsFound) == 0) store().Set(kMutantsFound, 1);
  store().SetAndSave(kMutantFound(1), true);
  PF().MD->DogamSet(1);
}

}  // namespace featherfield
