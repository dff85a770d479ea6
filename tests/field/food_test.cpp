/*
 * Plays the throwing of food in a running field. The tests seed the save, enter the field, tap or
 * call the throw, and then compare save, counters and flock. Ordinary throws spend the refilling
 * food stock, while the night field's throws spend golden feathers. Both need a free place. Random
 * draws are queued before the throw that uses them, so their order must match the order in which
 * the game draws.
 */
#include <cmath>

#include "field/food/season2_food.h"
#include "scenes/kit/theme.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Feeding = FieldJourney;

// A stock below zero counts as empty: the tap warns and adds no dove.
TEST_F(Feeding, TheStockRefillsUpToItsCapAndAnEmptyOneWarns) {
  store().Set(kFoodStock, -4);
  store().Set(kFoodSeconds, -1);
  EnterField();
  Tap("Food_ButtonUp");
  EXPECT_TRUE(Sees("Out of food."));
  EXPECT_EQ(hub().doveCount, 0);

  // The stock of -4 must reach 1 within 7 s, so it does not climb through the negative numbers.
  // The next two waits pin the refill time between 6.9 and 7.1 s.
  WaitUntil([this] { return store().Get(kFoodStock) == 1; }, 7);
  Wait(6.9);
  EXPECT_TRUE(Sees("(1 / 5)"));
  Wait(0.2);
  EXPECT_TRUE(Sees("(2 / 5)"));
  // Three more refills take about 21 s, so 30 s would have brought the stock past 5 without the
  // cap.
  Wait(30);
  EXPECT_TRUE(Sees("(5 / 5)"));
}

// Relative luminance of a colour given in sRGB, as contrast is measured for legibility.
double Luminance(Color color) {
  // Channels run from 0 to 1. The curve is straight near black and a power above it, so 0 stays 0
  // and 1 stays 1.
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
}

double Contrast(Color one, Color other) {
  // Sorting the two makes the order of the arguments irrelevant. The added 0.05 keeps black from
  // dividing by zero: white on black gives 1.05 / 0.05 = 21.
  const double lighter = std::max(Luminance(one), Luminance(other));
  const double darker = std::min(Luminance(one), Luminance(other));
  return (lighter + 0.05) / (darker + 0.05);
}

TEST_F(Feeding, AnEmptyStockFlashesTheCountLongEnoughAndLegiblyOnItsGround) {
  store().Set(kFoodStock, 0);
  EnterField();
  Tap("Food_ButtonUp");
  // The text is held by reference and follows the game, while the colour is copied at the tap and
  // stays the mark to compare with.
  const Text& count = *hub().foodText;
  const Color flash = count.color;
  ASSERT_NE(flash, kWhite);
  // Every counter that flashes sits on the plum pill; an outlined one on its ink outline.
  for (const Color ground : {kPlum, kInk}) EXPECT_GE(Contrast(flash, ground), 3);

  constexpr double kStep = 1.0 / 60;
  double shownFor = 0;
  // The flash is already lit when sampling starts, so it counts as the first blink. Only a change
  // from unlit to lit adds another.
  int blinks = 1;
  bool lit = true;
  for (double at = 0; at < 2; at += kStep) {
    Wait(kStep);
    if (count.color == flash) shownFor += kStep;
    if (count.color == flash && !lit) ++blinks;
    lit = count.color == flash;
  }
  EXPECT_GE(shownFor, 0.5);
  EXPECT_GE(blinks, 2);
  EXPECT_EQ(count.color, kWhite);
}

TEST_F(Feeding, ThrownFoodHoldsAPlaceAndTheHintEndsWithTheTenthUpgrade) {
  PrepareDoves(1, 7);
  store().Set(kFoodStock, 5);
  EnterField();
  store().Set(kCapacityLevel, 9);  // Only now: the shop's start would raise the capacity to match.
  // The first throw takes the eighth place at once and the second is refused without costing food,
  // which leaves 4 of 5. The counter says 8 while the flock is still 7, until the food hatches
  // between 2.7 and 3 s later.
  Tap("Food_ButtonUp");
  Tap("Food_ButtonUp");
  EXPECT_TRUE(Sees("The field is full."));
  EXPECT_TRUE(Sees("8 / 8"));
  EXPECT_TRUE(Sees("(4 / 5)"));
  Wait(2.7);
  EXPECT_EQ(Flock().size(), 7);
  Wait(0.3);
  EXPECT_EQ(Flock().size(), 8);
  EXPECT_TRUE(Sees("8 / 8"));

  // At level 10 the message no longer appears, but the red counter still shows the refusal.
  store().Set(kCapacityLevel, 10);
  Tap("Food_ButtonUp");
  EXPECT_FALSE(Sees("The field is full."));
  EXPECT_EQ(hub().doveCountTxt->color, kShortfallRed);
}

TEST_F(Feeding, Mutant56AddsAFreeThrowThatStillNeedsRoom) {
  PrepareDoves(1, 4);
  store().Set(kFoodStock, 5);
  store().Set(kMutantFound(56), true);
  EnterField();
  // A draw of 30 brings one dove, 4 to 5, and 29 brings two, 5 to 7. A draw of 0 would bring two
  // as well, but only the eighth place is left. Three throws cost three foods, so the extra doves
  // are free.
  for (const auto& [draw, places] : {std::pair{30, 5}, {29, 7}, {0, 8}}) {
    random().NextInt({0, 101}, draw);
    Tap("Food_ButtonUp");
    EXPECT_EQ(hub().doveCount, places);
  }
  EXPECT_EQ(store().Get(kFoodStock), 2);
}

// Food in the air is a dove of the save from the frame it is thrown in, so only a kill in that
// very frame could lose it.
TEST_F(Feeding, FoodInTheAirComesBackAsItsDoveHoweverTheGameEnds) {
  PrepareDiscoveredUpTo(1);
  const std::pair<const char*, std::function<void()>> ends[] = {
      {"quit", [&] { driver().Quit(); }},
      {"pause",
       [&] {
         runtime().Pause();
         driver().Kill();
       }},
      {"kill", [&] { driver().Kill(); }},
  };
  for (const auto& [end, stop] : ends) {
    SCOPED_TRACE(end);
    // Each ending starts with the same stock and an empty field, since the save carries over from
    // the one before.
    store().Set(kFoodStock, 5);
    store().Set(kDovesOnField(1), 0);
    EnterField();
    const Vec2 landing{1.5f, -1};
    random().NextFloat({data().posMin.x, data().pos.x}, landing.x);
    random().NextFloat({data().posMin.y, data().pos.y}, landing.y);
    Tap("Food_ButtonUp");
    // One second is well before the hatch, so the game ends with the food still in the air.
    Wait(1);
    stop();
    EXPECT_EQ(store().Get(kFoodStock), 4);
    EXPECT_EQ(store().Get(kDovesOnField(1)), 1);
    // The save holds the place where the food will land, not where it was in flight.
    EXPECT_EQ(store().Get(kDovePosition(1)), landing);
    EnterField();
    EXPECT_THAT(Flock(), ElementsAre(1));
    driver().Quit();
  }
}

// The dove of a food is in the save from the throw, so a kill before the hatch must not leave a
// level on the field that the book has never seen.
TEST_F(Feeding, ANewLevelInTheAirIsDiscoveredEvenThroughAKill) {
  PrepareDiscoveredUpTo(1);
  // Food level and lowest hatch are both 2, so the throw can only bring a level 2 dove, which is
  // new to this save.
  store().Set(kFoodLevel, 2);
  store().Set(kLowestHatch, 2);
  store().Set(kFoodStock, 5);
  EnterField();
  Tap("Food_ButtonUp");
  Wait(1);
  driver().Kill();
  EnterField();
  EXPECT_THAT(Flock(), ElementsAre(2));
  EXPECT_TRUE(store().Get(kDoveFound(2)));
  EXPECT_EQ(store().Get(kHighestDove), 2);
}

TEST_F(Feeding, LevelsBeyondTheTableThrowTheBestFood) {
  for (const auto& key : {kFoodLevel, kFoodLook, kLowestHatch}) store().Set(key, 999);
  store().Set(kFoodStock, 1);
  EnterField();
  Tap("Food_ButtonUp");
  // Draws a frame while the food is in the air, so that the look stored as 999 is used for a
  // picture too.
  runtime().Draw();
  Wait(3);
  EXPECT_THAT(Flock(), ElementsAre(tables().FoodLevels().back().effect));
}

class GoldenThrow : public FieldJourney {
 protected:
  void EnterWith(int goldenFeathers) {
    PrepareSeason2Open();
    store().Set(kGoldenFeathers, goldenFeathers);
    EnterField();
    Show(SEASON::_2);
  }
  // Calls the game's method directly, without going through the button.
  void Throw() { runtime().Instance<Season2Food>()->Food_Season2FoodThrow(); }
};

TEST_F(GoldenThrow, CostsItsPriceAndTheFirstFindsMutant61) {
  EnterWith(5);
  // Two throws at 2 feathers each leave 1 of 5, so the third is refused.
  Tap("Food_Season2FoodThrow");
  Throw();
  Throw();
  EXPECT_THAT(Flock(), ElementsAre(61, 61));
  EXPECT_EQ(store().Get(kGoldenFeathers), 1);
  EXPECT_TRUE(store().Get(kMutantFound(61)));
  EXPECT_EQ(store().Get(kMutantsFound), 2);
  for (const auto& [dove, cost] : {std::pair{114, 2}, {115, 4}, {129, 4}, {130, 6}}) {
    EXPECT_EQ(GoldFeatherCost(dove), cost);
  }
}

TEST_F(GoldenThrow, MayBeFreeOrALevelHigherAndIsNotChargedOnAFullField) {
  PrepareDoves(61, 8);
  EnterWith(4);
  hub().GoldFeatherNoCostChance = hub().Season2Dove_doveBuyUpgradePer = 4;
  // Each throw draws for the price and then for the level, and a draw below 4 wins. With 3 and 4
  // the first is free and stays at 61; with 4 and 3 the second is paid and brings 62. The third
  // finds ten doves and costs nothing.
  for (const int draw : {3, 4, 4, 3}) random().NextInt({0, 100}, draw);
  Throw();
  EXPECT_EQ(store().Get(kGoldenFeathers), 4);
  EXPECT_EQ(Flock().back(), 61);
  Throw();
  EXPECT_EQ(Flock().back(), 62);
  Throw();
  EXPECT_EQ(Flock().size(), 10);
  EXPECT_EQ(store().Get(kGoldenFeathers), 2);
  EXPECT_TRUE(Sees("The night field is full."));
  EXPECT_EQ(hub().doveCountTxt->color, kShortfallRed);
}

TEST_F(GoldenThrow, InTheTutorialBringsDove61AndOnlyTheFirstIsFree) {
  store().Set(LevelKey(SEASON2_ITEMS::DOVEBUYLEVEL), 2);
  store().Set(LevelKey(SEASON2_ITEMS::DOVEBUYLEVEL_SELECT), 999);
  EnterWith(0);
  EXPECT_EQ(ChosenSeason2Dove(store(), tables()), 65);
  Throw();
  EXPECT_THAT(Flock(), IsEmpty());

  // With the tutorial on, the first throw succeeds without feathers and stays at 61 despite a
  // certain upgrade. The second has to be paid for and is refused.
  bus().Basic_SetEvent<TUTORIAL___SEASON2__GET_IS_ON>(hub(), [] { return true; });
  hub().Season2Dove_doveBuyUpgradePer = 100;
  Throw();
  Throw();
  EXPECT_THAT(Flock(), ElementsAre(61));
}

}  // namespace
}  // namespace featherfield
