/*
 * Plays through the hub's counters, rewards, opening presents and sound by way of a simulated
 * game. A test usually writes saved values to the store, enters the field so that they are loaded,
 * acts through the hub, and then reads the store, the shown texts or the recorded audio. Values
 * meant to be there at the start must be set before EnterField or LoadMainScene, and ComeBack
 * serves to show what lasts through a return.
 */
#include "core/hub/pending_reward.h"

#include <stdexcept>

#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Counters = FieldJourney;

TEST_F(Counters, SaturateAndFeathersStopAtTheirCap) {
  store().Set(kDiamonds, INT32_MAX - 1);
  store().Set(kFeathers, kFeatherCap);
  store().Set(kSilverFeathers, INT64_MAX);
  EnterField();
  // Loading is expected to lower a stored balance that is above the cap, with no purchase or
  // reward needed.
  EXPECT_EQ(store().Get(kSilverFeathers), 9'000'000'000'000'000'000);

  hub().CountPlus(kDiamonds, 5);
  EXPECT_TRUE(Sees("2,147,483,647"));
  // Taking away -5 adds 5, so this must stop at the 32-bit limit just as the addition above does.
  hub().CountSub(kDiamonds, -5);
  EXPECT_EQ(store().Get(kDiamonds), INT32_MAX);
  // Twice the cap is 18 quintillion, above the 64-bit limit of about 9.22, so the sum must be
  // capped without overflowing on the way.
  hub().CountPlusLong(kFeathers, kFeatherCap);
  hub().CoinTextUpdate();
  EXPECT_EQ(store().Get(kFeathers), 9'000'000'000'000'000'000);
}

TEST_F(Counters, ANegativeBalanceStartsAsNothingAndDoesNotEatAReward) {
  store().Set(kFeathers, -5);
  store().Set(kSilverFeathers, INT64_MIN);
  store().Set(kGoldenFeathers, -1);
  store().Set(kDiamonds, -500);
  store().Set(kPendingReward("DIA"), 10);
  EnterField();
  EXPECT_EQ(store().Get(kFeathers), 0);
  EXPECT_EQ(store().Get(kSilverFeathers), 0);
  EXPECT_EQ(store().Get(kGoldenFeathers), 0);
  // The debt is cleared before the waiting reward is added: 0 + 10, and not -500 + 10.
  EXPECT_EQ(hub().diaText->text(), "10");
}

TEST_F(Counters, FollowTheFieldThatIsShown) {
  PrepareSeason2Open();
  PrepareDoves(1, 7);
  PrepareDoves(61, 3);
  store().Set(kCapacityLevel, 1);
  store().Set(kFeathers, 111);
  store().Set(kSilverFeathers, 222);
  store().Set(kIncomeBonusPercent, 20);
  EnterField();
  const auto texts = [this] {
    return std::vector{hub().coinText->text(), hub().doveCountTxt->text(),
                       hub().secondText->text()};
  };
  EXPECT_EQ(hub().doveCountTxt->text(), "7 / 12");

  hub().abilities->AbilitySwitch(4);
  hub().second = 32;
  hub().SilverCoin_second = 4'500;
  hub().Season2Dove_doveMaxCount_plus = 2;
  Show(SEASON::_2);
  EXPECT_THAT(texts(), ElementsAre("222", "3 / 10 + 2", "Silver feathers per second: 1K 363"));
  Show(SEASON::_1);
  const auto season1 = ElementsAre("111", "7 / 12+1", "Feathers per second: 9");
  EXPECT_THAT(texts(), season1);

  // Cleared so that the 10 expected below, 7 + 3 doves, has to be written anew by the next Show.
  store().Set(kDovesOnBothFields, 0);
  Show(SEASON::NONE);
  EXPECT_THAT(texts(), season1);
  EXPECT_EQ(store().Get(kDovesOnBothFields), 10);
}

TEST_F(Counters, TheIncomeLineComesWithTheFifteenthDove) {
  // Two doves of number 14 merge into the fifteenth, so this stops one short of it.
  PrepareDiscoveredUpTo(14);
  EnterField();
  EXPECT_FALSE(Sees("Feathers per second"));
  Merge(AddDove(14), AddDove(14));
  EXPECT_TRUE(Sees("Feathers per second"));
  ComeBack();
  EXPECT_TRUE(Sees("Feathers per second"));
}

TEST_F(Counters, AShortageWarnsAndFlashesAndAnExactBalancePays) {
  store().Set(kFeathers, 100);
  store().Set(kDiamonds, 10);
  EnterField();
  EXPECT_FALSE(hub().PayFeathers(kFeathers, 101));
  EXPECT_TRUE(Sees("Not enough feathers."));
  EXPECT_EQ(hub().coinText->color, kShortfallRed);

  // A second warning outlives the first one's fade, and flashes that overlap still end on white.
  Wait(0.9);
  EXPECT_FALSE(hub().PayDiamonds(11));
  // Counting from the first warning, the second comes at 0.9 s and the third at 1.05 s. The text
  // must still show at 1.55 s and be gone at 2.05 s, a second after the last one; by 2.35 s the
  // colour must be white again.
  Wait(0.15);
  EXPECT_FALSE(hub().PayDiamonds(11));
  Wait(0.5);
  EXPECT_TRUE(Sees("Not enough diamonds."));
  Wait(0.5);
  EXPECT_FALSE(Sees("Not enough"));
  Wait(0.3);
  EXPECT_EQ(hub().diaText->color, kWhite);

  // Also shows that the refused payments took nothing, since the full 100 and 10 are still there
  // to pay.
  EXPECT_TRUE(hub().PayFeathers(kFeathers, 100));
  EXPECT_TRUE(hub().PayDiamonds(10));
  EXPECT_EQ(hub().coinText->text(), "0");
  EXPECT_EQ(hub().diaText->text(), "0");
}

TEST_F(Counters, RewardsInFlightTogetherAreEachCreditedOnce) {
  EnterField();
  {
    PendingReward first(runtime(), Currency::kGoldenFeathers, 3);
    PendingReward second(runtime(), Currency::kGoldenFeathers, 40);
    // After the move only the new owner may credit the 40. If the emptied one did so too, the
    // total would be 83.
    const PendingReward moved = std::move(second);
    first.Credit();
    first.Credit();
    // The second credit of 3 had no effect, and the 40 waits until its owner goes out of scope at
    // the end of this block.
    EXPECT_EQ(store().Get(kGoldenFeathers), 3);
  }
  EXPECT_EQ(store().Get(kGoldenFeathers), 43);
  // Coming back must not find either reward still pending and pay it again.
  ComeBack();
  EXPECT_EQ(store().Get(kGoldenFeathers), 43);
}

TEST_F(Counters, ARewardCutShortIsCreditedThoughItsCounterFailsToRefresh) {
  EnterField();
  // Makes the counter's refresh throw while the reward is being destroyed. An exception that
  // escaped a destructor would by default end the program, so it has to be contained, with the
  // amount already stored.
  bus().Basic_SetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>(
      hub(), []() -> void { throw std::logic_error("the counter is gone"); });
  { const PendingReward cutShort(runtime(), Currency::kGoldenFeathers, 5); }
  EXPECT_EQ(store().Get(kGoldenFeathers), 5);
}

using Presents = Journey;

TEST_F(Presents, TheFirstFoodAndAMissedFirstMutantComeOnce) {
  PrepareReturningPlayer();
  store().Set(kFirstFoodDue, true);
  store().Set(kMutantFound(1), false);
  // The first start gives the food and the second must not. The diamonds stay at 10 and the
  // mutants at 1 both times, so the missed mutant is not counted again either.
  for (const int food : {5, 1}) {
    LoadMainScene();
    Wait(0.1);
    EXPECT_EQ(store().Get(kFoodStock), food);
    EXPECT_EQ(store().Get(kDiamonds), 10);
    EXPECT_EQ(store().Get(kMutantsFound), 1);
    // Uses up the present, so that a stock of 1 after the next start proves that nothing was
    // added.
    store().Set(kFoodStock, 1);
    driver().Quit();
  }
}

using Sound = FieldJourney;

TEST_F(Sound, PlaysTheChosenTrackKeptInsideTheList) {
  // There are two tracks, 0 and 1. A stored -1 is raised to 0 and a stored 2 is lowered to 1.
  for (const auto& [stored, track] :
       {std::pair{1, "music_field_1"}, {-1, "music_field_0"}, {2, "music_field_1"}}) {
    store().Set(kMusicTrack, stored);
    ComeBack();
    EXPECT_EQ(audio().track, track) << stored;
  }
}

TEST_F(Sound, BothSwitchesLastThroughARestart) {
  EnterField();
  hub().SM->BGMBtn();
  hub().SM->SFXBtn();
  ComeBack();
  // Drops what was played before the restart, so the check below covers just the two calls that
  // follow.
  audio().effects.clear();
  hub().SM->Dia();
  hub().SM->Beaver(true);
  EXPECT_TRUE(audio().paused);
  EXPECT_THAT(audio().effects, IsEmpty());

  hub().SM->BGMBtn();
  hub().SM->SFXBtn();
  hub().SM->Dia();
  EXPECT_FALSE(audio().paused);
  EXPECT_EQ(audio().track, "music_field_0");
  // A single "dia" shows that the effects asked for while the switch was off were dropped and not
  // saved for later.
  EXPECT_THAT(audio().effects, ElementsAre("dia"));
}

TEST_F(Sound, TheBeaversTrackEndsWithHisTimeEvenIfTheMusicWasSwitchedOff) {
  EnterField();
  hub().SM->Beaver(true);
  EXPECT_EQ(audio().track, "music_beaver");
  // With mutant 20 found, the same call chooses the other beaver track.
  store().Set(kMutantFound(20), true);
  hub().SM->Beaver(true);
  EXPECT_EQ(audio().track, "music_beaver_new");

  // The track has to change back even while paused; otherwise switching the music on later would
  // bring back the beaver's.
  hub().SM->BGMBtn();
  hub().SM->Beaver(false);
  EXPECT_TRUE(audio().paused);
  EXPECT_EQ(audio().track, "music_field_0");
}

}  // namespace
}  // namespace featherfield
