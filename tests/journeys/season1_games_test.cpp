/*
 * Plays the two season 1 mini games, the merge game and the challenge, from the field and back
 * again. The tests shape the save first, enter through the contents panel, act by taps, drags and
 * held fingers, and then compare the store, the flock and the words on the screen. Diamonds,
 * cool-down, burning time and stage live in the store, so they can be checked across scene changes
 * and restarts. WordsOnScreen and NoneOverlap serve the tests on legibility. The rules for bars
 * and twins are also tested without a running game.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "core/numbers/count_text.h"
#include "field/burning/burning.h"
#include "minigames/challenge/paradise.h"
#include "minigames/challenge/stages.h"
#include "minigames/merge/mini_game_manager.h"
#include "minigames/minigame_keys.h"
#include "platform/scene/view.h"
#include "playtest/screen.h"
#include "progression/progression_keys.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr Vec2 kLawn{270, 600};

class Season1Games : public FieldJourney {
 protected:
  void OpenMergePage() {
    Tap("ContentsActivePanel");
    Tap("ContentsSeason1_Active:1");
  }
  void StartMergeGame() {
    OpenMergePage();
    Tap("MiniGamePopupOpen");
    Tap("GameStart");
  }
  void EnterChallenge() {
    Tap("ContentsActivePanel");
    Tap("PanelActive");
  }
  void StartAttempt() {
    Tap("StartBtn");
    // Lets the countdown pass, since taps before its end would not count for the attempt.
    Wait(2.7);
  }
  // With a flock that gathers 1,000 feathers a tap.
  void StartChallengeAt(int stage) {
    // A tap gathers the sum of the flock's levels: 20 doves of level 50 give 20 * 50 = 1,000.
    PrepareDoves(50, 20);
    store().Set(kChallengeStage, stage);
    EnterField();
    EnterChallenge();
    StartAttempt();
  }
  void TapLawn(int times) {
    for (int i = 0; i < times; ++i) driver().Tap(kLawn);
  }

  struct Words {
    std::string text;
    Rect letters;  // In the window.
  };
  // The texts that show and are told apart by where they are.
  std::vector<Words> WordsOnScreen(const std::function<bool(const Node&, const Text&)>& wanted) {
    // Leaves out texts that are fully transparent, either by their node's opacity or by their own
    // colour. The bounds are those of the measured letters and not of the node, so empty margins
    // do not count as overlaps.
    std::vector<Words> words;
    const View view(runtime());
    for (const View::Item& item : view.items()) {
      // The cast also yields null for a node without a graphic, which is then skipped.
      auto* text = dynamic_cast<Text*>(item.node->graphic());
      if (!text || item.opacity <= 0 || text->color.a <= 0 || !wanted(*item.node, *text)) continue;
      words.push_back({text->PlainText(), item.toWindow.Bounds(text->Measure(0))});
    }
    return words;
  }
  // Compares each pair once and reports the first that collides. An empty list passes, so callers
  // check separately that the expected words are there.
  testing::AssertionResult NoneOverlap(const std::vector<Words>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        if (words[i].letters.Overlaps(words[j].letters)) {
          return testing::AssertionFailure()
                 << '"' << words[i].text << "\" lies over \"" << words[j].text << '"';
        }
      }
    }
    return testing::AssertionSuccess();
  }
};

TEST(MergeGameRules, OnlyALoneLowestDoveGetsATwin) {
  // Level 2 is the lowest and occurs once. In the next list it occurs twice, so there is nothing
  // to complete.
  EXPECT_EQ(LoneLowestLevel({5, 2, 5, 9}), 2);
  EXPECT_EQ(LoneLowestLevel({2, 5, 2, 9}), std::nullopt);
}

TEST(ChallengeRules, BarsGrowInSinglePrecisionAndStopAtTheLargestCount) {
  EXPECT_EQ(BarValueOf(0), 10000);
  // The bars grow by a factor of 1.3 a stage: 10,000, then 16,900 at stage 2. Exact arithmetic
  // would give 28,561 here, and single precision gives 28,560.
  EXPECT_EQ(BarValueOf(4), 28560);
  EXPECT_GT(BarValueOf(47), std::numeric_limits<int>::max());
  // A stage far beyond the range saturates instead of wrapping round to a negative bar.
  EXPECT_EQ(BarValueOf(std::numeric_limits<int>::max()), std::numeric_limits<std::int64_t>::max());
}

TEST_F(Season1Games, TheMergeGamePaysItsBestDoveAndThenCoolsDown) {
  // Both times are shortened for this one round. The cool-down has to be back at 300 once it has
  // run out.
  store().Set(kMergeGameSeconds, 8);
  store().Set(kMergeGameCoolDown, 6);
  EnterField();
  const int diamonds = store().Get(kDiamonds);
  StartMergeGame();
  WaitUntil([&] { return Sees("10 / 10"); });
  // With ten doves the board is full, so this tap must not add an eleventh.
  Tap("ObjOneCreateTouch");
  EXPECT_TRUE(Sees("10 / 10"));
  DragOnto("DOVE1", "DOVE1");
  EXPECT_EQ(Things("DOVE2").size(), 1u);

  Back();  // The clock runs on under the question, and the result replaces it.
  WaitUntil([&] { return Sees("level 2"); });
  Wait(1);
  ExpectAllTextsFit();
  Tap("MainSceneMove");
  // The reward equals the level of the best dove, which is 2 after a single merge.
  EXPECT_EQ(store().Get(kDiamonds), diamonds + 2);

  OpenMergePage();
  EXPECT_TRUE(Sees("Best score: 2"));
  Tap("MiniGamePopupOpen");
  WaitUntil([&] { return Sees("catching their breath"); });
  WaitUntil([&] { return !store().Get(kMergeGameCoolingDown); });
  EXPECT_EQ(store().Get(kMergeGameCoolDown), 300);
  Tap("MiniGamePopupOpen");
  Tap("GameStart");
  EXPECT_EQ(store().Get(kMergeGamesPlayed), 2);
}

TEST_F(Season1Games, DovesDroppedOnOneSpotStepAsideSoThatEveryLevelReads) {
  constexpr Vec2 kSpot{270, 640};
  store().Set(kFoodLevel, 5);
  store().Set(kMergeGameSeconds, 60);
  EnterField();
  StartMergeGame();
  WaitUntil([&] { return Sees("10 / 10"); });
  const auto levelTags = [&] {
    return WordsOnScreen([](const Node& node, const Text&) {
      return node.parent() && node.parent()->name == "Level";
    });
  };
  for (int drop = 0; drop < 8; ++drop) {
    const std::vector<Screen::Spot> doves = ThingsOnScreen(runtime());
    // The farthest dove is one that has not been dropped on the spot yet, so the crowd there grows
    // with each round. The spots are read again each time because the doves have moved or merged.
    const Screen::Spot& farthest = std::ranges::max(
        doves, {}, [&](const Screen::Spot& dove) { return (dove.point - kSpot).Length(); });
    DragOnto(farthest.point, kSpot);
    EXPECT_TRUE(NoneOverlap(levelTags())) << "after drop " << drop;
  }
  // One visible tag for each dove. Without this, hidden tags would pass the overlap check
  // unnoticed.
  EXPECT_EQ(levelTags().size(), ThingsOnScreen(runtime()).size());
}

TEST_F(Season1Games, LeavingTheMergeGameEarlyPaysNothingAndKeepsTheCoolDown) {
  EnterField();
  const int diamonds = store().Get(kDiamonds);
  StartMergeGame();
  Wait(1);
  Tap("PopUpOnOff:true");
  Tap("PopUpOnOff:false");  // Stays, and the game goes on.
  EXPECT_FALSE(CanTap("MainSceneMove"));
  Tap("ObjOneCreateTouch");
  Back();
  Tap("MainSceneMove");
  ComeBack();
  EXPECT_EQ(store().Get(kDiamonds), diamonds);
  EXPECT_TRUE(store().Get(kMergeGameCoolingDown));
}

TEST_F(Season1Games, BothGamesSwitchTheMusicAndTheEffectsAsTheSettingsDo) {
  PrepareDoves(12);
  EnterField();
  for (const bool isMerge : {true, false}) {
    if (isMerge) {
      StartMergeGame();
    } else {
      EnterChallenge();
      Tap("StartPopupOff");
    }
    Tap("BGMBtn");
    EXPECT_TRUE(audio().paused);
    Tap("SFXBtn");
    // With the effects off, the next tap must leave the number of effects played unchanged.
    const std::size_t played = audio().effects.size();
    Tap(isMerge ? "ObjOneCreateTouch" : "InfoBtn");
    EXPECT_EQ(audio().effects.size(), played);
    Tap("BGMBtn");
    Tap("SFXBtn");
    EXPECT_FALSE(audio().paused);
    EXPECT_TRUE(store().Get(kMusicOn) && store().Get(kEffectsOn));
    if (isMerge) {
      Back();
      Tap("MainSceneMove");
    }
  }
}

TEST_F(Season1Games, TheTenthDoveIsATwinAndFinalDovesDoNotMerge) {
  store().Set(kFoodLevel, MAX_DOVE_COUNT);
  EnterField();
  StartMergeGame();
  const auto hatch = [&](int level, int count) {
    // Scripts the draw for the next dove. The draw is an index from 0, so level 7 needs a 6.
    random().NextInt({0, MAX_DOVE_COUNT}, level - 1);
    WaitUntil([&] { return Sees(std::to_string(count) + " / 10"); });
  };
  for (int count = 1; count <= 8; ++count) hatch(MAX_DOVE_COUNT, count);
  DragOnto("DOVE60", "DOVE60");
  // Two doves of the highest level stay two, so the count remains 8.
  EXPECT_TRUE(Sees("8 / 10"));
  hatch(7, 9);
  // The draw says 30, but the board holds eight doves of level 60 and a lone 7. The tenth dove
  // therefore becomes a second 7.
  hatch(30, 10);
  EXPECT_EQ(Things("DOVE7").size(), 2u);
}

TEST_F(Season1Games, BurningWaitsForThePlayerWhereverAGameIsLeft) {
  store().Set(kBurningSeconds, 500);
  PrepareDoves(10);
  EnterField();
  // In first doves. Merging keeps it and throwing adds to it, so it falls only if a dove is lost.
  const auto worth = [&] {
    std::int64_t sum = 0;
    // A dove of level n is worth 2^(n-1) first doves, so two of level 3 (4 + 4) equal one of level
    // 4 (8). The 64-bit shift has room for level 60.
    for (const int level : Flock()) sum += std::int64_t{1} << (level - 1);
    return sum;
  };
  // Enters a game, lingers there and returns. The burning seconds must stand still meanwhile and
  // run again within about a second of the return. An ASSERT in here ends only this visit and not
  // the whole test.
  const auto visit = [&](const std::function<void()>& enter, std::string_view wayOut) {
    WaitUntil([&] { return hub().isBurning; }, 1.1);
    Wait(1);
    DismissPopups();
    const std::int64_t before = worth();
    enter();
    ASSERT_NE(runtime().SceneIndex(), kMainScene);
    const int seconds = store().Get(kBurningSeconds);
    Wait(2);
    Tap(wayOut);
    Wait(0.1);
    ASSERT_EQ(runtime().SceneIndex(), kMainScene);
    EXPECT_EQ(store().Get(kBurningSeconds), seconds);
    EXPECT_GE(worth(), before);
    WaitUntil([&] { return store().Get(kBurningSeconds) < seconds; }, 1.1);
    EXPECT_TRUE(hub().isBurning);
  };
  const auto toMergeStart = [&] {
    OpenMergePage();
    Tap("MiniGamePopupOpen");
  };
  const auto toMergeExit = [&] {
    StartMergeGame();
    Back();
  };
  const auto toCountdown = [&] {
    EnterChallenge();
    Tap("StartBtn");
  };
  const auto toAttempt = [&] {
    EnterChallenge();
    StartAttempt();
    TapLawn(1);
  };
  visit(toMergeStart, "MainSceneMove");
  // Opening the start page without playing must not cost a cool-down.
  EXPECT_FALSE(store().Get(kMergeGameCoolingDown));
  visit(toMergeExit, "MainSceneMove");
  visit(toCountdown, "SceneChange");
  visit(toAttempt, "SceneChange");
  EXPECT_EQ(store().Get(kChallengeStage), 0);
}

TEST_F(Season1Games, TheFieldKeepsItsPlacesAndItsFood) {
  PrepareDoves(10);
  store().Set(kFoodStock, 3);
  EnterField();
  Tap("Food_ButtonUp");
  Tap("ContentsActivePanel");
  const Vec2 button = PointOf("PanelActive");
  // The thrown food has not hatched yet, so the scene is left while it is still under way.
  ASSERT_THAT(Flock(), ElementsAre(10));
  // The running movement would otherwise carry the dove away from the place it is given.
  hub().doveList[0]->KillTweens();
  hub().doveList[0]->position = {2, -3};
  // The point was looked up beforehand, so this tap follows without a further search for the
  // button.
  driver().Tap(button);
  Tap("SceneChange");
  Wait(0.1);
  ASSERT_THAT(Flock(), ElementsAre(1, 10));
  // The limit is on the squared distance, so the dove may be about 0.7 from its place. The food
  // has hatched into the dove of level 1, which is now first on the list.
  EXPECT_LT((hub().doveList[1]->position - Vec2{2, -3}).SquaredLength(), 0.5f);
}

TEST_F(Season1Games, TheChallengeWaitsForTheTenthDove) {
  PrepareDoves(9);
  EnterField();
  EnterChallenge();
  WaitUntil([&] { return Sees("Discover dove 10"); });
  EXPECT_EQ(runtime().SceneIndex(), kMainScene);
}

TEST_F(Season1Games, ATreasureStageRaisesTheFieldsIncome) {
  store().Set(kTreasureOwned(8), true);
  StartChallengeAt(2);
  TapLawn(16);
  // 16 taps of 1,000 leave 900 of 16,900, so one more press clears the stage.
  EXPECT_TRUE(Sees("900/16,900"));
  driver().Press(kLawn, 1);
  Wait(0.1);
  driver().Release(1);
  Tap("ResultBtn");
  // The screen counts stages from 1 and the store from 0: clearing stored stage 2 leads to 3,
  // shown as 4.
  EXPECT_TRUE(Sees("Stage 4"));
  Back();
  Tap("ContentsActivePanel");
  Tap("ContentsPanel_TreasureTextBtn:8");
  EXPECT_TRUE(Sees("+27% feathers per peck"));
  ExpectAllTextsFit();
  EXPECT_EQ(hub().factoryPercent, 30);
  // 20 doves with 30% more earn as much as 26, which is above 25. Without the bonus they would
  // stay at 20.
  EXPECT_GT(hub().second, 25 * FeathersOf(50));
}

TEST_F(Season1Games, TheTreasurePanelNamesEachBonusAndLeadsIntoTheChallenge) {
  PrepareDoves(12);
  EnterField();
  Tap("ContentsActivePanel");
  Tap("ContentsSeason1_Active:1");
  Tap("ContentsSeason1_Active:0");
  Tap("TreasurePanelOpen");
  for (const auto& [treasure, bonus] :
       {std::pair{"TreasureTextBtn:0", "Storyteller's Quill: +3% feathers per peck"},
        {"TreasureTextBtn:8", "+27% feathers per peck"}}) {
    Tap(treasure);
    EXPECT_TRUE(Sees(bonus));
  }
  ExpectAllTextsFit();
  Tap("PanelActive");
  WaitUntil([&] { return runtime().SceneIndex() == kChallengeScene; });
}

TEST_F(Season1Games, TheStartQuestionClosesAndTheFlockIsListedOnRequest) {
  PrepareDoves(12, 2);
  EnterField();
  EnterChallenge();
  Tap("StartPopupOff");
  EXPECT_FALSE(Sees("Gather them all in 30 seconds"));
  Tap("InfoBtn");
  EXPECT_TRUE(Sees("Feathers per tap: 24"));
  Tap("InfoBtn");
  EXPECT_FALSE(Sees("Feathers per tap"));
  StartAttempt();
  TapLawn(1);
  // Two doves of level 12 gather 24 a tap, and 10,000 - 24 = 9,976.
  EXPECT_TRUE(Sees("9,976/10,000"));
}

TEST_F(Season1Games, EveryFingerCountsAndRunningOutOfTimeKeepsTheStage) {
  StartChallengeAt(0);
  for (const int finger : {1, 2, 3}) driver().Press(kLawn, finger);
  for (const int finger : {1, 2, 3}) driver().Release(finger);
  // Three fingers on the same spot count as three taps, 3 * 1,000.
  EXPECT_TRUE(Sees("7,000/10,000"));
  Wait(30);
  Tap("ResultBtnFail");
  StartAttempt();
  TapLawn(1);
  // The new attempt starts from a full bar of the same stage, so one tap leaves 9,000.
  EXPECT_TRUE(Sees("9,000/10,000"));
}

TEST_F(Season1Games, QuickTapsAddUpOnOneNumberThatNothingPilesOnto) {
  PrepareDoves(12, 2);
  EnterField();
  EnterChallenge();
  StartAttempt();
  const auto amounts = [&] {
    return WordsOnScreen(
        [](const Node&, const Text& text) { return text.text().starts_with('+'); });
  };
  driver().Press(kLawn);
  // Holds the press for 1.5 seconds and looks at each step, because a collision could be gone
  // again by the end.
  for (int step = 0; step < 30; ++step) {
    Wait(0.05);
    ASSERT_TRUE(NoneOverlap(amounts())) << "after " << (step + 1) * 0.05 << " s";
  }
  driver().Release();
  Wait(0.1);
  const Paradise& game = *runtime().root().Find("Managers")->Get<Paradise>();
  std::string shown = game.featherText->text();  // "left/10,000".
  // Cuts "9,640/10,000" down to "9640". The pecks then add up to 360, and the one number on the
  // screen must read "+360".
  shown.erase(shown.find('/'));
  std::erase(shown, ',');
  const int left = std::stoi(shown);
  // More than ten pecks must have landed, or the sum would prove little.
  EXPECT_LT(left, 10000 - 24 * 10);
  EXPECT_THAT(amounts(), ElementsAre(Field(&Words::text,
                                           "+" + WithThousands(10000 - left, Language::kEnglish))));
}

TEST_F(Season1Games, HoldingTheMouseDownWinsTheLastTreasureWithTheBestFlock) {
  PrepareDoves(60, 61);
  store().Set(kChallengeStage, 19);
  EnterField();
  EnterChallenge();
  StartAttempt();
  driver().Press(kLawn);
  // A peck is worth 60 * 61 = 3,660 here. The limit of 28 seconds lies inside the 30 that an
  // attempt lasts.
  WaitUntil([&] { return store().Get(kTreasureOwned(8)); }, 28);
}

TEST_F(Season1Games, AStageBeyond32BitsCanBeCleared) {
  // The bar of stage 47 is the first above the largest int, at roughly 2.27 billion.
  constexpr int kStage = 47;
  constexpr int kFeathersATap = 200 * MAX_DOVE_COUNT;
  store().Set(kEffectsOn, false);
  store().Set(kChallengeStage, kStage);
  PrepareDoves(10);
  EnterField();
  // The counts are changed only after the field is up, so the challenge reads 200 final doves from
  // the store while the field does not have to hold them.
  store().Set(kDovesOnField(10), 0);
  store().Set(kDovesOnField(MAX_DOVE_COUNT), 200);
  EnterChallenge();
  StartAttempt();
  Paradise& game = *runtime().root().Find("Managers")->Get<Paradise>();
  // Clearing the bar takes well over a hundred thousand pecks, so the effect of each is left out.
  game.onPeck = [](std::int64_t) {};
  // Stops while the rest is still above zero but no more than one tap gathers. The stage must not
  // advance until the tap after the loop.
  for (std::int64_t left = BarValueOf(kStage); left > kFeathersATap; left -= kFeathersATap) {
    game.EatTouch();
  }
  EXPECT_EQ(store().Get(kChallengeStage), kStage);
  game.EatTouch();
  EXPECT_EQ(store().Get(kChallengeStage), kStage + 1);
}

enum class Exit { kAfterTheFlight, kDuringTheFlight, kQuitAtTheResult, kKilledAtTheResult };

class StageDiamonds : public Season1Games, public testing::WithParamInterface<Exit> {};

TEST_P(StageDiamonds, ArePaidExactlyOnce) {
  StartChallengeAt(0);
  const int diamonds = store().Get(kDiamonds);
  TapLawn(15);  // Five more than it takes.
  // Winning alone pays nothing yet. The diamonds come with the result button, or on the next start
  // if the player leaves before tapping it.
  EXPECT_EQ(store().Get(kDiamonds), diamonds);
  if (GetParam() == Exit::kKilledAtTheResult) {
    driver().Kill();
  } else if (GetParam() != Exit::kQuitAtTheResult) {
    Tap("ResultBtn");
    if (GetParam() == Exit::kAfterTheFlight) Wait(1);
    Back();
    EXPECT_EQ(store().Get(kDiamonds), diamonds + 10);
  }
  ComeBack();
  EXPECT_EQ(store().Get(kDiamonds), diamonds + 10);
  EXPECT_EQ(store().Get(kChallengeStage), 1);
}

INSTANTIATE_TEST_SUITE_P(HoweverThePlayerLeaves, StageDiamonds,
                         testing::Values(Exit::kAfterTheFlight, Exit::kDuringTheFlight,
                                         Exit::kQuitAtTheResult, Exit::kKilledAtTheResult));

TEST_F(Season1Games, FiftyVisitsDoNotGrowTheHeap) {
  PrepareDoves(10, 5);
  EnterField();
  const auto visit = [&](int times) {
    for (int i = 0; i < times; ++i) {
      // Even rounds visit the challenge and odd ones the merge game, each followed by the main
      // scene.
      for (const SceneIndex scene : {i % 2 ? kMergeGameScene : kChallengeScene, kMainScene}) {
        data().LoadScene(scene);
        Wait(0.1);
      }
    }
    // A sanitizer's allocator reports nothing here; its own leak check covers those builds.
    return static_cast<std::int64_t>(mallinfo2().uordblks);
  };
  // Six visits first, so that memory which is allocated once and then kept does not count as
  // growth. The limit allows about 2,000 bytes for each of the 50 visits after that.
  const std::int64_t warm = visit(6);
  const std::int64_t growth = visit(50) - warm;
  RecordProperty("growth", std::to_string(growth));
  EXPECT_LT(growth, 100'000);
}

}  // namespace
}  // namespace featherfield
