/*
 * Plays through the shop that sells doves for feathers or diamonds. The tests set balances,
 * discoveries and doves in the store, open the panel by a tap or an event, press a buy button, and
 * compare the message shown with what was charged and where the dove landed. Prices, the discount
 * cap, the record of the highest dove and the refund of diamonds are covered too. What has to
 * outlast a session is checked after a restart.
 */
#include "shop/dove_buy.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class DoveShopTest : public Journey {
 protected:
  void SetUp() override { PrepareReturningPlayer(); }
  void OpenShop() {
    EnterField();
    Tap("DovebuyActivePanel");
  }
};

TEST_F(DoveShopTest, SellsDovesForEitherCurrencyAndRemembersThePrice) {
  PrepareDiscoveredUpTo(8);
  store().Set(kFeathers, 400);
  store().Set(kDiamonds, 5);
  OpenShop();
  ExpectAllTextsFit();
  Tap("DoveCreate:2");
  EXPECT_EQ(store().Get(kFeathers), 0);
  Tap("DoveCreate:2");
  EXPECT_TRUE(Sees("Not enough feathers."));

  // At 101 the dove bought for diamonds comes out one number higher: the button sells dove 2, and
  // after the restart a dove 3 stands beside the dove 2 bought with feathers.
  hub().doveBuyUpPercent = 101;
  Tap("DoveCreateDia:2");
  Tap("DoveCreateDia:2");
  EXPECT_TRUE(Sees("Not enough diamonds."));

  Restart();
  EnterField();
  EXPECT_EQ(Things("DOVE2").size(), 1u);
  EXPECT_EQ(Things("DOVE3").size(), 1u);
  EXPECT_EQ(store().Get(kDiamonds), 0);  // No refund for what was bought since the first start.
  Tap("DovebuyActivePanel");
  EXPECT_TRUE(Sees("Bought: 1 with feathers\n+ 1 with diamonds"));
  EXPECT_TRUE(Sees("600"));
}

TEST_F(DoveShopTest, ADiscoveryPutsTheNextDoveOnSale) {
  PrepareDoves(7, 2);
  OpenShop();
  EXPECT_TRUE(Sees("Discover dove 8 first."));
  EXPECT_FALSE(CanTap("DoveCreate:2"));
  // The merge is announced on the bus instead of being played. Panels are counted from 0, so index
  // 1 is dove 2, which dove 8 unlocks, and index 2 is dove 3, which must stay hidden.
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_MIX>(8, Vec2{});
  EXPECT_TRUE(runtime().Instance<DoveBuy>()->dove_Panel[1].node->activeSelf());
  EXPECT_FALSE(runtime().Instance<DoveBuy>()->dove_Panel[2].node->activeSelf());
}

TEST_F(DoveShopTest, AnUndiscoveredDoveIsRefusedByAPopupThatClosesWithThePanel) {
  store().Set(kFeathers, 1000);
  OpenShop();
  Tap("DoveCreate:1");
  WaitUntil([&] { return CanTap("NoPickUpOff"); });
  EXPECT_EQ(store().Get(kFeathers), 1000);
  Back();
  Wait(0.5);
  Tap("DoveCreateDia:1");
  bus().Basic_GetEvent<PANELS___PANEL__ALL_PANEL_ACTIVE_FALSE>();
  Wait(0.5);
  EXPECT_FALSE(CanTap("NoPickUpOff"));
}

// Past the levels whose line suggests the upgrade, too. Only the day field's own counter flashes:
// the night field's shows room.
TEST_F(DoveShopTest, AFullDayFieldTakesNoMoreAndSaysSoWhicheverFieldIsShown) {
  PrepareSeason2Open();
  PrepareDoves(1, 8);
  store().Set(kFeathers, 1'000'000);
  store().Set(kDiamonds, 100);
  EnterField();
  for (const SEASON shown : {SEASON::_1, SEASON::_2}) {
    for (const int level : {9, 10}) {
      SCOPED_TRACE(testing::Message()
                   << "season " << static_cast<int>(shown) << ", level " << level);
      store().Set(kCapacityLevel, level);
      bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(shown);
      Wait(1);
      bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::DOVE_BUY);
      for (const char* button : {"DoveCreate:1", "DoveCreateDia:1"}) {
        // The old warning is cleared first, or the line left by the previous tap would satisfy the
        // check for this one.
        hub().warningText->SetText("");
        Tap(button);
        EXPECT_TRUE(Sees("The day field is full.")) << button;
        EXPECT_EQ(hub().doveCountTxt->color == kShortfallRed, shown == SEASON::_1) << button;
        Wait(0.5);
      }
    }
  }
  // A refused purchase leaves no trace: the flock, the tally of bought doves and the diamonds are
  // what they were before the eight taps.
  EXPECT_EQ(hub().doveCount, 8);
  EXPECT_EQ(store().Get(kDovesBoughtWithFeathers(1)), 0);
  EXPECT_EQ(store().Get(kDiamonds), 100);
}

TEST_F(DoveShopTest, AFullNightFieldDoesNotStopADoveThatLandsOnTheDayField) {
  PrepareSeason2Open();
  PrepareDoves(61, 10);
  store().Set(kFeathers, 1'000'000);
  EnterField();
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
  Wait(1);
  // The test means nothing unless the ten doves 61 really fill the night field, so that is
  // asserted first.
  ASSERT_FALSE(hub().HasRoom(SEASON::_2));
  bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::DOVE_BUY);
  Tap("DoveCreate:1");
  EXPECT_FALSE(Sees("field is full"));
  EXPECT_EQ(store().Get(kDovesBoughtWithFeathers(1)), 1);
  EXPECT_EQ(store().Get(kDovesOnField(1)), 1);
  EXPECT_EQ(hub().Season2Dove_doveCount, 10);
}

TEST_F(DoveShopTest, TheDiscountStopsAtItsCap) {
  OpenShop();
  hub().doveBuyMinus = 0.6f;
  // Refreshing the prices also clamps the discount, from 0.6 to 0.55. What remains is 45 percent,
  // so a price of 200 feathers is shown as 90.
  hub().DB->DoveBuyTextAll();
  EXPECT_EQ(hub().doveBuyMinus, 0.55f);
  EXPECT_EQ(runtime().Instance<DoveBuy>()->dove_Panel[0].Txt_Price_Coin->text(), "90");
}

TEST_F(DoveShopTest, TheRecordIsRaisedToTheBookButNeverLowered) {
  PrepareDiscoveredUpTo(12);
  // Set after the discoveries, so that the record lags behind the book: 3 against 12.
  store().Set(kHighestDove, 3);
  EnterField();
  EXPECT_EQ(hub().nowDoveCount, 12);

  driver().Quit();
  PrepareDiscoveredUpTo(75);
  EnterField();
  EXPECT_EQ(store().Get(kHighestDove), 75);
  EXPECT_EQ(hub().nowDoveCount, 75);
}

TEST_F(DoveShopTest, HalfOfTheDiamondsSpentComeBackOnce) {
  store().Set(kDovesBoughtWithDiamonds(1), 3);
  store().Set(kDovesBoughtWithDiamonds(3), 1);
  EnterField();
  Restart();
  EnterField();
  // The two entries bring back 12 diamonds at the first start. A refund repeated at the second
  // start would make it 24.
  EXPECT_EQ(store().Get(kDiamonds), 12);
}

}  // namespace
}  // namespace featherfield
