/*
 * Follows the four hired creatures of the field, the cupid, the chest, the beaver and the hamster,
 * from the card that sells them to the work they do. Levels and counted seconds live in the save,
 * so a test can make a creature due before the field is entered. Chances are decided by scripted
 * draws, and restarts in the middle of an action check that nothing is lost or paid twice.
 */
#include <algorithm>

#include "field/creatures/creature_shop.h"
#include "field/creatures/cupid_rabbit.h"
#include "field/creatures/dj_beaver.h"
#include "field/creatures/hamster_magician.h"
#include "field/creatures/mimic_chest.h"
#include "field/doves/pair_merger.h"
#include "field/field_manager.h"
#include "support/journey.h"

namespace featherfield {
namespace {

// The upper end is left out, so a draw is a percentage from 1 to 100.
constexpr ScriptedRandom::Range<int> kPercentDraw{1, 101};
constexpr int kLongAgo = 100'000;  // Seconds counted: more than any cool-down.

class Creatures : public Journey {
 protected:
  Creatures() { PrepareReturningPlayer(); }

  template <typename T>
  T& The() {
    return *runtime().Instance<T>();
  }
  int Doves(int level) { return store().Get(kDovesOnField(level)); }
  void ShowField(SEASON season) {
    bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(season);
  }
  void OpenCards() {
    Tap("ItemActivePanel");
    Tap("Panel_Change:1");
  }
  void Buy(std::string_view action) {
    // Some cards lie out of view, so the list is scrolled to the button before the tap.
    ScrollTo(action);
    Tap(action);
  }
  // Hired, and due at the first tick.
  void PrepareDue(const SaveKey<int>& level, const SaveKey<int>& seconds) {
    store().Set(level, 1);
    store().Set(seconds, kLongAgo);
  }
};

TEST_F(Creatures, AreHiredFromTheirCardsAndStayHired) {
  // The four prices add up to 150, which the purchases below use up to the last diamond.
  store().Set(kDiamonds, 30 + 20 + 40 + 60);
  EnterField();
  const std::array<FieldCreature*, 4> all{&The<CupidRabbit>(), &The<MimicChest>(), &The<DjBeaver>(),
                                          &The<HamsterMagician>()};
  const auto isShown = [](const FieldCreature* c) { return c->animator->IsRunning(); };
  EXPECT_TRUE(std::ranges::none_of(all, isShown));

  OpenCards();
  for (const char* action : {"Cupid", "Mimic", "Beaver", "Magic"}) Buy(action);
  EXPECT_EQ(store().Get(kDiamonds), 0);
  EXPECT_TRUE(std::ranges::all_of(all, isShown));
  EXPECT_TRUE(Sees("5% -> 6%"));
  EXPECT_TRUE(store().Get(kFireJumpOn));
  EXPECT_EQ(store().Get(kFireJumpPercent), 5);
  ExpectAllTextsFit();

  Buy("Magic");
  EXPECT_EQ(store().Get(kHamsterLevel), 1) << "without the diamonds";
  Wait(3);
  for (const auto& key : {kCupidSeconds, kMimicSeconds, kBeaverSeconds}) {
    EXPECT_GT(store().Get(key), 0);
  }

  const int counted = store().Get(kMimicSeconds);
  Restart();
  EnterField();
  WaitUntil([&] { return store().Get(kMimicSeconds) == counted + 3; }, 3.1);
  // At level 1 the chest needs 120 seconds, so 6 counted seconds fill a twentieth of the gauge.
  // The count goes on from the saved value and not from zero.
  EXPECT_FLOAT_EQ(The<MimicChest>().gauge->fillAmount, static_cast<float>(counted + 3) / 120);
  EXPECT_TRUE(isShown(&The<HamsterMagician>()));
}

TEST_F(Creatures, ALevelBeyondTheTableFallsToOneBelowTheTopAndTheTopSellsNothing) {
  // The top level is 20. A 99 falls to 19, so one step is left to buy, and the -3 is treated as
  // not hired, so the first purchase leads to level 1.
  store().Set(kCupidLevel, 99);
  store().Set(kMimicLevel, -3);
  store().Set(kDiamonds, 1000);
  EnterField();
  EXPECT_EQ(store().Get(kCupidLevel), 19);
  OpenCards();
  EXPECT_TRUE(Sees("[Evolved] Cupid's Arrow\n12s -> 11s"));
  Buy("Mimic");
  EXPECT_EQ(store().Get(kMimicLevel), 1);

  Buy("Cupid");
  EXPECT_FALSE(CanTap("Cupid"));
  // Calls the purchase directly, past the missing button, to show that the top level itself
  // refuses to sell.
  The<CreatureShop>().Cupid();
  EXPECT_EQ(store().Get(kCupidLevel), 20);
  EXPECT_EQ(store().Get(kDiamonds), 1000 - 20 - 220);
}

TEST_F(Creatures, CupidWaitsForTheMergeSwitchAndThenMergesTheLowestPair) {
  PrepareDue(kCupidLevel, kCupidSeconds);
  store().Set(kMergingOn, false);
  // A single dove 1 has no partner, so the lowest pair is made of doves 2. One of the three is
  // left over, and the doves 5 stay untouched.
  PrepareDoves(1);
  PrepareDoves(2, 3);
  PrepareDoves(5, 2);
  EnterField();
  Wait(3);
  EXPECT_EQ(Doves(2), 3);

  hub().isPlusOnOff = true;
  WaitUntil([&] { return Doves(3) == 1; }, 2.5);
  EXPECT_EQ(Doves(2), 1);
  EXPECT_EQ(Doves(5), 2);
  EXPECT_EQ(The<CupidRabbit>().animator->CurrentClip(), "work");
}

TEST_F(Creatures, CupidLosesHisTurnToTheCloudPanel) {
  PrepareDoves(1, 2);
  store().Set(kCupidLevel, 1);
  EnterField();
  The<CupidRabbit>().FBPanel = runtime().root().AddChild("Shown");
  store().Set(kCupidSeconds, kLongAgo);
  Wait(3);
  EXPECT_EQ(Doves(1), 2);
  // The count has started again, so the turn is dropped and not saved up until the panel closes.
  EXPECT_LT(store().Get(kCupidSeconds), 5);
}

TEST_F(Creatures, TheDoubleTakesASecondPairAndNoDoveIsTakenTwice) {
  PrepareDoves(3, 5);
  PrepareDoves(MAX_DOVE_COUNT, 2);
  PrepareDoves(kFirstSeason2Dove, 2);
  EnterField();
  hub().cupidDoublePercent = 50;
  // A draw of 49 is within 50 percent, so one call takes two pairs. Of five doves 3 four are in
  // flight and one remains, which makes two doves 4.
  random().NextInt(kPercentDraw, 49);
  EXPECT_TRUE(The<PairMerger>().MergeLowestPair(1));
  EXPECT_FALSE(The<PairMerger>().MergeLowestPair(1)) << "one dove 3, and doves that never pair";
  Wait(1.1);
  EXPECT_EQ(Doves(3), 1);
  EXPECT_EQ(Doves(4), 2);
}

TEST_F(Creatures, DovesInFlightStayListedAndSurviveAQuit) {
  PrepareDoves(4, 2);
  EnterField();
  ASSERT_TRUE(The<PairMerger>().MergeLowestPair(1));
  Wait(0.5);
  // The pair leaves the list only when the merge is finished. A quit halfway therefore saves two
  // doves 4 instead of losing them.
  EXPECT_EQ(hub().doveList.size(), 2u);
  Restart();
  EnterField();
  EXPECT_EQ(Things("DOVE4").size(), 2u);
}

TEST_F(Creatures, TheChestPaysItsBonusesAndCountsAgain) {
  PrepareDue(kMimicLevel, kMimicSeconds);
  store().Set(kMutantFound(7), true);
  store().Set(kDiamondDoublingPercent, 30);
  EnterField();
  WaitUntil([&] { return store().Get(kMimicOpening); });
  hub().mimicPercent = 10;
  // The draws are used in the order they are scripted, and each sits exactly on its percentage, 10
  // on 10 and 30 on 30. A plain chest pays 2, this one 8.
  random().NextInt(kPercentDraw, 10);
  random().NextInt(kPercentDraw, 30);
  WaitUntil([&] { return store().Get(kDiamonds) > 0; });
  EXPECT_EQ(store().Get(kDiamonds), 8);
  Wait(2);
  // The two seconds of the wait are all that is counted, so the cool-down begins anew with the
  // payment.
  EXPECT_EQ(store().Get(kMimicSeconds), 2);
  EXPECT_EQ(The<MimicChest>().animator->CurrentClip(), "idle");
}

TEST_F(Creatures, TheChestPaysOnceThoughTheGameQuitsWhileItOpensAndWhileTheDiamondFlies) {
  PrepareDue(kMimicLevel, kMimicSeconds);
  EnterField();
  WaitUntil([&] { return store().Get(kMimicOpening); });
  // The first quit comes while the chest is opening, and the opening is completed after the
  // return. The second comes with the payment on record but not yet in the balance, which must end
  // at 2 and not 4.
  Restart();
  EnterField();
  WaitUntil([&] { return !store().Get(kMimicOpening); }, 1.1);
  ASSERT_EQ(store().Get(kDiamonds), 0);
  EXPECT_EQ(store().Get(kPendingReward(kDiamonds.name)), 2) << "on record in case of a crash";

  Restart();
  EnterField();
  Wait(3);
  EXPECT_EQ(store().Get(kDiamonds), 2);
}

TEST_F(Creatures, BeaverTimeIsAnnouncedQuickensThePecksAndEnds) {
  PrepareDue(kBeaverLevel, kBeaverSeconds);
  store().Set(kPeckSeconds, 2.5f);
  EnterField();
  WaitUntil([&] { return Sees("Beaver Time!"); });
  EXPECT_FALSE(hub().beaverHamster);
  const std::string usualTrack = audio().track;

  Wait(2.1);
  EXPECT_FALSE(Sees("Beaver Time!"));
  EXPECT_TRUE(hub().beaverHamster);
  // The two parts of the pecking time are checked as a sum during the dance, and one by one after
  // it, when the saved 2.5 seconds must be back.
  EXPECT_FLOAT_EQ(hub().eatSpeed + hub().eatSpeed2, 0.2f);
  EXPECT_NE(audio().track, usualTrack);

  Wait(5);
  EXPECT_FALSE(hub().beaverHamster);
  EXPECT_FLOAT_EQ(hub().eatSpeed, 2.5f);
  EXPECT_FLOAT_EQ(hub().eatSpeed2, 0.3f);
  EXPECT_EQ(audio().track, usualTrack);
}

TEST_F(Creatures, TheBeaversTrackEndsForAPlayerWhoCameOverInMidDance) {
  store().Set(kBeaverLevel, 1);
  EnterField();
  const std::string usualTrack = audio().track;
  ShowField(SEASON::_2);
  store().Set(kBeaverSeconds, kLongAgo);
  WaitUntil([&] { return hub().beaverHamster; });
  // The dance has begun on the field that is not shown, so the music must not change until the
  // player comes over. It must still end with the dance.
  EXPECT_EQ(audio().track, usualTrack);

  The<FieldManager>().Basic_ActiveField_WithAnimation("_1");
  EXPECT_NE(audio().track, usualTrack);
  WaitUntil([&] { return !hub().beaverHamster; });
  EXPECT_EQ(audio().track, usualTrack);
}

}  // namespace
}  // namespace featherfield
