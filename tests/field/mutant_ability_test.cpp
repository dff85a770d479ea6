/*
 * Holds every mutant's ability against all the values that abilities can change. A snapshot is
 * taken before a discovery, the expected amounts are added to it, and the whole snapshot is
 * compared afterwards, so a change to an unrelated value fails as well. A restart must then arrive
 * at the same sums, because the abilities are applied again from the save. The discoveries in a
 * test build on each other, as each snapshot contains the earlier ones.
 */
#include <map>
#include <set>

#include "field/doves/dove_move.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using Values = std::map<std::string, double>;
using Diamonds = WHACK_A_MOLE___GAME__VALUE_PLUS_DIA;
using CoolDown = WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT;

class MutantAbility : public FieldJourney {
 protected:
  // Keeps the mini games' two sums for as long as they do not answer for them themselves.
  void StartAnew() {
    // Serves both as the first start and as a restart, so a running game is ended first.
    if (driver().IsRunning()) driver().Quit();
    Start();
    // Each handler adds what it is given and returns the new sum, so a call with 0 reads it
    // unchanged. A new start begins both sums at zero. They are set before the field is entered so
    // that what the abilities add there is counted.
    bus().Basic_SetEvent<Diamonds>(data(), [sum = 0](int more) mutable { return sum += more; });
    bus().Basic_SetEvent<CoolDown>(data(), [sum = 0.f](float more) mutable { return sum += more; });
    EnterField();
  }

  // Everything that an ability could change.
  Values Snapshot() {
// The key is the member's own spelling, and the tables of expected additions must use exactly
// that. The cast brings whole and fractional modifiers to one type.
#define MODIFIER(name) \
  { #name, static_cast < double>(hub().name) }
    return {MODIFIER(coinPlus),
            MODIFIER(secondPercent),
            MODIFIER(factoryPercent),
            MODIFIER(maxCountPlus),
            MODIFIER(mutantPercent),
            MODIFIER(hamsterPercent),
            MODIFIER(foodPercent),
            MODIFIER(doveBuyMinus),
            MODIFIER(doveBuyUpPercent),
            MODIFIER(eggCoin),
            MODIFIER(eggTimeMinus),
            MODIFIER(eggDiaPercent),
            MODIFIER(foodAutoMinus),
            MODIFIER(autoFoodDoublePercent),
            MODIFIER(allCoolTime),
            MODIFIER(cupidMinus),
            MODIFIER(cupidDoublePercent),
            MODIFIER(mimicCoolTime),
            MODIFIER(mimicPercent),
            MODIFIER(beaverTimePlus),
            MODIFIER(beaverEatSpeed),
            MODIFIER(Burning_pricePer),
            MODIFIER(Burning_plusTime),
            MODIFIER(adsDouble),
            MODIFIER(SliverCoin_adsDouble),
            MODIFIER(adsDia),
            MODIFIER(AttendanceCheck_diaPlus),
            MODIFIER(minigameTime),
            MODIFIER(SilverCoin_count),
            MODIFIER(Season2Dove_doveMaxCount_plus),
            MODIFIER(Season2Dove_doveBuyUpgradePer),
            MODIFIER(Season2Dove_mutantPer),
            MODIFIER(Season2Dove_mutantPer_AddMutant),
            MODIFIER(Season2Dove_mutantPer_AddUpgrade),
            MODIFIER(Season2DoubleUpChance),
            MODIFIER(GoldFeatherNoCostChance),
            MODIFIER(Basic_timerDiscount),
            MODIFIER(Season2Larva_timerDiscount),
            MODIFIER(Season2Owl_timerDiscount),
            MODIFIER(Season2Vulture_timerDiscount),
            MODIFIER(Season2Larva_plusPercent),
            MODIFIER(Basic_doublePercentage),
            MODIFIER(Basic_plusFeatherPercentage),
            {"game diamonds", bus().Basic_GetEvent<Diamonds>(0).value()},
            {"game cool-down", bus().Basic_GetEvent<CoolDown>(0.f).value()},
            {"diamonds", store().Get(kDiamonds)}};
#undef MODIFIER
  }

  // Walks through every value of the snapshot, not just the expected changes. The tolerance
  // absorbs the rounding of float steps such as 0.05. A name missing from the expected values
  // throws.
  void ExpectValues(const Values& expected) {
    for (const auto& [name, value] : Snapshot())
      EXPECT_NEAR(value, expected.at(name), 1e-5) << name;
  }

  void ExpectDiscoveryAdds(int dove, const Values& additions) {
    SCOPED_TRACE("mutant " + std::to_string(dove));
    // Has to be taken before the discovery, as the additions are relative to it. A misspelt name
    // in the additions throws instead of being added as a new entry.
    Values expected = Snapshot();
    for (const auto& [name, amount] : additions) expected.at(name) += amount;
    // The game's method takes an index from 0, so mutant 61 is opened with 60.
    hub().DM->MutantDoveOpen(dove - 1);
    ExpectValues(expected);
  }

  // Quits and enters again without another discovery. An ability that was lost on the way, or
  // counted on top of its old sum, shows up as a difference, and the number of mutants found must
  // not move either.
  void ExpectTheSameAfterARestart(int mutantsFound) {
    EXPECT_EQ(store().Get(kMutantsFound), mutantsFound);
    const Values before = Snapshot();
    StartAnew();
    ExpectValues(before);
    EXPECT_EQ(store().Get(kMutantsFound), mutantsFound);
  }
};

TEST_F(MutantAbility, EachOfSeason1CountsOnceAtItsDiscoveryAndOnceAfterARestart) {
  // Amounts are what is added to the current value. Where an ability replaces a value, the entry
  // is the difference: mutant 20 takes 5 to 7, and mutant 46 takes 0.1 to 0.08. An empty entry
  // means that none of the values in the snapshot may change.
  const std::pair<int, Values> abilities[] = {
      {1, {}},
      {2, {{"coinPlus", 1}}},
      {3, {{"eggTimeMinus", 5}}},
      {4, {{"maxCountPlus", 1}}},
      {5, {{"adsDouble", 120}}},
      {6, {{"adsDia", 10}}},
      {7, {{"mimicPercent", 10}}},
      {8, {{"eggCoin", 10}}},
      {9, {{"coinPlus", 5}}},
      {10, {{"mutantPercent", 3}}},
      {11, {{"doveBuyMinus", 0.05}}},
      {12, {{"maxCountPlus", 1}}},
      {13, {{"eggDiaPercent", 10}}},
      {14, {{"mimicPercent", 10}}},
      {15, {{"foodAutoMinus", 10}}},
      {16, {{"mutantPercent", 3}}},
      {17, {{"mimicCoolTime", 10}}},
      {18, {{"hamsterPercent", 2}}},
      {19, {{"adsDouble", 180}}},
      {20, {{"beaverTimePlus", 7 - 5}}},
      {21, {{"foodPercent", 1}}},
      {22, {{"coinPlus", 10}}},
      {23, {{"foodPercent", 1}}},
      {24, {{"cupidMinus", 5}}},
      {25, {{"eggTimeMinus", 10}}},
      {26, {{"coinPlus", 15}}},
      {27, {{"doveBuyMinus", 0.05}}},
      {28, {{"hamsterPercent", 2}}},
      {29, {}},
      {30, {{"coinPlus", 30}}},
      {31, {{"doveBuyMinus", 0.05}}},
      {32, {{"maxCountPlus", 3}}},
      {33, {{"hamsterPercent", 3}}},
      {34, {{"allCoolTime", 5}}},
      {35, {{"coinPlus", 60}}},
      {36, {{"doveBuyMinus", 0.05}}},
      {37, {{"eggTimeMinus", 20}}},
      {38, {{"mimicPercent", 10}}},
      {39, {{"doveBuyMinus", 0.05}}},
      {40, {{"eggDiaPercent", 10}}},
      {41, {{"foodPercent", 1}}},
      {42, {{"cupidDoublePercent", 10}}},
      {43, {{"maxCountPlus", 3}}},
      {44, {{"doveBuyUpPercent", 5}}},
      {45, {{"autoFoodDoublePercent", 10}}},
      {46, {{"beaverEatSpeed", 0.08 - 0.1}}},
      {47, {{"eggCoin", 100}}},
      {48, {{"doveBuyMinus", 0.05}}},
      {49, {{"mimicPercent", 10}}},
      {50, {{"mimicCoolTime", 15}}},
      {51, {{"doveBuyMinus", 0.05}}},
      {52, {{"adsDia", 10}}},
      {53, {{"doveBuyUpPercent", 5}}},
      {54, {{"autoFoodDoublePercent", 10}}},
      {55, {}},
      {56, {}},
      {57, {}},
      {58, {{"doveBuyUpPercent", 5}}},
      {59, {{"foodAutoMinus", 4}, {"autoFoodDoublePercent", 10}}},
      {60, {{"minigameTime", 5}}},
  };
  StartAnew();
  const Values start = Snapshot();
  // The values that do not start at zero. Every other value must be 0 before the first discovery,
  // diamonds included.
  const Values notZero{{"adsDouble", 600},
                       {"eggCoin", 100},
                       {"mutantPercent", 5},
                       {"beaverTimePlus", 5},
                       {"eggDiaPercent", 1},
                       {"beaverEatSpeed", 0.1},
                       {"minigameTime", 40},
                       {"Season2Dove_mutantPer", 10},
                       {"SliverCoin_adsDouble", 600},
                       {"Burning_pricePer", 1}};
  for (const auto& [name, value] : start) {
    EXPECT_NEAR(value, notZero.contains(name) ? notZero.at(name) : 0, 1e-5) << name;
  }

  // Mutant 1 is taken back and the count reset, so that all sixty are discovered here and the
  // total comes to 60.
  store().Set(kMutantFound(1), false);
  store().Set(kMutantsFound, 0);
  for (const auto& [dove, additions] : abilities) ExpectDiscoveryAdds(dove, additions);
  // The 40 s at the start and the 5 s of mutant 60 make 45. This number is kept in the save, so
  // the restart must not add the 5 s a second time.
  EXPECT_EQ(store().Get(kMergeGameSeconds), 45);
  ExpectTheSameAfterARestart(60);
  EXPECT_EQ(store().Get(kMergeGameSeconds), 45);
}

TEST_F(MutantAbility, EachTypeOfSeason2CountsOnceAtItsDiscoveryAndOnceAfterARestart) {
  using enum MutantAbillity_TYPE;
  // Names the one value that each type of ability changes. A type that a dove has but this map
  // lacks makes the lookup below throw.
  const std::map<MutantAbillity_TYPE, std::string> targets{
      {GET_DIA, "diamonds"},
      {SEASON2_DOVE_MAX, "Season2Dove_doveMaxCount_plus"},
      {SEASON2_MUTANT_PERCENTAGE, "Season2Dove_mutantPer_AddMutant"},
      {EAT_SILVER_FEATHER_PLUS, "SilverCoin_count"},
      {PURCHASE_DOVE_CREATE_TABLE_FIX, "Season2Dove_doveBuyUpgradePer"},
      {SEASON2_MINIGAME_DIA, "game diamonds"},
      {MINIGAME_COOLTIME, "game cool-down"},
      {SEASON2_LARVA_DOUBLE_PERCENTAGE, "Season2Larva_plusPercent"},
      {COOLTIME_BUNDLELARVA, "Season2Larva_timerDiscount"},
      {SEASON2_EAGLE_COOLTIME, "Season2Vulture_timerDiscount"},
      {BIRD_GOLD_FEATHER_PERCENTAGE, "Basic_plusFeatherPercentage"},
      {OWL_COOLTIME, "Season2Owl_timerDiscount"},
      {OWL_SILVER_FEATHER_PERCENTAGE, "Basic_doublePercentage"},
      {COOLTIME_DECREASE_ALL_COLLEAGUE, "Basic_timerDiscount"},
      {NoGoldFeatherDoveBuy, "GoldFeatherNoCostChance"},
      {Season2DoubleMerge, "Season2DoubleUpChance"}};
  PrepareSeason2Open();
  StartAnew();
  std::set<MutantAbillity_TYPE> met;
  // Starts at 1 for the mutant that is already counted before this test discovers any.
  int found = 1;
  for (int dove = 61; dove <= tables().LastDoveNumber(); ++dove) {
    const MutantAbillity& ability = tables().Dove_GetDove(dove - 1).Basic_mutantAbillity.value();
    // Backgrounds change no modifier and have a test of their own, so they are left out of the
    // count as well.
    if (ability.Basic_type == GET_BACKGROUND) continue;
    // This type adds a flat 10 whatever its row says. The others add the first value of their row.
    const int amount =
        ability.Basic_type == SEASON2_MUTANT_PERCENTAGE ? 10 : ability.Basic_values[0];
    ExpectDiscoveryAdds(dove, {{targets.at(ability.Basic_type), amount}});
    met.insert(ability.Basic_type);
    ++found;
  }
  // Every type in the map must have been met, or an entry could stand there untested.
  EXPECT_EQ(met.size(), targets.size());
  ExpectTheSameAfterARestart(found);
}

TEST_F(MutantAbility, ABackgroundIsGrantedWithItsRewardOnce) {
  constexpr int kGivesStage3 = 101;
  PrepareSeason2Open();
  StartAnew();
  // This is the only discovery here, and the total of 2 includes the mutant counted beforehand.
  hub().DM->MutantDoveOpen(kGivesStage3 - 1);
  EXPECT_TRUE(store().Get(kBackgroundOwned("stage3")));
  ExpectTheSameAfterARestart(2);
}

TEST_F(MutantAbility, SteppedAbilitiesStopAtTwentyAndUnknownDovesDoNothing) {
  StartAnew();
  Values expected = Snapshot();
  // The switch takes dove numbers, not indices. Doves 52 and 6 bring 10 each and reach 20, so the
  // second 52 adds nothing; 65, 88 and 65 do the same for the other value. The last three numbers
  // lie outside the table and must change nothing.
  for (const int dove : {52, 6, 52, 65, 88, 65, 0, -1, tables().LastDoveNumber() + 1}) {
    hub().abilities->AbilitySwitch(dove);
  }
  expected["adsDia"] = expected["Season2Dove_mutantPer_AddMutant"] = 20;
  ExpectValues(expected);
}

}  // namespace
}  // namespace featherfield
