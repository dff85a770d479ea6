/*
 * Plays the guide box, which leads the player through a chain of goals, and the tip bubble. A
 * guide test stores how many goals are done, restarts so that the box opens at the wanted one,
 * follows its button to a panel, meets the goal by play or through the store, and claims. The tip
 * tests share the same fixture, fix which tip is drawn and let the timer run.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "core/hub/prefs.h"
#include "field/burning/burning.h"
#include "progression/progression_keys.h"
#include "shell/guide/guide_goals.h"
#include "shell/guide/guide_quests.h"
#include "shell/guide/tip.h"
#include "shell/panels.h"
#include "shell/shell_keys.h"
#include "shop/upgrade_levels.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using enum GuideQuest_TYPE;

constexpr char kClaim[] = "GuideQuest_CompleteBtnClick";
constexpr char kGo[] = "GuideQuest_UIMoveBtnClick";

class Guide : public Journey {
 protected:
  Guide() { PrepareReturningPlayer(); }

  // Enters the field with the chain's first goal of that kind open.
  GuideQuest_data Reach(GuideQuest_TYPE type) {
    // The goal table is read from the running game's resources, so the game has to be up first.
    if (!driver().IsRunning()) EnterField();
    const auto goals = ReadGuideQuests(runtime().services().resources);
    // This finds the chain's first goal of the type, and its index equals the number of goals done
    // before it. The type must occur in the table, because the result is dereferenced without a
    // check.
    const auto goal = std::ranges::find(goals, type, &GuideQuest_data::Basic_type);
    store().Set(kGuideQuestsDone, static_cast<int>(goal - goals.begin()));
    // The new place in the chain is taken up by starting over from the save.
    Restart();
    EnterField();
    return *goal;
  }
  bool IsOpen(PANEL_NAME panel) { return runtime().Instance<Panels>()->Panel_GetIsOpen(panel); }
};

TEST_F(Guide, LeadsToAnUpgradeAndPaysOnceThroughADoubleTapAndAQuitOrAKill) {
  for (const bool kills : {false, true}) {
    SCOPED_TRACE(kills ? "killed" : "quit");
    // Both values are set again for the second round, whose purchase would otherwise find the
    // upgrade already made.
    store().Set(kFeathers, 20);
    store().Set(kCapacityLevel, 0);
    const GuideQuest_data goal = Reach(DOVEMAXCOUNT_MAX);
    // Read anew in each round, because the first one's reward is still in the store.
    const int diamonds = store().Get(kDiamonds);
    // The stored level is 0 but the box shows 1, as levels are displayed counting from 1. One
    // purchase therefore meets the goal of 2.
    EXPECT_TRUE(Sees("Level up Bigger flock\n1 / 2"));
    EXPECT_FALSE(CanTap(kClaim));

    Tap(kGo);
    Tap("DoveMaxCount");
    Back();
    const Vec2 claim = PointOf(kClaim);
    driver().Tap(claim);
    driver().Tap(claim);
    // Leaves right after the two taps, with no wait for the diamonds to land. After re-entry the
    // reward must be there exactly once and the next goal open.
    kills ? driver().Kill() : driver().Quit();

    EnterField();
    Wait(1);
    EXPECT_EQ(store().Get(kDiamonds), diamonds + goal.Basic_reward);
    EXPECT_TRUE(Sees("Level up Faster food"));
  }
}

TEST_F(Guide, AGoalToOpenAPanelIsMetOnlyByThePlayerOpeningItAndPaysByTheQuestLevel) {
  // A reward is multiplied by the quest level plus one, so level 2 pays three times the table's
  // value, and the box has to announce that same amount.
  store().Set(kRepeatQuestLevel, 2);
  for (const auto& [type, panel] : {std::pair{OPEN_DOGAM, PANEL_NAME::DOGAM},
                                    {OPEN_QUEST, PANEL_NAME::QUEST},
                                    {OPEN_TROPHY, PANEL_NAME::TROPHY}}) {
    const GuideQuest_data goal = Reach(type);
    // The restart in Reach leaves the panel closed, so the goal is unmet until the box's button
    // has opened it.
    EXPECT_FALSE(CanTap(kClaim));
    Tap(kGo);
    EXPECT_TRUE(IsOpen(panel));
    Back();
    const int diamonds = store().Get(kDiamonds);
    EXPECT_TRUE(Sees("+" + std::to_string(3 * goal.Basic_reward)));
    Tap(kClaim);
    Wait(1);
    EXPECT_EQ(store().Get(kDiamonds), diamonds + 3 * goal.Basic_reward);
  }
}

TEST_F(Guide, EachCountedGoalOpensItsPanelAndIsMetAtItsTarget) {
  struct Case {
    GuideQuest_TYPE type;
    SaveKey<int> key;
    // For example, an upgrade with a target of 2 and an offset of 1 is met at a stored level of 1.
    // Plain counts, such as doves bought, have an offset of 0.
    int offset;  // How far the stored count lies below the progress.
    PANEL_NAME panel;
  };
  for (const auto& [type, key, offset, panel] : {
           Case{BUY_DOVE, kDovesBoughtWithDiamonds(1), 0, PANEL_NAME::DOVE_BUY},
           {DOVEEATSPEED_LEVEL, kPeckLevel, 1, PANEL_NAME::ITEM},
           {FOOD_MAX_LEVEL, kFoodCapLevel, 1, PANEL_NAME::ITEM},
           {FOOD_TIME_LEVEL, kFoodTimeLevel, 1, PANEL_NAME::ITEM},
           {FOOD_LEVEL, kFoodUpgradeLevel, 1, PANEL_NAME::ITEM},
           {USE_BURNING, kBurningPurchases, 0, PANEL_NAME::POP_UP__BURNING},
           {PLAY_MINIGAME, kMergeGamesPlayed, 0, PANEL_NAME::CONTENTS_SEASON1},
           {FACTORY_CLEAR, kChallengeStage, 0, PANEL_NAME::CONTENTS_SEASON1},
       }) {
    SCOPED_TRACE(std::string_view(key.name));
    const int enough = static_cast<int>(Reach(type).target) - offset;
    // One short of the target. The claim must stay closed here even though the panel has been
    // opened, and the next step up must open it.
    store().Set(key, enough - 1);
    Tap(kGo);
    EXPECT_TRUE(IsOpen(panel));
    Back();
    Wait(0.1);
    EXPECT_FALSE(CanTap(kClaim));
    ExpectAllTextsFit();
    store().Set(key, enough);
    Tap(kClaim);
  }
}

TEST_F(Guide, ABuyingGoalCountsBothCurrenciesAndItsGaugeFollowsTheCount) {
  EnterField();
  const auto goals = ReadGuideQuests(runtime().services().resources);
  // A target of 2 lets one purchase in each currency fill half of the gauge.
  const auto goal = std::ranges::find_if(goals, [](const GuideQuest_data& row) {
    return row.Basic_type == BUY_DOVE && row.target == 2;
  });
  ASSERT_NE(goal, goals.end());
  store().Set(kGuideQuestsDone, static_cast<int>(goal - goals.begin()));
  store().Set(kDovesBoughtWithFeathers(goal->dove), 1);
  Restart();
  EnterField();
  // Looked up after the restart, so that the reference belongs to the scene now running.
  const GuideQuests& guide = *runtime().Instance<GuideQuests>();
  EXPECT_THAT(guide.GuideQuest_uiText->text(), testing::EndsWith(" (1 / 2)"));
  EXPECT_FLOAT_EQ(guide.GuideQuest_uiGauge->fillAmount, 0.5f);
  EXPECT_FALSE(CanTap(kClaim));

  // Changed while the field is running: text, gauge and claim button must follow without a
  // restart.
  store().Set(kDovesBoughtWithDiamonds(goal->dove), 1);
  Wait(0.1);
  EXPECT_FLOAT_EQ(guide.GuideQuest_uiGauge->fillAmount, 1);
  EXPECT_TRUE(CanTap(kClaim));
}

TEST_F(Guide, OnTheSecondFieldTheBoxLeadsOnlyToWhatBothFieldsShare) {
  PrepareSeason2Open();
  for (const auto& [type, leads] : {std::pair{BUY_DOVE, false},
                                    {FOOD_LEVEL, false},
                                    {PLAY_MINIGAME, false},
                                    {USE_BURNING, false},
                                    {FACTORY_CLEAR, false},
                                    {OPEN_TROPHY, true}}) {
    const GuideQuest_data goal = Reach(type);
    SCOPED_TRACE(static_cast<int>(type));
    Tap("Basic_ActiveField_WithAnimation:_2");
    // Gives the slide to the other field time to end before the box is tapped.
    Wait(2);
    Tap(kGo);
    EXPECT_EQ(IsOpen(*goal.Panel()), leads);
    // The mini-game goal belongs to the first field, so its button must not open the second
    // field's games instead.
    EXPECT_FALSE(IsOpen(PANEL_NAME::CONTENTS_SEASON2));
  }
}

// A place beyond the last goal hides the box for good, while a negative one is read as the start
// of the chain.
TEST_F(Guide, TheBoxGoesAtTheChainsEndAndADamagedPlaceStartsItOver) {
  store().Set(kGuideQuestsDone, 1'000'000);
  EnterField();
  EXPECT_FALSE(CanTap(kGo));
  store().Set(kGuideQuestsDone, -3);
  Restart();
  EnterField();
  EXPECT_TRUE(Sees("Find this dove"));
}

using Tips = Guide;

// The fixture's alias gives the tip tests a suite name of their own. With no gift due, nothing
// shows at 44 s. By 91 s two intervals of 45 s have passed, and the tip that came with the first
// must still be there.
TEST_F(Tips, ATipComesEvery45SecondsStaysUntilClosedAndLetsTheFieldBeTouched) {
  store().Set(kTutorialGiftDue, false);
  store().Set(kWanderingOn, false);
  store().Set(kEggSeconds, 1000);
  PrepareDoves(1);
  store().Set(kDovePosition(1), {0, -4.6f});  // Under the bubble.
  EnterField();
  // Fixes the draw before the timer makes it, so the expected text is known.
  random().NextInt({0, 27}, 26);
  Wait(44);
  EXPECT_FALSE(CanTap("TipEnd"));
  Wait(47);
  EXPECT_TRUE(Sees("back up and restore"));
  EXPECT_THAT(Things("DOVE1"), testing::SizeIs(1));
  Tap("TipEnd");
  EXPECT_FALSE(Sees("back up and restore"));
}

TEST_F(Tips, ATipFadesWhileADoveIsUnderIt) {
  store().Set(kTutorialGiftDue, false);
  store().Set(kWanderingOn, false);
  store().Set(kEggSeconds, 1000);
  PrepareDoves(1);
  store().Set(kDovePosition(1), {0, -4.6f});
  EnterField();
  const Node& tip = *runtime().Instance<Tip>()->tipObj;
  Wait(46);
  ASSERT_TRUE(tip.activeSelf());
  EXPECT_LT(tip.opacity, 0.5f);
  // Moving the dove to the middle clears the space under the bubble, which must be fully opaque
  // again within half a second.
  hub().doveList.at(0)->position = {0, 0};
  Wait(0.5);
  EXPECT_EQ(tip.opacity, 1);
}

TEST_F(Tips, AWaitingGiftBringsATipAtOnceThatTheTimerLeavesAlone) {
  store().Set(kTutorialGiftDue, true);
  // The draw is fixed before entering, because a waiting gift makes the tip appear at once.
  random().NextInt({0, 27}, 26);
  EnterField();
  EXPECT_TRUE(Sees("back up and restore"));
  // A different tip is lined up for the next draw. Had the timer replaced the open one at 45 s,
  // the text would have changed.
  random().NextInt({0, 27}, 0);
  Wait(46);
  EXPECT_TRUE(Sees("back up and restore"));
}

}  // namespace
}  // namespace featherfield
