/*
 * Plays the second field's two mini-games, the dig and whack-a-dove, from their cards in the
 * contents panel to the payout and the cool-down after it. Tests set save keys, come back to the
 * field with GoToSecondField(), open a game with Play() and finish it by digging, hitting or
 * letting the round run out. Prizes and cool-downs are then read from the store, where they must
 * stand even if the player never presses the exit button. The draws behind both games are checked
 * apart, with a random source that returns a chosen number.
 */
#include <limits>

#include "field/burning/burning.h"
#include "minigames/dig/season2_treasure.h"
#include "minigames/minigame_keys.h"
#include "minigames/whack/whack_a_mole.h"
#include "shell/panels.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class Season2Games : public FieldJourney {
 protected:
  enum Game { kWhack, kDig };  // As their cards stand in the panel.

  void SetUp() override {
    FieldJourney::SetUp();
    PrepareSeason2Open();
  }

  Season2Treasure& dig() { return *runtime().Instance<Season2Treasure>(); }
  WhackAMole& whack() { return *runtime().Instance<WhackAMole>(); }

  void GoToSecondField() {
    ComeBack();
    Show(SEASON::_2);
  }
  void TapCard(Game game) {
    // The panel may still be open from an earlier card, and then its button is not tapped again.
    if (!runtime().Instance<Panels>()->Panel_GetIsOpen(PANEL_NAME::CONTENTS_SEASON2)) {
      Tap("ContentsActivePanel");
    }
    const Season2CoolDown& coolDown = game == kDig ? *dig().coolDown : *whack().coolDown;
    // Aims at the cover's position whether the cover is shown or hidden, so a locked card can be
    // tapped as well.
    driver().Tap(OnScreen(coolDown.cover->WorldPosition()));
  }
  void Play(Game game) {
    TapCard(game);
    Tap(game == kDig ? "Basic_GameStart" : "Game_GameStart");
  }
  bool IsOnSecondField() {
    return bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>() == SEASON::_2 &&
           CanTap("ContentsActivePanel");
  }

  void DigOut(double secondsBetweenTaps = 0) {
    const Vec2 point = PointOf("Basic_Touch");
    // The cap of 200 taps ends the loop if the board never gives way.
    for (int taps = 0; taps < 200 && !dig().board->IsDugOut(); ++taps) {
      Wait(secondsBetweenTaps);
      driver().Tap(point);
    }
  }

  Vec2 PointOfHole(const WhackAMoleDove& hole) { return OnScreen(hole.node().WorldPosition()); }
  // A hole in which such a dove has just set out.
  WhackAMoleDove& Rising(DOVE_TYPE type) {
    // Needs at least one free hole, since the search result is used directly. A second call picks
    // another hole, because the first is no longer free.
    WhackAMoleDove& hole =
        **std::ranges::find_if(whack().Dove_objs, [](const auto& each) { return each->IsFree(); });
    hole.Basic_ActiveStart(type);
    return hole;
  }
  void Hit(DOVE_TYPE type) { driver().Tap(PointOfHole(Rising(type))); }
  std::string Score() { return whack().Basic_scoreText->text(); }
  long DovesUp() {
    return std::ranges::count_if(whack().Dove_objs,
                                 [](const auto& hole) { return !hole->IsFree(); });
  }
  // Slightly longer than a round of 30 seconds, so the game is over on return.
  void SitOutTheRound() { PlayAt(10, 30.2); }
};

TEST_F(Season2Games, AnUnhurriedDigPaysOnceAndOpensAgainAfterItsCoolDown) {
  GoToSecondField();
  Play(kDig);
  DigOut(0.4);
  ASSERT_TRUE(dig().board->IsDugOut());
  dig().Basic_Touch();  // There is no block left for these to hit.
  dig().board->Touch();
  Back();  // Nor is there a way out while the box opens.
  EXPECT_FALSE(CanTap("Basic_GameExit"));

  PointOf("Basic_GameExit_Reward");
  ExpectAllTextsFit();
  const int prize = std::stoi(dig().resultText_reward->text());
  EXPECT_GT(prize, 0);
  Tap("Basic_GameExit_Reward");
  EXPECT_EQ(store().Get(kGoldenFeathers), prize);
  EXPECT_TRUE(IsOnSecondField());

  // Coming back must not pay the same prize again.
  GoToSecondField();
  EXPECT_EQ(store().Get(kGoldenFeathers), prize);
  TapCard(kDig);
  EXPECT_TRUE(Sees("04:"));
  Tap("PopUpOff");
  // One second left is enough for the dig to open, so the test need not wait out the cool-down.
  store().Set(kDigCoolDown, 1);
  Play(kDig);
  DigOut();
  Tap("Basic_GameExit_Reward");
  store().Set(kDigCoolDown, 0);
  Play(kDig);
  // The new game must start afresh, with the first block at full strength and the box closed.
  EXPECT_EQ(dig().board->hpText->text(), std::to_string(dig().board->Block_blocks[0].Basic_maxHp));
  EXPECT_EQ(dig().Box_sr->picture, "dig/box_closed");
}

TEST_F(Season2Games, ACardCountsWholeSecondsDownAndItsGameOpensAsTheRestEnds) {
  // Whack-a-dove opens only once its rest is over, so its card reads 00:00 for its last second;
  // the dig lets the player in with a second to go.
  struct Case {
    Game game;
    float left;
    const char* clock;
    bool open;
  };
  for (const Case& each : {Case{kWhack, 61.8f, "01:01", false}, Case{kWhack, 0.8f, "00:00", false},
                           Case{kWhack, 0, "00:00", true}, Case{kDig, 1.8f, "00:01", false},
                           Case{kDig, 1, "00:00", true}}) {
    // The .8 leaves room for the time that passes on the way to the card: the clock drops
    // fractions, so 61.8 reads 01:01 until it falls below 61.
    store().Set(each.game == kDig ? kDigCoolDown : kWhackCoolDown, each.left);
    GoToSecondField();
    TapCard(each.game);
    const Season2CoolDown& coolDown = each.game == kDig ? *dig().coolDown : *whack().coolDown;
    EXPECT_EQ(coolDown.clock->text(), each.clock) << each.game << " at " << each.left;
    EXPECT_EQ(coolDown.cover->activeSelf(), !each.open) << each.game << " at " << each.left;
    if (!each.open) Tap("PopUpOff");
  }
}

TEST_F(Season2Games, ADigThatRunsOutOfTimePaysNothing) {
  GoToSecondField();
  Play(kDig);
  SitOutTheRound();
  EXPECT_FALSE(CanTap("Basic_Touch"));
  Tap("Basic_GameExit");
  EXPECT_EQ(store().Get(kGoldenFeathers), 0);
  // Above 290 after a round of 30 seconds means that the cool-down of 300 did not run during the
  // round.
  EXPECT_GT(store().Get(kDigCoolDown), 290);
}

TEST_F(Season2Games, QuittingTheAppKeepsWhatWasWonAndItsCoolDown) {
  GoToSecondField();
  Play(kDig);
  DigOut();
  const int prize = std::stoi(dig().resultText_reward->text());
  // Comes back without pressing the reward button, so the prize must already have been saved.
  GoToSecondField();
  EXPECT_EQ(store().Get(kGoldenFeathers), prize);
  EXPECT_GT(store().Get(kDigCoolDown), 290);

  const int diamonds = store().Get(kDiamonds);
  Play(kWhack);
  Hit(DOVE_TYPE::GOLDEN);
  SitOutTheRound();
  GoToSecondField();
  // The one golden dove scores 3, and each point pays a diamond, again without the exit button.
  EXPECT_EQ(store().Get(kDiamonds), diamonds + 3);
  EXPECT_GT(store().Get(kWhackCoolDown), 290);
  EXPECT_EQ(store().Get(kGoldenFeathers), prize);
}

TEST_F(Season2Games, AGameTakesThePlaceOfTheFieldAndLeavingCostsOnlyARoundThatWasBegun) {
  store().Set(kBurningSeconds, 500);
  GoToSecondField();
  // Burning starts within about a second. It has to be on before the first game, or the check that
  // a game suspends it would prove nothing.
  Wait(1.1);
  const Vec2 camera = runtime().camera.position;
  const int diamonds = store().Get(kDiamonds);
  for (const Game game : {kWhack, kDig}) {
    const SaveKey<float>& coolDown = game == kDig ? kDigCoolDown : kWhackCoolDown;
    const char* leave = game == kDig ? "Basic_GameExit" : "Basic_GameExit:false";
    TapCard(game);
    // Closing the card before the start costs nothing, so the cool-down stays at 0.
    Back();
    EXPECT_TRUE(IsOnSecondField());
    EXPECT_EQ(store().Get(coolDown), 0);

    Play(game);
    EXPECT_FALSE(hub().isBurning);
    EXPECT_FALSE(CanTap("ItemActivePanel"));
    // Raises the app's own exit pop-up during a game, where its button must stay out of reach.
    bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::POP_UP__EXIT2);
    Wait(0.3);
    EXPECT_FALSE(CanTap("GameExitBtn"));
    bus().Basic_GetEvent<PANELS___PANEL__DEACTIVE_PANEL>(PANEL_NAME::POP_UP__EXIT2);

    // The first Back asks whether to leave, the second withdraws the question, and the third asks
    // again for the tap that leaves.
    Back();
    PointOf(leave);
    Back();
    EXPECT_FALSE(CanTap(leave));
    Back();
    Tap(leave);
    EXPECT_TRUE(IsOnSecondField());
    EXPECT_TRUE(hub().isBurning);
    EXPECT_EQ(runtime().camera.position, camera);
    EXPECT_GT(store().Get(coolDown), 299);
  }
  // Outlasts the abandoned rounds, in case one still ran on and paid in the background.
  SitOutTheRound();
  EXPECT_EQ(store().Get(kDiamonds), diamonds);
}

TEST_F(Season2Games, TheExitButtonAsksFirstAndStayingPlaysOn) {
  GoToSecondField();
  for (const Game game : {kWhack, kDig}) {
    const std::string ask = game == kDig ? "ExitPopUpOnOff:true" : "ExitPopUp:true";
    const std::string stay = game == kDig ? "ExitPopUpOnOff:false" : "ExitPopUp:false";
    const char* leave = game == kDig ? "Basic_GameExit" : "Basic_GameExit:false";
    Play(game);
    Tap(ask);
    Tap(stay);
    EXPECT_FALSE(CanTap(leave));
    EXPECT_TRUE(CanTap(ask));
    Tap(ask);
    Tap(leave);
    EXPECT_TRUE(IsOnSecondField());
  }
}

TEST_F(Season2Games, BurningWaitsOutARoundAndItsEndCannotBeTappedAwayUnread) {
  store().Set(kBurningSeconds, 500);
  GoToSecondField();
  for (const Game game : {kWhack, kDig}) {
    WaitUntil([&] { return hub().isBurning; }, 1.1);
    Play(game);
    const int seconds = store().Get(kBurningSeconds);
    PlayAt(10, 30.4);
    EXPECT_FALSE(hub().isBurning);
    const char* leave = game == kDig ? "Basic_GameExit" : "Basic_GameExit:true";
    EXPECT_TRUE(Sees("Time"));
    // The exit is out of reach at first, so a tap meant for the game cannot close the result
    // before it is read.
    EXPECT_FALSE(CanTap(leave));
    PointOf(leave);
    // The round used up no burning time; the count goes on after leaving.
    EXPECT_EQ(store().Get(kBurningSeconds), seconds);
    Tap(leave);
    EXPECT_TRUE(hub().isBurning);
    WaitUntil([&] { return store().Get(kBurningSeconds) < seconds; }, 1.1);
  }
}

TEST_F(Season2Games, WhackingPaysTheScoreWithEveryBonusAndOpensAgainAfterItsCoolDown) {
  // These finds and backgrounds, saved before entering, give the bonuses checked below: 5 and 20
  // diamonds on top of the score, and 15 and 30 seconds off the cool-down, which leaves 255.
  for (const int mutant : {66, 71}) store().Set(kMutantFound(mutant), true);
  for (const char* name : {"bg8", "bg9", "bg12", "bg13", "bg16", "bg17"}) {
    store().Set(kBackgroundOwned(name), true);
  }
  GoToSecondField();
  EXPECT_EQ(bus().Basic_GetEvent<WHACK_A_MOLE___GAME__VALUE_PLUS_RESPAWN>(2, 0), 10);
  const int diamonds = store().Get(kDiamonds);

  Play(kWhack);
  // Up to 200 * 0.3 = 60 seconds, twice a round, so the loop should end through IsPlaying().
  for (int step = 0; step < 200 && whack().IsPlaying(); ++step) {
    PlayAt(20, 0.3);
    const auto& holes = whack().Dove_objs;
    // Relies on the order of the enum: types below THIEF are worth hitting, while a thief takes a
    // point.
    const auto hole = std::ranges::find_if(
        holes, [](const auto& each) { return each->type() < DOVE_TYPE::THIEF; });
    if (hole != holes.end()) driver().Tap(PointOfHole(**hole));
  }
  const int score = std::stoi(Score());
  EXPECT_GT(score, 30);
  Tap("Basic_GameExit:true");
  EXPECT_EQ(store().Get(kDiamonds), diamonds + score + 5 + 20);
  // The best score is kept without the 25 bonus diamonds.
  EXPECT_EQ(store().Get(kWhackBest), score);
  EXPECT_NEAR(store().Get(kWhackCoolDown), 300 - 15 - 30, 1);

  TapCard(kWhack);
  EXPECT_TRUE(Sees("Best score: " + std::to_string(score)));
  Tap("PopUpOff");
  store().Set(kWhackCoolDown, 0.2f);
  Wait(0.3);
  Play(kWhack);
  // A round without hits scores 0 and must not replace the better result.
  SitOutTheRound();
  EXPECT_EQ(store().Get(kWhackBest), score);
}

TEST_F(Season2Games, AHitIsOnePressAndReleaseOnOneDove) {
  GoToSecondField();
  Play(kWhack);
  // A thief takes one point, but the score does not go below 0.
  Hit(DOVE_TYPE::THIEF);
  EXPECT_EQ(Score(), "0");

  const Vec2 silver = PointOfHole(Rising(DOVE_TYPE::SILVER));
  const Vec2 normal = PointOfHole(Rising(DOVE_TYPE::NORMAL));
  // A press that ends on another dove hits neither.
  driver().Press(silver);
  driver().Move(normal);
  driver().Release();
  EXPECT_EQ(Score(), "0");

  // Wandering off and back is one hit worth 2, and the tap that follows finds the dove already
  // hit.
  driver().Press(silver);
  driver().Move(normal);
  driver().Move(silver);
  driver().Release();
  driver().Tap(silver);
  EXPECT_EQ(Score(), "2");
  Hit(DOVE_TYPE::THIEF);
  EXPECT_EQ(Score(), "1");
}

TEST_F(Season2Games, AThiefComesFirstLevelsAddDovesAndASlotWithNoHoleWaits) {
  GoToSecondField();
  Play(kWhack);
  EXPECT_EQ(DovesUp(), 3);
  EXPECT_EQ(std::ranges::count(whack().Dove_objs, DOVE_TYPE::THIEF,
                               [](const auto& hole) { return hole->type(); }),
            1);
  // 40 * 3 = 120, but the score stops at 100. The next frame raises the number of doves from 3 to
  // 6.
  for (int hit = 0; hit < 40; ++hit) whack().Game_ScorePlus(3);
  EXPECT_EQ(Score(), "100");
  driver().Frame();
  EXPECT_EQ(DovesUp(), 6);

  // A round begins with three slots; with two holes, the third must wait instead of failing.
  whack().Dove_objs.resize(2);
  whack().Game_GameStart();
  driver().Frame();
  EXPECT_EQ(DovesUp(), 2);
  SitOutTheRound();
  Tap("Basic_GameExit:true");
}

TEST_F(Season2Games, NoCoolDownLocksAGameForGood) {
  GoToSecondField();
  // Both must count as no cool-down. NaN is a case of its own because every ordering comparison
  // with it is false.
  for (const float stored : {-5.0f, std::numeric_limits<float>::quiet_NaN()}) {
    store().Set(kWhackCoolDown, stored);
    TapCard(kWhack);
    Tap("Basic_GameExit:false");
  }
  // A vast saved value must be cut to the usual length within one frame, or the game would stay
  // shut.
  store().Set(kWhackCoolDown, 1e30f);
  driver().Frame();
  EXPECT_LT(store().Get(kWhackCoolDown), 300);

  store().Set(kWhackCoolDown, 0);
  // A discount of 400 exceeds the 300 seconds, so the rest must stop at 0 and not at -100.
  bus().Basic_GetEvent<WHACK_A_MOLE___BASIC__VALUE_COOL_TIME_DIS_COUNT>(400.0f);
  Play(kWhack);
  Back();
  Tap("Basic_GameExit:false");
  EXPECT_EQ(store().Get(kWhackCoolDown), 0);
  Play(kWhack);
}

// Always draws the same number.
struct FixedDraw : Random {
  explicit FixedDraw(int number) : value(number) {}
  // Clamps the number to the range, whose upper end is exclusive: 99 drawn from 0 to 50 gives 49.
  int Int(int low, int high) override { return std::max(low, std::min(value, high - 1)); }
  float Float(float low, float) override { return low; }
  int value;
};

TEST(Season2GameOdds, DrawsFollowTheWeights) {
  // The weight of 30 is counted first: draws 0 to 29 give a count of 2, and 30 to 99 a count of 1.
  for (const auto& [draw, count] : {std::pair{0, 2}, {29, 2}, {30, 1}, {99, 1}}) {
    FixedDraw random(draw);
    EXPECT_EQ(DrawBoxReward({{1, 70}, {2, 30}}, random).Basic_count, count) << draw;
  }
  using enum DOVE_TYPE;
  // With the bonus the weights are 60, 30, 20 and 1, so the running sums are 60, 90, 110 and 111.
  // Without it, 109 would lie past the golden dove's share.
  for (const auto& [draw, type] :
       {std::pair{59, NORMAL}, {60, SILVER}, {90, GOLDEN}, {109, GOLDEN}, {110, THIEF}}) {
    FixedDraw random(draw);
    EXPECT_EQ(DrawWhackDove({60, 30, 10, 1}, {0, 0, 10, 0}, random), type) << draw;
  }
  // With no weights there is nothing to choose from, and NONE comes back.
  FixedDraw random(0);
  EXPECT_EQ(DrawWhackDove({}, {}, random), NONE);
}

}  // namespace
}  // namespace featherfield
