/*
 * Plays the adverts through the running game: a test sets saved values, settings or scripted
 * network replies, taps buttons, lets time pass, and checks the balance, cool-downs and screen
 * texts. The base fixture covers play with the placeholder advert or with none; a derived one
 * plugs in two scripted networks, and a last one adds the development flag. The store carries
 * state across restarts within a test, so expected balances are running totals. Options and the
 * settings file are put in place before the game starts.
 */
#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "field/egg/egg.h"
#include "online/adverts/ads_helper.h"
#include "online/online_keys.h"
#include "progression/progression_keys.h"
#include "shell/shell_keys.h"
#include "support/field_journey.h"
#include "support/scripted_adverts.h"

namespace featherfield {
namespace {

using testing::SizeIs;

class AdvertJourney : public FieldJourney {
 protected:
  int Diamonds() { return store().Get(kDiamonds); }
  void OpenShop() {
    EnterField();
    Tap("DiaMarketActivePanel");
  }
  // The point is looked up once, so the second tap lands on the same spot even if the first has
  // already changed the screen. Callers use it to show that an impatient player is paid once.
  void DoubleTap(std::string_view action) {
    const Vec2 point = PointOf(action);
    driver().Tap(point);
    driver().Tap(point);
  }
  void TurnThePlaceholderOff() {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the game is started.
    std::ofstream(options.dataFolder / "settings.json") << R"({"adverts": {"placeholder": false}})";
  }
  // With the draw that makes it an offer, if an advert is ready.
  void CrackAnEgg(Currency currency) {
    random().NextFloat({data().posMin.x, data().pos.x}, 0);
    random().NextFloat({data().posMin.y, data().pos.y}, 0);
    hub().EG->PutOut();
    // Three taps leave the egg one short. The two draws below are set just before the fourth,
    // which opens it; the second draw picks the currency, 1 for diamonds and 0 for feathers.
    for (int tap = 0; tap < 3; ++tap) TapThing("EGG");
    random().NextInt({0, 101}, 0);
    random().NextInt({0, 2}, currency == Currency::kDiamonds ? 1 : 0);
    TapThing("EGG");
  }
};

TEST_F(AdvertJourney, ThePlaceholderPaysOnceAndOnlyWhenWatchedToItsEnd) {
  OpenShop();
  Tap("AdDiaBtn");
  Wait(2.5);
  ExpectAllTextsFit();
  Tap("CloseAdvertEarly");
  Tap("AdDiaBtn");
  Wait(1);
  Back();
  // Long enough for an advert that Back had failed to stop to run on towards its payment.
  Wait(3);
  EXPECT_EQ(Diamonds(), 0);

  DoubleTap("AdDiaBtn");
  Wait(2.8);
  EXPECT_FALSE(store().Get(kAdvertRunning(1)));
  Wait(1.5);
  EXPECT_EQ(Diamonds(), 30);
  EXPECT_FALSE(CanTap("AdDiaBtn"));
  // The cool-down counts from 600, so after a moment it reads five hundred and ninety-something;
  // matching only the 59 spares the test from exact timing.
  EXPECT_TRUE(Sees("Cool-down 59"));
  ExpectAllTextsFit();
}

TEST_F(AdvertJourney, WithoutAdvertsDiamondsArePaidAtOnceAndSurviveAKillInMidFlight) {
  TurnThePlaceholderOff();
  store().Set(kDiamondDoublingPercent, 100);
  int earned = 0;
  // The first pair fixes the element type, which lets the second be written with bare braces.
  for (const auto& [action, diamonds] : {std::pair{"OnFreeDiaBtnClick", 5}, {"AdDiaBtn", 80}}) {
    OpenShop();
    hub().adsDia = 10;
    DoubleTap(action);
    // Nothing is in the balance yet when the process is killed, so the payment seen after the
    // restart must come from what was saved.
    EXPECT_EQ(Diamonds(), earned);
    driver().Kill();
    OpenShop();
    Wait(1);
    // The macro evaluates its arguments once, so the total grows once a pass: 0, then 5, then 85.
    // The egg below brings it to 105.
    EXPECT_EQ(Diamonds(), earned += diamonds);
    EXPECT_FALSE(CanTap(action));
    driver().Quit();
  }

  EnterField();
  CrackAnEgg(Currency::kDiamonds);
  Wait(2.5);
  EXPECT_EQ(Diamonds(), earned + 20) << "an egg makes no offer";
}

// Standard error is read by whoever looks into a fault: in English, each thing once, and the
// desktop's want of advert networks is no failure.
TEST_F(AdvertJourney, TheStartLogsInEnglishSaysEachThingOnceAndNoAdvertFailure) {
  // The order matters: the settings file written in the second pass stays, so the placeholder has
  // to be tried first.
  for (const auto& [placeholder, reward] :
       {std::pair{true, "AdDiaBtn"}, {false, "CoinDoubleBtn"}}) {
    SCOPED_TRACE(placeholder ? "with the placeholder" : "without it");
    if (!placeholder) TurnThePlaceholderOff();
    // Capture begins before the start and ends after the quit, so lines from both are checked.
    testing::internal::CaptureStderr();
    OpenShop();
    DoubleTap(reward);  // Paid at once without an advert, which asks the networks again.
    Wait(5);
    driver().Quit();
    const std::string said = testing::internal::GetCapturedStderr();

    std::istringstream lines(said);
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
      EXPECT_TRUE(seen.insert(line).second) << "said again: " << line;
      // Taking the character as unsigned keeps bytes of 0x80 and above from turning negative and
      // passing the comparison.
      EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char c) { return c < 0x80; }))
          << "not in English: " << line;
      // The clipped "rror" matches both "Error" and "error".
      EXPECT_FALSE(std::ranges::any_of(
          std::initializer_list<std::string_view>{"fail", "rror"},
          [&](std::string_view alarm) { return line.find(alarm) != std::string::npos; }))
          << "cries wolf: " << line;
    }
    EXPECT_THAT(said, testing::HasSubstr("no advert networks"));
  }
}

TEST_F(AdvertJourney, TheShopIsMarkedWhileFreeDiamondsWait) {
  store().Set(kFreeDiamondsSeconds, 2);
  OpenShop();
  const Node& mark = *runtime().Instance<AdsHelper>()->Basic_freediaAlerts.front();
  EXPECT_TRUE(mark.activeInHierarchy());
  Tap("OnFreeDiaBtnClick");
  EXPECT_FALSE(mark.activeInHierarchy());
  WaitUntil([&] { return mark.activeInHierarchy(); });
  // The short wait of 2 was for the first round only; claiming sets the full 600 again.
  EXPECT_EQ(store().Get(kFreeDiamondsSeconds), 600);
  EXPECT_EQ(Diamonds(), 5);
}

TEST_F(AdvertJourney, DoublingShowsOnTheFieldResumesAfterARestartAndRunsOut) {
  TurnThePlaceholderOff();
  store().Set(kAdvertSeconds(0), 4);
  store().Set(kMutantFound(5), true);
  OpenShop();
  // The shop names the full length of the doubling, not the 4 seconds left in the store.
  EXPECT_TRUE(Sees("720s"));
  Tap("CoinDoubleBtn");
  EXPECT_TRUE(hub().isAdsCoin);
  ComeBack();
  EXPECT_TRUE(hub().isAdsCoin);
  EXPECT_TRUE(Sees("00:0"));

  WaitUntil([this] { return store().Get(kAdvertSeconds(0)) == 0; });
  // Reaching 0 does not end the doubling at once: it still holds here, and within the next second
  // it stops and the store goes back to 720.
  EXPECT_TRUE(hub().isAdsCoin);
  Wait(1);
  EXPECT_FALSE(hub().isAdsCoin);
  EXPECT_FALSE(Sees("x2"));
  EXPECT_EQ(store().Get(kAdvertSeconds(0)), 720);
}

TEST_F(AdvertJourney, OfflineLocksTwoRowsForGoodAndSilverWaitsForSeason2) {
  TurnThePlaceholderOff();
  store().Set(kAdvertRunning(1), true);
  // A damaged save: marked as running, with the lowest possible count, from which one more
  // decrement would overflow. Loading has to bring it back to 600.
  store().Set(kAdvertSeconds(1), std::numeric_limits<int>::min());
  store().Set(kFreeDiamondsTaken, true);
  store().Set(kFreeDiamondsSeconds, 0);
  LoadMainScene();
  driver().device().reachable = false;
  Wait(2);
  Tap("DiaMarketActivePanel");
  EXPECT_EQ(store().Get(kAdvertSeconds(1)), 600);
  EXPECT_TRUE(CanTap("OnFreeDiaBtnClick"));
  for (const char* action : {"AdDiaBtn", "CoinDoubleBtn", "SilverCoinDoubleBtn"}) {
    EXPECT_FALSE(CanTap(action)) << action;
  }

  // The device is still offline, so this shows that the silver row depends on the season and not
  // on the network.
  store().Set(kSeason2Open, true);
  Tap("SilverCoinDoubleBtn");
  EXPECT_TRUE(hub().isAdsSilverCoin);
}

TEST_F(AdvertJourney, AnEggsOfferPaysWhatItShowedAndTheEggEndsOnce) {
  PrepareDiscoveredUpTo(4);
  EnterField();
  const auto accept = [this](Currency currency) {
    CrackAnEgg(currency);
    DoubleTap("OnAdEggBtnClick");
    Wait(5);
    EXPECT_FALSE(hub().EG->eggPrefab->activeSelf());
  };
  accept(Currency::kFeathers);
  EXPECT_EQ(store().Get(kFeathers), FeathersOf(4) * 100);
  // Totals again: at 100 percent the offer of 50 is doubled to 100, and at 0 percent the plain 50
  // makes 150.
  for (const auto& [percent, diamonds] : {std::pair{100, 100}, {0, 150}}) {
    store().Set(kDiamondDoublingPercent, percent);
    accept(Currency::kDiamonds);
    EXPECT_EQ(Diamonds(), diamonds);
  }
  EXPECT_EQ(store().Get(kTrophyEggCount), 3);
}

TEST_F(AdvertJourney, EndlessFoodIsOnlyForTheTutorialAndEndsWithTheScene) {
  EnterField();
  const auto counted = [&] {
    return "(" + std::to_string(store().Get(kFoodStock)) + " / " +
           std::to_string(store().Get(kFoodCap)) + ")";
  };
  EXPECT_EQ(hub().foodText->text(), counted());
  const int step = data().tutorial;
  store().Set(kTutorialGiftDue, true);
  AdsHelper& shop = *runtime().Instance<AdsHelper>();
  shop.OnAdFoodBtnClick();
  EXPECT_FALSE(hub().isInfinity);
  // The due gift alone was refused above; the same call works at step 7. The real step is put back
  // straight afterwards so that the rest of the game runs on as before.
  data().tutorial = 7;
  shop.OnAdFoodBtnClick();
  data().tutorial = step;
  EXPECT_TRUE(hub().isInfinity);
  // The bag says that it is endless, and a throw, which takes nothing, leaves it so.
  DismissPopupsBefore("Food_ButtonUp");
  Tap("Food_ButtonUp");
  Wait(1);
  EXPECT_THAT(hub().foodText->text(), testing::HasSubstr("∞"));
  EXPECT_TRUE(Sees("∞"));
  ExpectAllTextsFit();
  Tap("DiaMarketActivePanel");
  EXPECT_TRUE(Sees("Endless food"));
  EXPECT_THAT(runtime().Instance<AdsHelper>()->Basic_GetUis(UI_TYPE::FOOD_INFINITY).caption->text(),
              testing::Not(testing::HasSubstr("Cool-down")));
  store().Set(kTutorialGiftDue, false);
  ComeBack();
  EXPECT_FALSE(hub().isInfinity);
  EXPECT_EQ(hub().foodText->text(), counted());
}

class AdvertChainJourney : public AdvertJourney {
 protected:
  using First = AdvertNotice::Kind;
  using Second = PlacementNotice::Kind;
  using enum PlacementNotice::Completion;
  static constexpr char kPlacement[] = "rewarded-placement";

  // The members declared below are already built when this body runs. The options share ownership
  // of them, so the test scripts the same objects that the game talks to.
  AdvertChainJourney() {
    options.firstAdverts = first;
    options.secondAdverts = second;
  }

  const std::shared_ptr<ScriptedFirstAdverts> first = std::make_shared<ScriptedFirstAdverts>();
  const std::shared_ptr<ScriptedSecondAdverts> second = std::make_shared<ScriptedSecondAdverts>();
};

TEST_F(AdvertChainJourney, TheFirstNetworkIsAskedAgainAfterEachShowingAndPaysOnce) {
  OpenShop();
  EXPECT_EQ(first->requests.at(0).unit, "rewarded");
  first->Report(First::kLoaded, AdvertFormat::kInterstitial);
  Wait(0.1);
  EXPECT_THAT(first->shown, SizeIs(1));

  for (const First ending : {First::kFailedToOpen, First::kClosed, First::kClosed}) {
    // Not ready at the start of each round: the interstitial does not count as a rewarded advert,
    // and an ended showing uses up the loaded one.
    EXPECT_FALSE(hub().AD->CheckRewardAdReady());
    first->Report(First::kLoaded);
    Tap("AdDiaBtn");
    first->Report(ending);
    Wait(1);
  }
  EXPECT_THAT(first->shown, SizeIs(4));
  EXPECT_EQ(Diamonds(), 0);

  // The reward may come after the close, and twice.
  first->Report(First::kRewardEarned, first->shown.back());
  Wait(0.1);
  // Names the reward again, so the repeated report has something to pay and the balance stays at
  // 30 only if the showing itself counts as settled.
  hub().UA->adsNum = AdvertReward::kDiamonds;
  first->Report(First::kRewardEarned, first->shown.back());
  first->Report(First::kFailedToLoad);
  Wait(1);
  EXPECT_EQ(Diamonds(), 30);

  data().LoadScene(kMainScene);
  Wait(1);
  EXPECT_TRUE(hub().AD);
  EXPECT_THAT(first->requests, SizeIs(5)) << "neither a failure nor a new scene asks again";
}

TEST_F(AdvertChainJourney, TheSecondNetworkPaysOnlyForItsOwnPlacementWatchedToTheEnd) {
  second->notices = {{Second::kInitialized}, {Second::kLoaded, kPlacement}};
  OpenShop();
  EXPECT_TRUE(hub().AD->CheckRewardAdReady());
  // Each notice lacks one condition for payment: the showing failed, was skipped, ended in an
  // unknown way, or belonged to another placement.
  const PlacementNotice unpaid[] = {{Second::kShowFailed, kPlacement},
                                    {Second::kShowCompleted, kPlacement, kSkipped},
                                    {Second::kShowCompleted, kPlacement, kUnknown},
                                    {Second::kShowCompleted, "another", kCompleted}};
  for (const PlacementNotice& notice : unpaid) {
    Tap("AdDiaBtn");
    second->notices = {notice};
    Wait(0.1);
  }
  EXPECT_THAT(second->shows, SizeIs(4));
  // Unpaid endings ask for no new load, and the one loaded advert serves all four taps.
  EXPECT_THAT(second->loads, SizeIs(1));

  // No new tap comes first: the notice for the other placement left the fourth showing open, and
  // this one settles it. The payment asks for a second load, whose failure leaves nothing ready
  // for the tap below.
  second->notices = {{Second::kShowCompleted, kPlacement, kCompleted},
                     {Second::kFailedToLoad, kPlacement}};
  Wait(1);
  EXPECT_EQ(Diamonds(), 30);
  EXPECT_THAT(second->loads, SizeIs(2));

  Tap("CoinDoubleBtn");
  EXPECT_TRUE(hub().isAdsCoin) << "with nothing loaded it pays at once";
  EXPECT_THAT(second->loads, SizeIs(3));
}

class AdvertDevelopmentJourney : public AdvertChainJourney {
 protected:
  // The base constructor has already installed both networks, and the flag is set before the game
  // starts, so even the first request sees it.
  AdvertDevelopmentJourney() { options.isDevelopmentBuild = true; }
};

TEST_F(AdvertDevelopmentJourney, AsksForTestAdverts) {
  EnterField();
  EXPECT_EQ(first->requests.at(0).unit, "rewarded-test");
  EXPECT_TRUE(second->isInTestMode);
}

}  // namespace
}  // namespace featherfield
