/*
 * Buys from the field's shop by tapping its rows, then checks prices, limits and effects in three
 * places: the texts on screen, the save store and the live objects of the game. Values go into the
 * store before the shop opens, because the rows and the field take their state from it. Several
 * tests restart the game to show that a purchase was saved and not just displayed.
 */
#include "field/food/food_auto.h"
#include "shop/field_upgrades.h"
#include "shop/food_shop.h"
#include "shop/switch_shop.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class UpgradeShopTest : public Journey {
 protected:
  void SetUp() override { PrepareReturningPlayer(); }
  void OpenShop() {
    EnterField();
    Tap("ItemActivePanel");
  }
  // Doesn't check that the purchase went through; callers compare the balance or the level
  // afterwards.
  void Buy(std::string_view action) {
    ScrollTo(action);
    Tap(action);
  }
};
using UpgradeShopThreadTest = UpgradeShopTest;  // With the feeder at work.

TEST_F(UpgradeShopTest, FeatherUpgradesTakeTheirPriceAndOutlastARestart) {
  // The sum, 1370, is exactly what the five purchases below cost together, so a wrong price leaves
  // a balance other than 0.
  store().Set(kFeathers, 20 + 100 + 650 + 500 + 100);
  OpenShop();
  EXPECT_TRUE(Sees("8 -> 12"));
  EXPECT_TRUE(Sees("3.0s -> 2.9s"));
  ExpectAllTextsFit();
  for (const char* row :
       {"DoveMaxCount", "EatSpeed", "FoodUpgrade", "FoodMaxCount", "FoodCreateTime"}) {
    Buy(row);
  }
  EXPECT_EQ(store().Get(kFeathers), 0);
  // The refused purchase must not count either: eatSpeed is still 2.9 below, not 2.8.
  Buy("EatSpeed");
  EXPECT_TRUE(Sees("Not enough feathers."));

  for (const bool restarted : {false, true}) {
    if (restarted) {
      Restart();
      OpenShop();
    }
    SCOPED_TRACE(restarted);
    for (const char* text : {"0 / 12", " / 6)", "2.9s -> 2.8s", "6.8s -> 6.6s", "2 -> 3"}) {
      EXPECT_TRUE(Sees(text));
    }
    EXPECT_EQ(hub().eatSpeed, 2.9f);
    EXPECT_EQ(store().Get(kFoodSeconds), 6.8f);
    EXPECT_EQ(store().Get(kFoodLook), 2);
  }
}

TEST_F(UpgradeShopThreadTest, NothingIsSoldAtOrBeyondTheTopLevel) {
  store().Set(kFeathers, 17'452'600);
  // Level 24 leaves one last purchase, which costs all the feathers. The other levels are already
  // at or far past their top.
  store().Set(kFoodTimeLevel, 24);
  for (const auto& key :
       {kCapacityLevel, kFoodUpgradeLevel, kFoodCapLevel, kFeederLevel, kLowestHatch}) {
    store().Set(key, 1'000'000);
  }
  store().Set(kPeckLevel, 20);
  OpenShop();
  Buy("FoodCreateTime");
  EXPECT_EQ(store().Get(kFoodSeconds), 2.0f);
  // The capacity comes from the level cut down to its top, not from the stored 1,000,000.
  EXPECT_EQ(store().Get(kCapacity), 53);
  EXPECT_FALSE(CanTap("FoodCreateTime"));
  EXPECT_TRUE(Sees("Max level"));

  store().Set(kFeathers, kFeatherCap);
  store().Set(kDiamonds, 1000);
  FieldUpgrades& rows = *runtime().Instance<FieldUpgrades>();
  // The methods are called directly because a locked button can't be tapped. Each must refuse by
  // itself, even with plenty of money.
  rows.DoveMaxCount();
  rows.EatSpeed();
  rows.FoodUpgrade();
  rows.FoodMaxCount();
  rows.FoodCreateTime();
  rows.FoodAuto();
  runtime().Instance<FoodShop>()->FoodUpgrade2();
  EXPECT_EQ(store().Get(kFeathers), kFeatherCap);
  EXPECT_EQ(store().Get(kDiamonds), 1000);
}

TEST_F(UpgradeShopTest, ANegativeLevelCountsAsTheFirstAndTheCapacityFollowsIt) {
  // Level -7 counts as 0, so the capacity is 8 in spite of the stored 500, and the purchase leads
  // to level 1, not -6.
  store().Set(kCapacityLevel, -7);
  store().Set(kCapacity, 500);
  store().Set(kFeathers, 20);
  OpenShop();
  EXPECT_TRUE(Sees("0 / 8"));
  Buy("DoveMaxCount");
  EXPECT_EQ(store().Get(kCapacityLevel), 1);
}

TEST_F(UpgradeShopThreadTest, TheFeederStartsWorkWhenBoughtAndIsThereAfterARestart) {
  store().Set(kDiamonds, 50 + 60);
  store().Set(kFoodStock, 5);
  OpenShop();
  EXPECT_FALSE(runtime().Instance<FoodAuto>()->IsRunning());
  Buy("FoodAuto");
  // The wait leaves room for one round of the feeder, whose interval is still 29 seconds after the
  // second purchase.
  WaitUntil([&] { return hub().doveCount > 0; }, 32);
  Buy("FoodAuto");
  EXPECT_TRUE(Sees("29s -> 28s"));
  EXPECT_EQ(store().Get(kDiamonds), 0);

  Restart();
  EnterField();
  EXPECT_TRUE(runtime().Instance<FoodAuto>()->IsRunning());
}

TEST_F(UpgradeShopTest, ARefillIsPaidForOnlyWhenThereIsRoomForIt) {
  store().Set(kDiamonds, 2);
  OpenShop();
  Buy("FoodFull");
  EXPECT_TRUE(Sees("(5 / 5)"));
  // The stock is full after the first refill, so the second tap must leave the last diamond alone.
  Buy("FoodFull");
  EXPECT_EQ(store().Get(kDiamonds), 1);

  store().Set(kDiamonds, 0);
  Buy("FoodFull");
  EXPECT_TRUE(Sees("Not enough diamonds."));
}

TEST_F(UpgradeShopTest, TheLowestHatchFollowsTheFoodLevelAndCanBeSwitchedOff) {
  // At food level 14 a lowest hatch of 8 is as high as it goes, so its row is locked. The better
  // food bought below raises the level to 15 and opens one step, from 8 to 9.
  store().Set(kFoodUpgradeLevel, 13);
  store().Set(kFoodLevel, 14);
  store().Set(kLowestHatch, 8);
  store().Set(kFeathers, 1'000'000'000);
  store().Set(kDiamonds, 100);
  OpenShop();
  ScrollTo("FoodUpgrade2_OnOff");
  EXPECT_FALSE(CanTap("FoodUpgrade2"));
  EXPECT_TRUE(Sees("Better food 2\nSkips the lowest doves.")) << "no range while it is locked";
  Tap("Panel_Change:0");  // Back to the top of the list.
  Tap("FoodUpgrade");
  Buy("FoodUpgrade2");
  EXPECT_EQ(store().Get(kLowestHatch), 9);
  EXPECT_TRUE(Sees("Better food 2\nFrom dove 9 -> 10 up to 15\n"));
  EXPECT_EQ(store().Get(kDiamonds), 50);
  // With 50 diamonds left, it is the food level that locks the row again, not the price.
  EXPECT_FALSE(CanTap("FoodUpgrade2"));

  Tap("FoodUpgrade2_OnOff");
  Restart();
  OpenShop();
  ScrollTo("FoodUpgrade2_OnOff");
  EXPECT_TRUE(Sees("O F F"));
  Tap("FoodUpgrade2_OnOff");
  EXPECT_TRUE(store().Get(kLowestHatchOn));
}

TEST_F(UpgradeShopTest, TheFoodLookGoesRoundBothWays) {
  store().Set(kFoodLevel, 4);
  OpenShop();
  Buy("FoodChange:true");
  EXPECT_EQ(store().Get(kFoodLook), 1);
  // With food level 4 the looks run from 1 to 4, so two steps back from 1 go to 4 and then 3.
  Tap("FoodChange:false");
  Tap("FoodChange:false");
  EXPECT_EQ(store().Get(kFoodLook), 3);
}

TEST_F(UpgradeShopTest, PlayersAreNotOfferedTheSwitchesTheyAlreadyHave) {
  OpenShop();
  driver().Wheel(PointOf("EatSpeed"), 100);
  Wait(1);
  // Shows that the scrolled list does offer rows to tap; otherwise the next check could pass on an
  // empty view.
  EXPECT_TRUE(CanTap("FoodChange:true"));
  EXPECT_FALSE(CanTap("MoveOnOff") || CanTap("PlusOnOff"));
}

class DevelopmentShopTest : public UpgradeShopTest {
 protected:
  // Set in the constructor, so the option is in place before SetUp and before the game starts.
  DevelopmentShopTest() { options.isDevelopmentBuild = true; }
};

// No row sells them outside development builds, so a save that says otherwise must not take them.
TEST_F(UpgradeShopTest, ASaveWithoutTheSwitchesStillHasThemOnTheField) {
  store().Set(kWanderSwitchOwned, false);
  store().Set(kMergeSwitchOwned, false);
  store().Set(kWanderingOn, false);
  EnterField();
  EXPECT_TRUE(CanTap("Panel_PlusOnOff"));
  // The switch asks first, and wandering changes only after the popup's YBtn.
  Tap("Panel_MoveOnOff");
  Wait(0.3);
  Tap("Panel_MoveOnOff_YBtn");
  EXPECT_TRUE(hub().isMoveOnOff);
}

TEST_F(DevelopmentShopTest, TheSwitchRowsStillTakeTheirPrice) {
  store().Set(kWanderSwitchOwned, false);
  store().Set(kDiamonds, 100);
  OpenShop();
  Buy("MoveOnOff");
  EXPECT_TRUE(store().Get(kWanderSwitchOwned));
  EXPECT_EQ(store().Get(kDiamonds), 0);
}

}  // namespace
}  // namespace featherfield
