/*
 * Buys and runs burning, a timed mode in which doves are fed and merged without using up food. A
 * round costs 10 diamonds and adds 30 seconds, and the seconds left live in the save, where the
 * tests both set and read them. Purchases go through one button that can be tapped or held, with a
 * free first round at one step of the tutorial.
 */
#include "field/burning/burning.h"

#include "core/app/data_manager.h"
#include "support/journey.h"

namespace featherfield {
namespace {

constexpr std::string_view kBuy = "Burning_OnButtonUp";

class BurningMode : public Journey {
 protected:
  BurningMode() { PrepareReturningPlayer(); }

  int SecondsLeft() { return store().Get(kBurningSeconds); }
  // Sends the event that changes fields, which can also name no field at all.
  void ShowField(SEASON season) {
    bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(season);
  }
};

TEST_F(BurningMode, IsBoughtInItsPopupAndFeedsAndMergesForFree) {
  // Exactly one round's price, so the second tap has nothing to pay with.
  store().Set(kDiamonds, 10);
  store().Set(kFoodStock, 5);
  PrepareDiscoveredUpTo(10);
  EnterField();
  Tap("BurningAcativePanel");
  ExpectAllTextsFit();
  Tap(kBuy);
  EXPECT_EQ(store().Get(kDiamonds), 0);
  Tap(kBuy);
  EXPECT_EQ(store().Get(kBurningPurchases), 1) << "the second had no diamonds";
  EXPECT_NEAR(SecondsLeft(), 30, 1);

  WaitUntil([&] { return store().Get(kDovesOnField(3)) > 0; });
  EXPECT_LE(hub().doveCount, hub().Capacity(SEASON::_1));
  // Feeding must leave the stock as it was set.
  EXPECT_EQ(store().Get(kFoodStock), 5);
}

TEST_F(BurningMode, HoldingBuysAgainAtTheDiscountedPrice) {
  store().Set(kDiamonds, 100);
  EnterField();
  // A quarter off makes 7.5, charged as 7, and the bonus makes a round 35 seconds. Three rounds
  // cost 21 and give 105 seconds.
  hub().Burning_pricePer = 0.75f;
  hub().Burning_plusTime = 5;
  Tap("BurningAcativePanel");
  driver().Press(PointOf(kBuy));
  Wait(1.2);
  driver().Release();
  // The release buys one round itself; this wait shows that the buying then stops.
  Wait(0.6);
  EXPECT_EQ(store().Get(kDiamonds), 100 - 3 * 7);
  EXPECT_NEAR(SecondsLeft(), 3 * 35, 2);
}

TEST_F(BurningMode, HoldingPausesWhileTheFingerIsOffTheButton) {
  store().Set(kDiamonds, 100);
  EnterField();
  Tap("BurningAcativePanel");
  const Vec2 buy = PointOf(kBuy);
  driver().Press(buy);
  // Off the button the hold buys nothing, even after 1.2 seconds. Back on it, 0.6 seconds buy one
  // round and letting go buys another, hence 90 and then 80.
  driver().Move(buy + Vec2{0, -300});
  Wait(1.2);
  EXPECT_EQ(store().Get(kDiamonds), 100);
  driver().Move(buy);
  Wait(0.6);
  EXPECT_EQ(store().Get(kDiamonds), 90);
  driver().Release();
  EXPECT_EQ(store().Get(kDiamonds), 80);
}

TEST_F(BurningMode, OnlyTheTutorialsFirstGoIsFree) {
  EnterField();
  // Step 4 makes the first round free. It is not counted as a purchase, and the price returns to
  // 10 straight after it.
  runtime().Instance<DataManager>()->tutorial = 4;
  Tap("BurningAcativePanel");
  const Text& price = *runtime().Instance<Burning>()->Burning_priceText;
  EXPECT_EQ(price.text(), "0");
  Tap(kBuy);
  EXPECT_EQ(price.text(), "10");
  Tap(kBuy);
  EXPECT_NEAR(SecondsLeft(), 30, 1);
  EXPECT_EQ(store().Get(kBurningPurchases), 0);
}

TEST_F(BurningMode, InTheTutorialsStepAHoldBuysOnlyTheFreeGo) {
  store().Set(kDiamonds, 100);
  EnterField();
  runtime().Instance<DataManager>()->tutorial = 4;
  Tap("BurningAcativePanel");
  EXPECT_FALSE(Sees("Hold the button")) << "It would be no free round.";
  driver().Press(PointOf(kBuy));
  Wait(1.2);
  driver().Release();
  EXPECT_EQ(store().Get(kDiamonds), 100);
  EXPECT_NEAR(SecondsLeft(), 30, 1);
  Tap(kBuy);
  EXPECT_EQ(store().Get(kDiamonds), 90) << "The first round is free, and only that.";
  EXPECT_EQ(store().Get(kBurningPurchases), 1);
}

TEST_F(BurningMode, ResumesFromTheSavePausesAwayFromTheFieldAndRunsOut) {
  store().Set(kBurningSeconds, 5);
  EnterField();
  WaitUntil([&] { return hub().isBurning; }, 1.1);
  const int left = SecondsLeft();
  EXPECT_TRUE(Sees(std::to_string(left) + "s"));

  ShowField(SEASON::NONE);
  Wait(2);
  EXPECT_FALSE(hub().isBurning);
  Node& cloudPanel = runtime().root().AddChild("Shown");
  // While this node is active the mode stays on but its seconds stand still. With no field shown,
  // by contrast, the mode itself goes off.
  runtime().Instance<Burning>()->FBP = cloudPanel;
  ShowField(SEASON::_1);
  Wait(2);
  EXPECT_TRUE(hub().isBurning);
  EXPECT_EQ(SecondsLeft(), left);

  cloudPanel.SetActive(false);
  // The seconds go down in whole steps, so the limit allows one step more than the seconds left.
  WaitUntil([&] { return !hub().isBurning; }, left + 1.1);
  EXPECT_EQ(SecondsLeft(), 0);
}

}  // namespace
}  // namespace featherfield
