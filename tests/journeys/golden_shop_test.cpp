/*
 * Plays the exchange of final doves for golden feathers and the upgrades bought with them. Tests
 * seed doves, levels and currency, act through the shop page, its handlers or events on the bus,
 * and compare the store with the values the hub works with. Many restart and leave the shop
 * closed, since a bought upgrade must take effect from the save alone. Where chance decides, the
 * next draw is fixed just before the action that uses it.
 */
#include "core/app/data_manager.h"
#include "core/tables/resources_manager.h"
#include "field/creatures/creature_table.h"
#include "shop/golden/gold_item.h"
#include "support/journey.h"

namespace featherfield {
namespace {

// This is dove 60, the last of the first field. Doves 61 and up belong to the second.
constexpr int kFinalDove = MAX_DOVE_COUNT;

class GoldenShop : public Journey {
 protected:
  // With wandering off, the doves stay where a test puts them, which the drags rely on.
  GoldenShop() {
    PrepareReturningPlayer();
    store().Set(kWanderingOn, false);
  }

  void OpenPage() {
    Tap("ItemActivePanel");
    Tap("Panel_Change:3");
  }
  // A button further down the list has to be scrolled into view before it can be tapped.
  void Buy(std::string_view action) {
    ScrollTo(action);
    Tap(action);
  }
  // The same two taps switch the exchange on or off, depending on its present state, so a test has
  // to keep track of how often it flips.
  void FlipAutoExchange() {
    Tap("Panel_AutoLastDoveToGold");
    Tap("Panel_AutoLastDoveToGold_YBtn");
    Wait(0.1);
  }
  // Reports a merge result directly, so a final dove appears without two doves 59 having to be
  // dragged together.
  void MakeFinalDove() { bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(kFinalDove, Vec2{}); }
  int Gold() { return store().Get(kGoldenFeathers); }
};

TEST_F(GoldenShop, TwoDoves59LeadThroughTheAwakeningToAMergedSeason2Dove) {
  PrepareDoves(59, 2);
  // Set apart by four units, so the two meet only when the test drags one onto the other.
  store().Set(kDovePosition(1), {-2, 0});
  store().Set(kDovePosition(2), {2, 0});
  store().Set(kGoldenFeathers, 3);
  EnterField();
  EXPECT_FALSE(CanTap("Panel_AutoLastDoveToGold"));
  OpenPage();
  EXPECT_TRUE(Sees("Discover dove 60"));
  EXPECT_FALSE(CanTap("Awakning_Click"));
  // The 3 golden feathers held do not help: the shop sells nothing until dove 60 has been
  // discovered.
  EXPECT_FALSE(CanTap("SecondBuyBtn"));
  ExpectAllTextsFit();
  Back();
  Wait(0.5);

  DragOnto("DOVE59", "DOVE59");
  Wait(1);
  DismissPopups();
  // Discovering dove 60 unlocks the exchange, but the way to the second field opens only with the
  // awakening below.
  EXPECT_TRUE(CanTap("Panel_AutoLastDoveToGold"));
  EXPECT_FALSE(CanTap("Basic_ActiveField_WithAnimation:_2"));
  OpenPage();
  EXPECT_TRUE(Sees("On your field: 1"));
  Tap("LastDoveToGold");
  // The second tap finds no dove, so gold goes from 3 to 4 and no further. The field is now empty,
  // which is why income drops to 0.
  Tap("LastDoveToGold");  // There is none left.
  EXPECT_TRUE(Sees("On your field: 0"));
  EXPECT_EQ(Gold(), 4);
  EXPECT_EQ(store().Get(kGoldenFeathersEarned), 1);
  EXPECT_EQ(hub().second, 0);

  Tap("Awakning_Click");
  EXPECT_FALSE(CanTap("Awakning_Click"));
  EXPECT_TRUE(store().Get(kBackgroundOwned("bg5")));
  ExpectAllTextsFit();
  Back();

  Tap("Basic_ActiveField_WithAnimation:_2");
  EXPECT_TRUE(Sees("4 / 2"));
  // A throw costs 2 golden feathers, so 4 pay for two. The third finds 0 left and brings no dove,
  // hence exactly two doves 61.
  for (int thrown = 0; thrown < 3; ++thrown) {
    Tap("Food_Season2FoodThrow");
    Wait(1);
    DismissPopups();
  }
  EXPECT_TRUE(Sees("0 / 2"));
  ASSERT_EQ(Things("DOVE61").size(), 2);
  DragOnto("DOVE61", "DOVE61");

  Restart();
  EnterField();
  Tap("Basic_ActiveField_WithAnimation:_2");
  // The merged dove was not saved by hand, so finding one dove 62 after the restart shows that the
  // merge reached the save.
  WaitUntil([this] { return Things("DOVE62").size() == 1; });
  EXPECT_EQ(hub().doveList.size(), 1);
  Tap("Basic_ActiveField_WithAnimation:_1");
  WaitUntil(
      [this] { return bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>() == SEASON::_1; });
}

TEST_F(GoldenShop, UpgradesCountAtOnceAndAfterARestartWithTheShopUnopened) {
  PrepareDoves(kFinalDove);
  store().Set(kGoldenFeathers, 13);
  store().Set(kIncomeBonusPercent, 49);
  store().Set(kChestWaitLevel, 6);
  EnterField();
  OpenPage();
  for (const char* action : {"SecondBuyBtn", "GoldDoubleBuyBtn", "DiaDoubleBuyBtn",
                             "BuyPriceSaleBtn", "MimicCooltimeBtn", "HamsterPercentBtn"}) {
    Buy(action);
    ExpectAllTextsFit();
  }
  // The six purchases before this took 12 of the 13, so the remaining 1 does not cover the price.
  // Gold and hamster chance both staying at 1 below show the refusal.
  Buy("HamsterPercentBtn");  // Costs 2 now.

  // Run once after buying and once after a restart, so the live values and those rebuilt from the
  // save are held to the same numbers.
  const auto expectUpgrades = [this] {
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(hub().secondPercent, 50);
    EXPECT_EQ(store().Get(kExchangeYieldLevel), 1);
    EXPECT_EQ(store().Get(kDiamondDoublingPercent), 1);
    EXPECT_FLOAT_EQ(hub().doveBuyMinus, 0.01f);
    EXPECT_EQ(hub().mimicCoolTime, 7);
    EXPECT_EQ(hub().hamsterPercent, 1);
  };
  expectUpgrades();
  Restart();
  EnterField();
  expectUpgrades();
  const std::int64_t base = runtime().Instance<DataManager>()->RM->Dove_GetDove(59).Basic_feather;
  // The save began with a bonus of 49 percent. Income has to lie above that mark, so the bought
  // percent must count even though the shop was not opened in this run.
  EXPECT_GT(hub().second, base / 100 * 149);
}

TEST_F(GoldenShop, TheIncomeLineSaysWhatTheDovesEarnAfterABuyAndAfterARestart) {
  PrepareDiscoveredUpTo(kFinalDove);
  PrepareDoves(40, 3);
  store().Set(kGoldenFeathers, 1);
  store().Set(kIncomeBonusPercent, 9);
  EnterField();
  OpenPage();
  Buy("SecondBuyBtn");
  // Three doves of 14,200 feathers at 10 % more earn 46,860 a cycle: 3 s of rest and the peck's
  // 0.3 s.
  const std::string line = "Feathers per second: 14K 200";
  // The purchase lifts the bonus from 9 to 10 percent. 46,860 feathers over a cycle of 3.3 s are
  // 14,200 a second, written as "14K 200".
  EXPECT_EQ(hub().secondText->text(), line);
  Restart();
  EnterField();
  EXPECT_EQ(hub().secondText->text(), line);
}

TEST_F(GoldenShop, TheDiscountLowersWhatADoveCosts) {
  PrepareDiscoveredUpTo(kFinalDove);
  store().Set(kGoldenFeathers, 1);
  // The sum covers exactly two discounted doves. The second is bought after a restart, so a
  // discount lost on loading would leave too little for it.
  store().Set(kFeathers, 396 + 594);  // 400 and then 600, less a hundredth.
  EnterField();
  OpenPage();
  Buy("BuyPriceSaleBtn");
  Tap("DovebuyActivePanel");
  EXPECT_TRUE(Sees("396"));
  Tap("DoveCreate:2");

  Restart();
  EnterField();
  Tap("DovebuyActivePanel");
  EXPECT_TRUE(Sees("594"));
  Tap("DoveCreate:2");
  EXPECT_EQ(store().Get(kDovesBoughtWithFeathers(2)), 2);
}

TEST_F(GoldenShop, TheChestOpensSoonerFromItsNextCountOn) {
  PrepareDiscoveredUpTo(kFinalDove);
  store().Set(kGoldenFeathers, 7);
  store().Set(kMimicLevel, 1);  // 120 seconds.
  store().Set(kChestWaitLevel, 6);
  // Starts the count at 111 to save waiting, reads it at the moment the chest begins to open, and
  // lets the opening finish so that the next call measures a fresh count.
  const auto secondsToOpen = [this] {
    store().Set(kMimicSeconds, 111);
    WaitUntil([this] { return store().Get(kMimicOpening); });
    const int seconds = store().Get(kMimicSeconds);
    WaitUntil([this] { return !store().Get(kMimicOpening); });
    return seconds;
  };
  EnterField();
  OpenPage();
  Buy("MimicCooltimeBtn");
  // The purchase raises the level from 6 to 7. The count already running keeps its old length, 120
  // - 6 = 114, and the next one takes 120 - 7 = 113.
  EXPECT_EQ(secondsToOpen(), 114);
  EXPECT_EQ(secondsToOpen(), 113);
  Restart();
  EnterField();
  EXPECT_EQ(secondsToOpen(), 113);
}

TEST_F(GoldenShop, TheHamstersMagicTakesADrawThatMissedBefore) {
  PrepareDiscoveredUpTo(kFinalDove);
  store().Set(kGoldenFeathers, 1);
  store().Set(kFireJumpOn, true);
  store().Set(kFireJumpPercent, 5);
  const auto mergeTwoDoves1 = [this] {
    Node& first = *bus().Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(1, Vec2{});
    Node& second = *bus().Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(1, Vec2{});
    // Fixed after both doves are bought, so that the fusion is what uses the draw. A 5 misses at 5
    // percent here, so the draw must lie below the chance. The hamster's extra percent makes it 6,
    // and the same 5 then skips a dove.
    random().NextInt({1, 101}, 5);
    bus().Basic_GetEvent<DOVE_MOVE___BASIC__DOVE_FUSION>(first, second);
    Wait(2);
    DismissPopups();
    return hub().doveList.back()->name;
  };
  EnterField();
  EXPECT_EQ(mergeTwoDoves1(), "DOVE2");
  OpenPage();
  Buy("HamsterPercentBtn");
  EXPECT_EQ(mergeTwoDoves1(), "DOVE3");
  Restart();
  EnterField();
  EXPECT_EQ(mergeTwoDoves1(), "DOVE3");
}

// 250 is read as 100 and 9999 as 20, both the top, where a purchase takes no gold. -7 is read as
// 0, so the next level is 1 and costs 1.
TEST_F(GoldenShop, LevelsOutsideTheTableAreClampedAndTheTopSellsNothing) {
  PrepareDiscoveredUpTo(kFinalDove);
  store().Set(kGoldenFeathers, 500);
  store().Set(kIncomeBonusPercent, 250);
  store().Set(kChestWaitLevel, 9999);
  store().Set(kHamsterChanceLevel, -7);
  EnterField();
  GoldItem& shop = *runtime().Instance<GoldItem>();
  shop.SecondBuyBtn();
  shop.MimicCooltimeBtn();
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(hub().mimicCoolTime, 20);
  EXPECT_EQ(hub().secondPercent, 100);

  shop.HamsterPercentBtn();
  EXPECT_EQ(Gold(), 499);
  EXPECT_EQ(store().Get(kHamsterChanceLevel), 1);
  EXPECT_EQ(hub().hamsterPercent, 1);
}

TEST_F(GoldenShop, TheYieldLevelDecidesWhatAnExchangeBrings) {
  // Full hundreds of the level are certain extra feathers and the rest is the percent chance of
  // one more. Level 150 gives 2, or 3 on a draw of 50 or less: here a draw equal to the chance
  // wins, unlike in the hamster's test. A level above 200 yields the same as 200.
  const struct {
    int level, draw, feathers;
    const char* text;
  } cases[] = {{0, 1, 1, "1 golden feather\n-> 1% chance of 2"},
               {99, 99, 2, "1 golden feather, or 2 at 99%\n-> 2 golden feathers"},
               {150, 50, 3, "2 golden feathers, or 3 at 50%\n-> 51% chance of 3"},
               {150, 51, 2, "2 golden feathers, or 3 at 50%"},
               {200, 1, 3, "3 golden feathers"},
               {9999, 1, 3, "Max level"}};
  // Every case uses up one dove.
  PrepareDoves(kFinalDove, std::size(cases));
  EnterField();
  OpenPage();
  for (const auto& [level, draw, feathers, text] : cases) {
    store().Set(kExchangeYieldLevel, level);
    // The level was written straight to the store, so the page has to be told to rewrite its text.
    runtime().Instance<GoldItem>()->GoldShopTextUpdate();
    EXPECT_TRUE(Sees(text));
    const int before = Gold();
    random().NextInt({1, 101}, draw);
    bus().Basic_GetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD>();
    EXPECT_EQ(Gold() - before, feathers) << "level " << level << ", draw " << draw;
  }
}

TEST_F(GoldenShop, OnlyOneTutorialPhaseHoldsTheExchangeBack) {
  PrepareSeason2Open();
  PrepareDoves(kFinalDove, 2);
  EnterField();
  // Gold adds up over the rounds: phase 12 blocks the exchange, while phase 13 and no phase at all
  // each let one dove through. Two doves are therefore enough for three attempts.
  for (const auto& [phase, gold] : {std::pair{std::optional(12), 0}, {13, 1}, {std::nullopt, 2}}) {
    bus().Basic_SetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(
        hub(), [answer = phase](std::optional<int>) { return answer; });
    bus().Basic_GetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD>();
    EXPECT_EQ(Gold(), gold);
  }
}

TEST_F(GoldenShop, TheAutomaticExchangeTakesFinalDovesUntilItIsSwitchedOff) {
  PrepareDoves(kFinalDove, 3);
  EnterField();
  // Switching on also sweeps the three doves already on the field, not just those made later.
  FlipAutoExchange();
  EXPECT_EQ(Gold(), 3);
  MakeFinalDove();
  EXPECT_EQ(Gold(), 4);
  EXPECT_EQ(store().Get(kDovesOnField(kFinalDove)), 0);

  FlipAutoExchange();
  MakeFinalDove();
  Wait(0.1);
  EXPECT_EQ(Things("DOVE60").size(), 1);
}

TEST_F(GoldenShop, ARebuildWithTheAutomaticExchangeOnLeavesTheSaveEqualToTheField) {
  PrepareSeason2Open();
  PrepareDoves(5, 1);
  PrepareDoves(kFinalDove, 4);
  PrepareDoves(61, 2);
  store().Set(kAutoExchangeOn, true);
  // The second run starts from the first one's save, so a dove exchanged but still counted would
  // pay again or upset the totals. One dove 5 and two doves 61 remain: 3 over both fields, while
  // doveCount covers the first field and reads 1.
  for (int run = 0; run < 2; ++run) {
    EnterField();
    EXPECT_EQ(Gold(), 4);
    EXPECT_EQ(store().Get(kDovesOnField(kFinalDove)), 0);
    EXPECT_EQ(store().Get(kDovesOnBothFields), 3);
    EXPECT_EQ(hub().doveList.size(), 3);
    EXPECT_EQ(hub().doveCount, 1);
    Restart();
  }
}

TEST_F(GoldenShop, TheSweepEndsWhenNobodyTakesTheDoves) {
  PrepareDoves(kFinalDove, 2);
  EnterField();
  int offered = 0;
  // This handler only counts and leaves the doves in place. The sweep must offer each of the two
  // once and stop, not go on until the field is empty.
  bus().Basic_SetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD__SELECT>(hub(), [&](Node&) { ++offered; });
  FlipAutoExchange();
  EXPECT_EQ(offered, 2);
}

}  // namespace
}  // namespace featherfield
