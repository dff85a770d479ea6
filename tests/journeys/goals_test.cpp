/*
 * Plays the trophy and repeat quest rewards from a saved state to the diamonds they pay. A test
 * seeds the store, enters the field and then taps actions by name, calls a counter directly or
 * lets time pass, and reads the outcome from the store, the alert marks and the visible texts.
 * Diamonds reach the store some time after a claim, so payouts are read after a wait. Several
 * tests quit, kill or restart the game in between to check that what was saved gives the same
 * result.
 */
#include "core/app/data_manager.h"
#include "progression/progression_keys.h"
#include "progression/repeat_quests/repeat_quest_chain.h"
#include "progression/repeat_quests/repeat_quest_panel.h"
#include "progression/trophies/trophy.h"
#include "progression/trophies/trophy_goals.h"
#include "support/journey.h"

namespace featherfield {
namespace {

constexpr std::string_view kClaimTask = "OnRewardButtonClick";
constexpr std::string_view kClaimSpecial = "SpecialRewardBtnClick";

class Goals : public Journey {
 protected:
  // The list is cut to kMergeGameScene entries, so the empty scene pushed next lands at exactly
  // that index. LoadScene(kMergeGameScene) then takes the main scene away without building a real
  // mini-game.
  Goals() {
    options.scenes.resize(kMergeGameScene);
    options.scenes.push_back({"AnyMiniGame", [](Node&) {}});
    PrepareReturningPlayer();
  }

  // Place and type get the same number, so the chain stands at the task whose type equals its
  // position. Call it before EnterField, so that the chain starts from these values.
  void PrepareQuest(int task, std::int64_t progress, int level = 0) {
    store().Set(kRepeatQuestPosition, task);
    store().Set(kRepeatQuestType, task);
    store().Set(kRepeatQuestProgress, progress);
    store().Set(kRepeatQuestLevel, level);
  }
  // The point is looked up once, before the first tap. The second tap therefore hits the same spot
  // even if the first has already changed or removed the button.
  void DoubleTap(std::string_view action) {
    const Vec2 point = PointOf(action);
    driver().Tap(point);
    driver().Tap(point);
  }
  // A reward is credited with a delay of less than a second, so one second of waiting covers it.
  int DiamondsOnceLanded() {
    Wait(1);
    return store().Get(kDiamonds);
  }
  bool TrophyMarkShows() { return runtime().Instance<Trophy>()->mark->activeInHierarchy(); }
  bool QuestMarkShows() {
    return runtime().Instance<RepeatQuestPanel>()->questAlertImage->activeInHierarchy();
  }
  RepeatQuestChain& chain() { return *runtime().Instance<RepeatQuestChain>(); }
};

// Tiers count from 0: the last goal sits at tiers - 1, and asking for tier number tiers yields no
// goal instead of a further number.
TEST(TrophyGoals, EndAtTheirLastTier) {
  const std::pair<TrophyGoals, std::int64_t> lastGoals[] = {
      {kEverydayGoals, 20'295}, {kFeatherGoals, 45'225'825'930}, {kRareGoals, 1'597}};
  for (const auto& [goals, last] : lastGoals) {
    EXPECT_EQ(GoalOf(goals, goals.tiers - 1), last);
    EXPECT_EQ(GoalOf(goals, goals.tiers), std::nullopt);
  }
}

// The stored count of 2 plus one throw makes 3, the first goal. The claim takes those 3 off again,
// which is why the next row starts at 0 of 6.
TEST_F(Goals, AThrowEarnsATrophyWhichADoubleTapPaysOnceWhenTheDiamondHasLanded) {
  store().Set(kTrophyFoodCount, 2);
  store().Set(kFoodStock, 1);
  PrepareDiscoveredUpTo(3);
  EnterField();
  EXPECT_FALSE(TrophyMarkShows());
  Tap("Food_ButtonUp");
  WaitUntil([&] { return TrophyMarkShows(); });
  Tap("TrophyActivePanel");
  ExpectAllTextsFit();

  DoubleTap("FoodCountBtn");
  // The diamonds are still missing after 0.7 s and there after 0.85 s. Reading 10 again a second
  // later shows that the second tap started no payment of its own.
  Wait(0.7);
  EXPECT_EQ(store().Get(kDiamonds), 0);
  Wait(0.15);
  EXPECT_EQ(store().Get(kDiamonds), 10);
  EXPECT_EQ(DiamondsOnceLanded(), 10);
  EXPECT_TRUE(Sees("Throw food 6 times"));
  EXPECT_TRUE(Sees("0 / 6"));
}

// Each tier pays 10. The first press takes a tier of doves, food, eggs and feathers (40), the
// second one of doves, food and feathers (30), the third food alone (10). Food runs 20 - 3 - 6 - 9
// = 2, hence "2 / 15". The negative mix count and tier add nothing.
TEST_F(Goals, ClaimingAllTakesOneTierOfEachTrophyAndNoFeathers) {
  store().Set(kTrophyNewDoves, 2);
  store().Set(kTrophyFoodCount, 20);
  store().Set(kTrophyEggCount, 5000);
  store().Set(kTrophyEggTier, 15);
  store().Set(kTrophyMixCount, -4);
  store().Set(kTrophyMixTier, -1);
  store().Set(kTrophyClaimable(4), true);
  EnterField();
  store().Set(kFeathers, 100);
  Tap("TrophyActivePanel");

  for (const int total : {40, 70, 80}) {
    Tap("All_Btn");
    EXPECT_EQ(DiamondsOnceLanded(), total);
  }
  EXPECT_EQ(store().Get(kFeathers), 100);
  EXPECT_TRUE(Sees("2 / 15"));
  EXPECT_TRUE(Sees("Done"));
  EXPECT_FALSE(CanTap("All_Btn"));
  EXPECT_FALSE(TrophyMarkShows());
}

// A count beyond the goal is left over for the tiers to come; the row shows the goal now open.
TEST_F(Goals, RowsLeftClaimableAfterClaimingAllShowTheirOpenGoalMet) {
  // One tier costs 1 dove and 3 throws, so 6 becomes 5 and 113 becomes 110. The rows cap the count
  // at the open goal and read "1 / 1" and "6 / 6", not "5 / 1" or "110 / 6".
  store().Set(kTrophyNewDoves, 6);
  store().Set(kTrophyFoodCount, 113);
  EnterField();
  Tap("TrophyActivePanel");
  Tap("All_Btn");
  EXPECT_EQ(DiamondsOnceLanded(), 20);

  Trophy& board = *runtime().Instance<Trophy>();
  EXPECT_EQ(board.CardOf(TroName::newdove).count->text(), "1 / 1");
  EXPECT_EQ(board.CardOf(TroName::foodCount).count->text(), "6 / 6");
  EXPECT_TRUE(CanTap("All_Btn"));
  EXPECT_EQ(store().Get(kTrophyNewDoves), 5);
  EXPECT_EQ(store().Get(kTrophyFoodCount), 110);
}

TEST_F(Goals, EachCounterFeedsItsOwnTrophy) {
  EnterField();
  Tap("TrophyActivePanel");
  const std::tuple<void (TrophyCounters::*)(), int, const char*> rows[] = {
      {&TrophyCounters::Tro_NewDove, 1, "NewDoveBtn"}, {&TrophyCounters::Tro_Mix, 3, "MixBtn"},
      {&TrophyCounters::Tro_Dance, 1, "DanceBtn"},     {&TrophyCounters::Tro_Cupid, 1, "CupidBtn"},
      {&TrophyCounters::Tro_Mimic, 1, "MimicBtn"},     {&TrophyCounters::Tro_Egg, 1, "EggBtn"}};
  for (const auto& [count, goal, claim] : rows) {
    // The button is checked before every call, the last one included, so a goal met too early or
    // fed by another row's counter would show. The unary star binds tighter than the member
    // pointer operator, so TP is dereferenced first.
    for (int i = 0; i < goal; ++i) {
      EXPECT_FALSE(CanTap(claim)) << claim;
      (*hub().TP.*count)();
    }
    Tap(claim);
  }
  EXPECT_EQ(DiamondsOnceLanded(), 60);
  EXPECT_EQ(store().Get(kMergesMade), 4);
}

// The two goals add up to 120, more than the 100 held. Both can be claimed only because the first
// claim deducts nothing.
TEST_F(Goals, TheFeatherTrophyCountsWhatIsHeldAndTakesNoneOfIt) {
  EnterField();
  store().Set(kFeathers, 100);
  Tap("TrophyActivePanel");
  Tap("MoneyBtn");
  Tap("MoneyBtn");  // A hundred feathers reach the goals of 30 and 90.
  EXPECT_FALSE(CanTap("MoneyBtn"));
  EXPECT_EQ(DiamondsOnceLanded(), 20);
  EXPECT_EQ(store().Get(kFeathers), 100);
}

// The balance can fall as well as rise, so the mark has to go out again when 100 no longer reaches
// 360. Each change must show within 1.5 s.
TEST_F(Goals, TheMarkFollowsTheFeatherBalanceWithoutThePanelOpening) {
  store().Set(kTrophyMoneyTier, 2);  // Past the goals of 30 and 90; the next is 360.
  store().Set(kFeathers, 300);
  EnterField();
  EXPECT_FALSE(TrophyMarkShows());
  store().Set(kFeathers, 1060);
  WaitUntil([&] { return TrophyMarkShows(); }, 1.5);
  store().Set(kFeathers, 100);
  WaitUntil([&] { return !TrophyMarkShows(); }, 1.5);
}

TEST_F(Goals, ClaimsCutShortInFlightArePaidExactlyOnce) {
  const std::function<void()> exits[] = {[&] { driver().Quit(); }, [&] { driver().Kill(); },
                                         [&] { runtime().Instance<DataManager>()->Restart(); }};
  for (const auto& leave : exits) {
    // A round ends with the game running, so it is quit before the store is seeded afresh for the
    // next way out.
    if (driver().IsRunning()) driver().Quit();
    store().Set(kDiamonds, 0);
    store().Set(kTrophyNewDoves, 1);
    PrepareQuest(0, 30);
    EnterField();
    Tap("TrophyActivePanel");
    driver().Tap(PointOf("NewDoveBtn"));
    Back();
    driver().Tap(PointOf(kClaimTask));
    // Both claims must still be unpaid here, otherwise the exit that follows would cut nothing
    // short.
    ASSERT_EQ(store().Get(kDiamonds), 0);
    leave();

    EnterField();
    // 10 for the trophy and 5 for the quest task, whichever way the game was left.
    EXPECT_EQ(DiamondsOnceLanded(), 15);
    EXPECT_FALSE(TrophyMarkShows());
    EXPECT_FALSE(CanTap(kClaimTask));
  }
}

TEST_F(Goals, TheStripCountsOnlyTheLiveTaskAndADoubleTapPaysOnce) {
  PrepareQuest(0, 29);
  PrepareDiscoveredUpTo(3);
  store().Set(kFoodStock, 5);
  EnterField();
  // Task 0 is live and counts throws, so a bought dove must leave the 29 as it is.
  chain().UpdateRepeatQuestValue(RepeatQuestType::BuyDove, 1);
  Wait(0.1);
  EXPECT_TRUE(Sees("( 29 / 30 )"));
  EXPECT_FALSE(CanTap(kClaimTask));

  // The first throw completes the 30. The second is not counted on top, and after the claim it is
  // not carried into the next task either, which starts at 0 of 50.
  Tap("Food_ButtonUp");
  Tap("Food_ButtonUp");
  EXPECT_EQ(chain().state().conditionCnt, 30);
  WaitUntil([&] { return QuestMarkShows(); });
  DoubleTap(kClaimTask);
  EXPECT_EQ(DiamondsOnceLanded(), 5);
  EXPECT_FALSE(QuestMarkShows());
  EXPECT_TRUE(Sees("( 0 / 50 )"));
}

TEST_F(Goals, ProgressIsSavedWithTheFrameThatMadeIt) {
  PrepareQuest(0, 10);
  PrepareDiscoveredUpTo(1);
  store().Set(kFoodStock, 5);
  EnterField();
  for (int i = 0; i < 3; ++i) Tap("Food_ButtonUp");
  Wait(0.1);
  EXPECT_TRUE(Sees("( 13 / 30 )"));
  EXPECT_EQ(store().Get(kTrophyFoodCount), 3);
  // A kill gives the game no orderly end, so 10 + 3 throws can only come back if they were stored
  // while playing.
  driver().Kill();
  EnterField();
  Wait(0.1);
  EXPECT_TRUE(Sees("( 13 / 30 )"));
  EXPECT_EQ(store().Get(kTrophyFoodCount), 3);
}

// At level 3 a task pays 20 and the special reward 80, so seven tasks make 140 + 80 = 220. The
// claim raises the level to 4, where the first task asks for 150 instead of the 30 of level 0.
TEST_F(Goals, AWholeChainEndsInTheSpecialRewardWhichSurvivesARestartAndRaisesTheLevel) {
  PrepareQuest(0, 0, 3);
  EnterField();
  Tap("QuestActivePanel");
  for (int task = 0; task < REPEAT_QUEST_TYPE_CNT; ++task) {
    EXPECT_FALSE(CanTap(kClaimTask) || CanTap(kClaimSpecial));
    // 800 is enough to complete whichever task is live at this level, so one update and one claim
    // move the chain on by one.
    chain().UpdateRepeatQuestValue(RepeatQuestType{task}, 800);
    Tap(kClaimTask);
  }
  ExpectAllTextsFit();
  Restart();
  EXPECT_EQ(store().Get(kRepeatQuestName), "");
  EnterField();
  EXPECT_TRUE(QuestMarkShows());
  DoubleTap(kClaimSpecial);
  driver().Kill();
  EnterField();
  EXPECT_EQ(DiamondsOnceLanded(), 7 * 20 + 80);
  EXPECT_TRUE(Sees("( 0 / 150 )"));
  EXPECT_FALSE(store().Get(kRepeatQuestClaimed(6)));
}

// Position 99 counts as the end of the chain, so the special reward is open at once. Level 99 is
// read as 4 and pays 100, and the claim leaves it at 4.
TEST_F(Goals, ADamagedChainIsBroughtIntoRangeAndTheLevelStopsAtFour) {
  PrepareQuest(99, -5, 99);
  EnterField();
  Tap("QuestActivePanel");
  Tap(kClaimSpecial);
  EXPECT_EQ(DiamondsOnceLanded(), 100);
  EXPECT_EQ(store().Get(kRepeatQuestLevel), 4);
}

TEST_F(Goals, ProgressCountsWhileTheMainSceneIsGone) {
  PrepareQuest(static_cast<int>(RepeatQuestType::PlayTime), 0);
  EnterField();
  Tap("QuestActivePanel");
  runtime().Instance<DataManager>()->LoadScene(kMergeGameScene);
  Wait(0.1);
  // The chain stays reachable after the main scene is gone and adds one for each second played.
  // The count is compared with a reading taken after the change of scene, so loading time does not
  // matter.
  const std::int64_t before = chain().state().conditionCnt;
  Wait(3);
  EXPECT_EQ(chain().state().conditionCnt, before + 3);

  chain().UpdateRepeatQuestValue(RepeatQuestType::PlayTime, 180);
  runtime().Instance<DataManager>()->LoadScene(kMainScene);
  Tap(kClaimTask);
  EXPECT_EQ(DiamondsOnceLanded(), 5);
}

TEST_F(Goals, TheStripComesWithTheFirstMutant) {
  store().Set(kMutantFound(1), false);
  store().Set(kTutorialStep, 0);
  EnterField();
  EXPECT_FALSE(Sees("( 0 / 30 )"));
  // The strip has to appear in the running scene, without entering the field again.
  store().Set(kMutantFound(1), true);
  Wait(0.1);
  EXPECT_TRUE(Sees("( 0 / 30 )"));
}

}  // namespace
}  // namespace featherfield
