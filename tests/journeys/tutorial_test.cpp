/*
 * Plays the first run, and later the walk into the second season, by doing what the screen points
 * at. FirstRun finds the fingertip, asks the view what lies under it, and taps or drags, round
 * after round, until the wanted step is reached; Season2Walk taps highlights until a phase is
 * reached. Tests put the starting step, doves or balance in place before the field is entered.
 * Several restart midway to show that progress holds and that presents come exactly once.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/app/screen_fit.h"
#include "field/burning/burning.h"
#include "online/adverts/ads_helper.h"
#include "platform/scene/view.h"
#include "shell/panels.h"
#include "shell/shell_keys.h"
#include "shop/golden/gold_upgrades.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class FirstRun : public FieldJourney {
 protected:
  // Keeps the attendance popup from opening by itself, since it would hold back the first line.
  // The test about that popup switches it on again.
  void SetUp() override { store().Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false); }

  int Step() { return data().tutorial; }

  // Null while the finger or a node above it is inactive. Otherwise the point is in window pixels,
  // as HitAt and the driver's Tap take it.
  std::optional<Vec2> Fingertip() {
    const Node& finger = *runtime().root().Find("TutorialCanvas/Finger");
    if (!finger.activeInHierarchy()) return std::nullopt;
    return OnScreen(finger.WorldPosition());
  }

  // The action of the button under the fingertip; empty when it points at none.
  std::string PointedAt() {
    const std::optional<Vec2> tip = Fingertip();
    const View::Hit hit = tip ? View(runtime()).HitAt(*tip) : View::Hit{};
    return hit.target ? std::string(hit.target->onClick.Name()) : "";
  }

  const Node& Line() { return *runtime().root().Find("TutorialCanvas/TutorialText"); }
  Rect InWorld(const Node& node) { return node.ToWorld().Bounds(node.Size()); }
  // In window pixels.
  Rect Shown(const Node& node) {
    const Rect world = InWorld(node);
    const Vec2 corners[] = {OnScreen(world.min), OnScreen(world.max)};
    // Turning world points into window pixels can swap which corner has the larger y, so the two
    // are sorted. Corners at y 900 and 100 give a rectangle from 100 to 900; unsorted, its min
    // would exceed its max and Overlaps and Contains would mislead.
    return {{corners[0].x, std::min(corners[0].y, corners[1].y)},
            {corners[1].x, std::max(corners[0].y, corners[1].y)}};
  }

  // Watches the finger for a second, and on while it is still on its way to a control, as one that
  // a popup has just moved, or while what it rests on changes, as when a popup has just opened over
  // it. Then taps where it rests, or drags the way it has gone.
  void DoAsTheFingerShows() {
    constexpr int kSettlingFrames = 10;
    std::vector<Vec2> path;
    std::optional<Vec2> tip;
    const PointerTarget* under = nullptr;
    // Runs for at least one second and at most three. Between those limits it ends as soon as the
    // count of still frames reaches ten.
    for (int frame = 0, still = 0;
         frame < Driver::kFramesPerSecond ||
         (still < kSettlingFrames && frame < 3 * Driver::kFramesPerSecond);
         ++frame) {
      driver().Frame();
      // The exchange stores the new tip and hands back the one before. Two empty tips compare
      // equal, so a hidden finger counts as still.
      const std::optional<Vec2> last = std::exchange(tip, Fingertip());
      const View::Hit hit = tip ? View(runtime()).HitAt(*tip) : View::Hit{};
      const bool isUnderSame = std::exchange(under, hit.target) == hit.target;
      if (hit.onField) path.push_back(*tip);
      // The condition takes in both sides of the "or" before the "?". Over the field the finger
      // keeps moving along its drag, so those frames count as still; otherwise each drag would be
      // watched for the full three seconds.
      still = (tip == last && isUnderSame) || hit.onField ? still + 1 : 0;
    }
    ExpectAllTextsFit();
    // With no finger on the screen the round has only let time pass, and FollowTheFingerTo tries
    // again.
    if (!tip) return;
    const View::Hit hit = View(runtime()).HitAt(*tip);
    if (!hit.onField) {
      // Step 1 is the one step where the finger may rest off the field with no target under it.
      EXPECT_TRUE(hit.target || Step() == 1) << "at step " << Step() << "\n" << DescribeScreen();
      return driver().Tap(*tip);
    }
    // The path must not be empty here, as std::ranges::max needs at least one element. It holds at
    // least the last tip, which was over the field.
    const auto farthestFrom = [&path](Vec2 point) {
      return std::ranges::max(path, {}, [point](Vec2 other) { return (other - point).Length(); });
    };
    // The finger may be anywhere on its stroke, so the ends are found by distance. On a stroke
    // from x 0 to x 3 with the tip at 1, the end is 3 and the start, farthest from that, is 0.
    // With the tip at 2 the two change places.
    const Vec2 end = farthestFrom(*tip);
    DragOnto(farthestFrom(end), end);
  }

  // Returns at once if the step is already reached, and may end beyond it, since a single round
  // can carry the run past a step. The limit counts rounds, which last up to three seconds each. A
  // failed ASSERT leaves only this method, and the calling test goes on.
  void FollowTheFingerTo(int step) {
    for (int second = 0; Step() < step; ++second) {
      ASSERT_LT(second, 90) << "stuck at step " << Step() << "\n" << DescribeScreen();
      DoAsTheFingerShows();
    }
  }
};

class FirstRunOnAScreen : public FirstRun, public testing::WithParamInterface<Vec2> {
 protected:
  FirstRunOnAScreen() {
    options.width = static_cast<int>(GetParam().x);
    options.height = static_cast<int>(GetParam().y);
  }
};

TEST_P(FirstRunOnAScreen, TheFingerAloneLeadsFromAnEmptySaveToTheGift) {
  EnterField();
  FollowTheFingerTo(8);
  EXPECT_TRUE(hub().isInfinity);
  // The round that the finger led through was free and must not count as a purchase.
  EXPECT_EQ(store().Get(kBurningPurchases), 0);
  EXPECT_EQ(store().Get(kDiamonds), 110);
  EXPECT_TRUE(store().Get(kMutantFound(1)));
  EXPECT_FALSE(Fingertip());
  EXPECT_FALSE(runtime().Instance<Panels>()->TutoCanvas->activeSelf());
}

// The shop's first row is a present too, and the line is not to hide it while the finger shows the
// one further down.
TEST_P(FirstRunOnAScreen, InTheDiamondShopTheLineLeavesItsFirstRowInSight) {
  store().Set(kTutorialStep, 3);
  EnterField();
  // Stops with the finger on the present's button but before tapping it, so that the shop is still
  // as the player sees it when the line is measured.
  for (int second = 0; PointedAt() != "OnAdFoodBtnClick"; ++second) {
    ASSERT_LT(second, 5) << DescribeScreen();
    DoAsTheFingerShows();
  }
  const Node& freeDiamonds = *runtime().Instance<AdsHelper>()->Basic_GetUis(UI_TYPE::FREE_DIA).row;
  EXPECT_FALSE(Shown(Line()).Overlaps(Shown(freeDiamonds))) << DescribeScreen();
  EXPECT_FALSE(Shown(Line()).Contains(*Fingertip()));
}

TEST_P(FirstRunOnAScreen, NoDoveStandsUnderItsLineOnTheField) {
  constexpr float kHalfADove = 0.54f;
  PrepareDoves(1, 2);
  store().Set(kTutorialStep, 2);
  EnterField();
  AddDove(2, {0, kFieldTop});  // As where a merge high up leaves it.
  Wait(1.5);
  // Sixty checks half a second apart cover thirty seconds. The lower edge of the line is read anew
  // each time, in case the line moves or changes its size.
  for (int check = 0; check < 60; ++check) {
    const float lineBottom = InWorld(Line()).min.y;
    for (const Handle<Node>& dove : hub().doveList) {
      ASSERT_LT(dove->WorldPosition().y + kHalfADove, lineBottom)
          << dove->name << " after " << check / 2.0 << " s";
    }
    Wait(0.5);
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstRunOnAScreen,
                         testing::Values(Vec2{540, 960}, Vec2{540, 1260}, Vec2{720, 960},
                                         Vec2{1280, 720}),
                         [](const testing::TestParamInfo<Vec2>& shape) {
                           // The casts make Vec2{540, 960} into "540x960". Without them
                           // std::to_string would write decimals, and a point is not allowed in a
                           // test name.
                           return std::to_string(static_cast<int>(shape.param.x)) + "x" +
                                  std::to_string(static_cast<int>(shape.param.y));
                         });

TEST_F(FirstRun, ItsLineLeavesThePagesOfAPanelInSight) {
  EnterField();
  const Node& line = Line();
  for (const auto& [tab, page] : {std::pair{"ItemActivePanel", "Panel_Change:1"},
                                  {"DogamActivePanel", "PanelChange:1"},
                                  {"ContentsActivePanel", "ContentsSeason1_Active:1"}}) {
    Tap(tab);
    Wait(0.3);
    const Rect shown = Shown(line);
    const auto spots = ButtonsOnScreen(runtime());
    const auto spot = std::ranges::find(spots, std::string_view(page), &Screen::Spot::name);
    // Has to stop the test, because the iterator is dereferenced below.
    ASSERT_NE(spot, spots.end()) << page;
    EXPECT_TRUE(line.activeInHierarchy());
    EXPECT_FALSE(shown.Contains(spot->point)) << page << "\n" << DescribeScreen();
  }
}

TEST_F(FirstRun, EveryStepIsTakenUpAgainAfterARestart) {
  EnterField();
  for (int step = 0; step < 8; ++step) {
    FollowTheFingerTo(step);
    // A round can overshoot the step asked for, so the restart is measured against the step really
    // reached. The run may come back further on, but not further behind.
    const int reached = Step();
    ComeBack();
    EXPECT_GE(Step(), reached);
  }
  FollowTheFingerTo(8);
  EXPECT_FALSE(store().Get(kTutorialGiftDue));
  EXPECT_TRUE(store().Get(kMutantFound(1)));
  // The same 110 as in a run without restarts, so none of the eight paid a present again.
  EXPECT_EQ(store().Get(kDiamonds), 110);
}

// The step that a restart left stored, with the gift still to come.
class FirstRunResumed : public FirstRun, public testing::WithParamInterface<int> {};

TEST_P(FirstRunResumed, TheFirstMutantAndItsDiamondsComeOnceWithTheGift) {
  store().Set(kTutorialStep, GetParam());
  LoadMainScene();
  WaitUntil([this] { return CanTap("FirstFreeDIA"); }, 11);
  EXPECT_FALSE(store().Get(kMutantFound(1))) << "The gift's popup brings it.";
  Tap("FirstFreeDIA");
  EXPECT_TRUE(store().Get(kMutantFound(1)));
  ComeBack();
  EXPECT_EQ(Step(), 8);
  EXPECT_EQ(store().Get(kDiamonds), 110);
}

INSTANTIATE_TEST_SUITE_P(BeforeTheGift, FirstRunResumed, testing::Values(6, 7));

TEST_F(FirstRun, TheFingerLeadsBackFromWhereverThePlayerStrays) {
  // With eight doves already out, the run opens on the line about dragging one.
  PrepareDoves(1, 8);
  EnterField();
  EXPECT_TRUE(Sees("Drag a dove"));
  Tap("SettingActivePanel");
  FollowTheFingerTo(2);
  DismissPopups();
  Tap("ItemActivePanel");
  Tap("Panel_Change:2");
  Tap("UpButtons_OnOff");
  FollowTheFingerTo(4);
  Tap("DogamActivePanel");
  FollowTheFingerTo(5);
  EXPECT_TRUE(hub().isPanel);
}

TEST_F(FirstRun, TheFingerLeadsOutOfTheQuestionToLeaveByStaying) {
  PrepareDoves(1, 8);
  EnterField();
  DismissPopups();
  Back();
  WaitUntil([this] { return CanTap("ExitBtn"); }, 2);
  FollowTheFingerTo(2);
  // The popup also holds the button that ends the game, so a finger pointing there would have
  // stopped the driver.
  EXPECT_TRUE(driver().IsRunning());
}

TEST_F(FirstRun, TheFingerClosesAMutantFoundOnTheWayAndGoesBackToItsStep) {
  PrepareDoves(1, 2);
  random().NextInt({0, 1000}, 0);  // The merge that the second step asks for finds mutant 2.
  EnterField();
  FollowTheFingerTo(3);
  // Proves that the mutant really turned up on the way. Without it the test would pass even if no
  // popup had ever stood in the finger's path.
  EXPECT_TRUE(store().Get(kMutantFound(2)));
}

TEST_F(FirstRun, WithMergingSwitchedOffTheFingerTurnsItOnBeforeTheMerge) {
  PrepareDoves(1, 2);
  EnterField();
  Tap("Panel_PlusOnOff");
  Tap("Panel_PlusOnOff_YBtn");
  // If merging were still on, the finger would have nothing to switch and the rest would prove
  // nothing.
  ASSERT_FALSE(store().Get(kMergingOn));
  FollowTheFingerTo(2);
  EXPECT_TRUE(store().Get(kMergingOn));
}

TEST_F(FirstRun, TheLineOfTheFlameWaitsWhileTheFingerStillShowsThePresent) {
  // The stored step is already the flame's, but the endless food has not been taken. Finger and
  // line keep to that present until isInfinity turns true.
  store().Set(kTutorialStep, 4);
  EnterField();
  Tap("DiaMarketActivePanel");
  Wait(0.5);
  EXPECT_EQ(PointedAt(), "OnAdFoodBtnClick");
  EXPECT_TRUE(Sees("endless food"));
  EXPECT_FALSE(Sees("Tap the flame"));
  DoAsTheFingerShows();
  ASSERT_TRUE(hub().isInfinity);
  Wait(0.5);
  EXPECT_TRUE(Sees("Tap the flame"));
  // The shop still covers the field, so the way to the flame begins with leaving it.
  EXPECT_EQ(PointedAt(), "Panel_BackArrowBtn");
  FollowTheFingerTo(5);
  EXPECT_EQ(store().Get(kBurningPurchases), 0);
}

// The popup was opened while its round still cost, and the step that gives it free came under it.
TEST_F(FirstRun, AFlameOpenedEarlyStillGivesTheFreeRound) {
  store().Set(kTutorialStep, 3);
  // A balance to compare with at the end: it has to be 50 still, after a round has been played.
  store().Set(kDiamonds, 50);
  EnterField();
  while (!hub().isInfinity && Step() == 3) DoAsTheFingerShows();
  Tap("Panel_BackArrowBtn");
  Tap("BurningAcativePanel");
  Wait(0.5);
  // The case depends on the popup being open before step 4 begins. Had the step come first, the
  // popup would have opened with the free price already.
  ASSERT_EQ(Step(), 3);
  EXPECT_TRUE(Sees("Hold the button"));
  WaitUntil([this] { return Step() == 4; }, 6);
  Wait(0.5);
  EXPECT_TRUE(Sees("The first round is free"));
  // The price has to change in the popup that is already open, without closing it and opening it
  // again.
  EXPECT_EQ(runtime().Instance<Burning>()->Burning_priceText->text(), "0");
  EXPECT_FALSE(Sees("Hold the button"));
  ASSERT_TRUE(Fingertip());
  driver().Tap(*Fingertip());
  WaitUntil([this] { return Step() == 5; }, 2);
  EXPECT_EQ(store().Get(kDiamonds), 50);
  EXPECT_EQ(store().Get(kBurningPurchases), 0);
  // The round is really running, although neither the diamonds nor the count of purchases moved.
  EXPECT_GT(store().Get(kBurningSeconds), 0);
}

TEST_F(FirstRun, WaitsForTheAttendancePopup) {
  store().Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", true);
  LoadMainScene();
  Wait(3);
  EXPECT_FALSE(Sees("Tap the food bag"));
  Tap("AttendanceCheck_Off");
  Wait(0.1);
  EXPECT_TRUE(Sees("Tap the food bag"));
}

TEST_F(FirstRun, TheGiftOutlastsTheBackKeyAndIsPaidOnceThroughAQuit) {
  store().Set(kTutorialStep, 5);
  EnterField();
  WaitUntil([this] { return CanTap("FirstFreeDIA"); }, 11);
  // The back key must not close the popup, or the gift could be missed.
  Back();
  EXPECT_TRUE(CanTap("FirstFreeDIA"));
  // The gift's button is never tapped in this test. Leaving and coming back alone has to bring the
  // diamonds and the mutant.
  ComeBack();
  EXPECT_EQ(Step(), 8);
  EXPECT_EQ(store().Get(kDiamonds), 110);
  EXPECT_TRUE(store().Get(kMutantFound(1)));
}

TEST_F(FirstRun, AFinalDoveEndsItWithoutLosingTheSeason2Tutorial) {
  PrepareDiscoveredUpTo(59);
  store().Set(kTutorialStep, 5);
  EnterField();
  Merge(AddDove(59), AddDove(59));
  Wait(12);  // The step's time runs out while the dove's popup holds the next tutorial back.
  DismissPopups();
  // The first run ends by setting step 8, and the walk into the second season begins at 10. A late
  // end of the first run must not write its 8 over the 10.
  EXPECT_EQ(Step(), 10);
  EXPECT_TRUE(Sees("It has a secret"));
}

// The parameter is the automatic exchange.
class Season2Walk : public FieldJourney, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PrepareReturningPlayer();
    // Two doves of number 59 merge into number 60, the final one, whose discovery starts the walk.
    PrepareDoves(59, 2);
    store().Set(kTutorialStep, 8);
    store().Set(kAutoExchangeOn, GetParam());
    store().Set(kWanderingOn, false);
    EnterField();
    DragOnto("DOVE59", "DOVE59");
    Wait(0.5);
    EXPECT_TRUE(Sees("60. ")) << "The final dove has its moment first.";
    DismissPopups();
  }

  int Phase() {
    // No answer counts as phase 0, which is below any phase waited for, so the loops keep waiting
    // instead of stopping early.
    return bus().Basic_GetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(std::nullopt).value_or(0);
  }
  bool IsOpen(PANEL_NAME name) { return runtime().Instance<Panels>()->Panel_GetIsOpen(name); }

  void TapHighlightsTo(int phase) {
    for (int taps = 0; Phase() < phase; ++taps) {
      ASSERT_LT(taps, 20) << DescribeScreen();
      const Vec2 highlight = PointOf("Basic_Click:0");
      // While a highlight is up, no other button may take a tap, or the player could stray from
      // the walk.
      for (const Screen::Spot& button : driver().Look().buttons) {
        EXPECT_THAT(button.name, testing::StartsWith("Basic_Click"));
      }
      ExpectAllTextsFit();
      driver().Tap(highlight);
    }
  }

  void RestartIntoTheWalk() {
    driver().Quit();
    LoadMainScene();
    // The phase reads below 10 until the walk has been taken up again, so a highlight must not be
    // looked for before this.
    WaitUntil([this] { return Phase() >= 10; });
  }

  void TakeTheGift() {
    Tap("Season2_Switch");
    EXPECT_EQ(store().Get(kTutorialStep), 31);
    // The balance ends four above the total earned: the gift adds to the one and not to the other.
    EXPECT_EQ(store().Get(kGoldenFeathers), store().Get(kGoldenFeathersEarned) + 4);
    // The gift is a single dove of number 61, and no dove of the first season is left in the
    // flock.
    EXPECT_THAT(Flock(), testing::ElementsAre(61));
  }
};

TEST_P(Season2Walk, TheHighlightsAloneDoEverythingTheyShow) {
  TapHighlightsTo(13);
  EXPECT_GT(store().Get(kGoldenFeathers), 0);
  Back();
  // The back key does nothing during the walk, so the panel that the next highlight lies on stays
  // open.
  EXPECT_TRUE(IsOpen(PANEL_NAME::ITEM));
  TapHighlightsTo(17);
  EXPECT_TRUE(store().Get(kSeason2Open));
  EXPECT_EQ(bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>(), SEASON::_2);
  TapHighlightsTo(22);
  EXPECT_TRUE(IsOpen(PANEL_NAME::ITEM));
  TapHighlightsTo(24);
  EXPECT_TRUE(Sees("Owl"));
  TapHighlightsTo(29);
  EXPECT_EQ(bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>(), SEASON::_1);  // The sun's.
  TakeTheGift();

  // The fields are the player's again.
  Tap("Basic_ActiveField_WithAnimation:_2");
  Wait(1);
  Tap("Food_Season2FoodThrow");
  Wait(0.5);
  DismissPopups();
  // One of the pair is the gift, the other came from the food just thrown. Together they make
  // number 62.
  DragOnto("DOVE61", "DOVE61");
  EXPECT_THAT(Flock(), testing::ElementsAre(62));
}

TEST_P(Season2Walk, ARestartAtAnyPhaseBeginsItAgainAndCostsNothing) {
  // Each pass plays from phase 10 up to the phase under test and restarts there, so every phase
  // from 10 to 28 is left once.
  for (int phase = 10; phase <= 28; ++phase) {
    TapHighlightsTo(phase);
    RestartIntoTheWalk();
    ASSERT_EQ(Phase(), 10);
  }
  TapHighlightsTo(29);
  // At phase 29 the highlights are done and the gift alone remains, so after this restart it is
  // taken without tapping through the walk again.
  RestartIntoTheWalk();
  TakeTheGift();
  const int feathers = store().Get(kGoldenFeathers);
  ComeBack();
  EXPECT_EQ(store().Get(kGoldenFeathers), feathers);
}

TEST_P(Season2Walk, StandsAsideForAPopupAndGoesOnAfterIt) {
  TapHighlightsTo(12);
  hub().MD->DogamSet(1);
  Wait(0.5);
  // The highlight gives way while the popup is open, and can be tapped again once that is closed.
  EXPECT_FALSE(CanTap("Basic_Click:0"));
  Tap("DogamPanelActive");
  TapHighlightsTo(29);
  TakeTheGift();
}

INSTANTIATE_TEST_SUITE_P(AutomaticExchange, Season2Walk, testing::Bool());

}  // namespace
}  // namespace featherfield
