/*
 * Drives the second field's larva, owl and vulture through taps, waits and restarts, and checks
 * what each one pays and saves. Each creature has a level and a running time in the store; a test
 * writes these first, then enters the field, which acts on them. Rewards are read back from the
 * same store as diamonds, silver feathers or golden feathers. The last suite repeats one scenario
 * for three ways of leaving, to show that a reward under way is neither lost nor paid twice.
 */
#include <limits>

#include "core/app/data_manager.h"
#include "field/season2_creatures/npc_manager.h"
#include "support/journey.h"

namespace featherfield {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Season2Creatures : public Journey {
 protected:
  Season2Creatures() {
    PrepareReturningPlayer();
    PrepareSeason2Open();
  }

  // Bought, and at the end of any cool-down.
  void PrepareDue(const NpcKind& kind, int level = 0) {
    store().Set(kind.levelKey, level);
    // A time above zero marks a creature as hired, and 1000 seconds exceed, for example, the 475
    // that the owl needs at level 0.
    store().Set(kind.timeKey, 1000.0f);
  }
  void EnterSecondField() {
    EnterField();
    bus().Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_2);
    Wait(0.2);
  }
  void OpenShop() {
    Tap("ItemActivePanel");
    Tap("Panel_Change:1");
  }

  NPC_Manager& manager() { return *runtime().Instance<NPC_Manager>(); }
  int Diamonds() { return store().Get(kDiamonds); }
  // With one dove on the second field and the owl at level 0.
  std::int64_t OwlGift() {
    // The fraction is cut off before the multiplication: 2.9 a second gives 2 * 300 = 600, not
    // 870.
    const float perSecond = static_cast<float>(hub().SilverCoin_second) / hub().Season2_eatSpeed;
    return static_cast<std::int64_t>(perSecond) * 300;
  }
};

using Season2CreaturesThread = Season2Creatures;

TEST_F(Season2CreaturesThread, EachIsHiredByTappingAndCountsFromThenOnAlsoAfterARestart) {
  // Exactly the three prices and 7 over, so the second tap on the owl must fail and leave the 7
  // alone.
  store().Set(kDiamonds, 300 + 400 + 500 + 7);
  EnterSecondField();
  EXPECT_FALSE(manager().owl.group->activeSelf());
  OpenShop();
  ExpectAllTextsFit();
  for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) EXPECT_EQ(store().Get(kind->timeKey), 0);

  for (const char* buy : {"Season2Larva_Buy", "Season2Owl_Buy", "Season2Vulture_Buy"}) Tap(buy);
  Tap("Season2Owl_Buy");
  EXPECT_TRUE(Sees(runtime().localization().Translate("다이아가 부족합니다.")));
  EXPECT_EQ(Diamonds(), 7);
  ExpectAllTextsFit();
  Wait(2);

  Restart();
  EnterSecondField();
  for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) {
    EXPECT_EQ(store().Get(kind->levelKey), 0);
    // Two seconds pass before the restart and 0.2 after it, so the count must have been carried
    // over.
    EXPECT_GT(store().Get(kind->timeKey), 2.1f);
  }
  EXPECT_TRUE(manager().vulture.group->activeInHierarchy());
  EXPECT_FLOAT_EQ(manager().owl.gageBar->fillAmount, store().Get(kOwl.timeKey) / 475);
}

TEST_F(Season2CreaturesThread, TheTopLevelEvolvesAndSellsNothingAndBadSavesAreClamped) {
  store().Set(kDiamonds, 10'000);
  // The huge larva level must act as the top one, -7 as level 0, and the vast negative time as not
  // hired yet.
  store().Set(kLarva.levelKey, std::numeric_limits<int>::max());
  store().Set(kOwl.levelKey, -7);
  store().Set(kVulture.levelKey, 30);
  store().Set(kVulture.timeKey, -1e30f);
  EnterSecondField();
  OpenShop();
  ExpectAllTextsFit();
  EXPECT_FALSE(CanTap("Season2Larva_Buy"));
  Tap("Season2Owl_Buy");
  Tap("Season2Vulture_Buy");
  const int left = Diamonds();
  // Called directly, past the buttons, to show that the methods themselves refuse a sale at the
  // top level.
  manager().Season2Larva_Buy();
  manager().Season2Vulture_Buy();

  EXPECT_EQ(Diamonds(), left);
  EXPECT_EQ(store().Get(kOwl.levelKey), 0);
  EXPECT_EQ(store().Get(kVulture.levelKey), kNpcTopLevel);
  EXPECT_GT(store().Get(kVulture.timeKey), 0);
  EXPECT_EQ(manager().larva.animator->GetInt("level"), 1);
  EXPECT_EQ(manager().owl.animator->GetInt("level"), 0);
  EXPECT_EQ(manager().vulture.animator->GetInt("level"), 1);
  EXPECT_EQ(bus().Basic_GetEvent<NPC_MANAGER___SEASON2_OWL__GET_DATA>(32), nullptr);
  ExpectAllTextsFit();
}

TEST_F(Season2CreaturesThread, TheLarvaPaysAfterItsWalkAndItsCoolDownWaitsMeanwhile) {
  PrepareDue(kLarva);
  EnterField();
  Wait(3);
  // The time fell back when the larva set out and stays near zero until it has paid.
  EXPECT_LT(store().Get(kLarva.timeKey), 0.1f);
  EXPECT_EQ(Diamonds(), 0);
  WaitUntil([&] { return Diamonds() > 0; }, 4);
  Wait(1);
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_GT(store().Get(kLarva.timeKey), 1);
}

TEST_F(Season2CreaturesThread, ATapEndsTheWalkAndTheBundleLarvaBringsOneMore) {
  store().Set(kLarva.levelKey, 0);
  store().Set(kLarva.timeKey, 200.0f);
  EnterSecondField();
  // At 100 percent the extra larva is certain, which takes chance out of the test.
  hub().Season2Larva_plusPercent = 100;
  hub().Season2Larva_timerDiscount = 100;
  Wait(3);
  TapThing("Square");
  Wait(0.1);
  EXPECT_TRUE(Sees("+10"));
  EXPECT_THAT(Things("Square"), IsEmpty());
  Wait(1);
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_THAT(Things("BundleLarva"), SizeIs(1));
  // The bundle larva is still walking, so the cool-down goes on waiting although the first 10 are
  // paid.
  EXPECT_LT(store().Get(kLarva.timeKey), 0.1f);
  Wait(4);
  EXPECT_EQ(Diamonds(), 11);
}

TEST_F(Season2Creatures, TheOwlAsksForATapAndPaysOnceDoubledByChance) {
  PrepareDoves(70);
  PrepareDue(kOwl);
  EnterSecondField();
  hub().Basic_doublePercentage = 100;
  EXPECT_TRUE(Sees("Tap me!"));
  ASSERT_GT(OwlGift(), 0);

  const std::int64_t before = store().Get(kSilverFeathers);
  TapThing("OWL");
  // A second click must add nothing; the division below would otherwise give 4.
  manager().Season2Owl_owl->Basic_ActiveClick();
  // Whole-number division drops the doves' ordinary income, which stays below one gift in this
  // short time: 2.1 gifts count as 2.
  EXPECT_EQ((store().Get(kSilverFeathers) - before) / OwlGift(), 2);
  EXPECT_TRUE(Sees("+" + hub().StringUnit(2 * OwlGift())));
  EXPECT_EQ(store().Get(kOwl.timeKey), 0);
  Wait(1.2);
  EXPECT_GT(store().Get(kOwl.timeKey), 0);
  EXPECT_FALSE(manager().owl.rewardText->node().activeInHierarchy());
}

TEST_F(Season2Creatures, TheOwlAndTheNestBirdPayUnattended) {
  PrepareDoves(70);
  PrepareDue(kOwl);
  PrepareDue(kVulture, kNpcTopLevel);
  EnterSecondField();
  hub().Basic_plusFeatherPercentage = 100;
  WaitUntil([&] { return store().Get(kGoldenFeathers) > 0; }, 4);
  EXPECT_TRUE(Sees("+3"));
  Wait(2);
  EXPECT_EQ(store().Get(kGoldenFeathers), 3);
  EXPECT_EQ(store().Get(kSilverFeathers) / OwlGift(), 1);
  EXPECT_FALSE(manager().vulture.rewardText->node().activeInHierarchy());
}

enum class Exit { kQuit, kKill, kBackToTheLogo };

class Season2CreaturesThreadExit : public Season2Creatures,
                                   public testing::WithParamInterface<Exit> {};

TEST_P(Season2CreaturesThreadExit, RewardsOnTheirWayArriveExactlyOnce) {
  PrepareDoves(70);
  for (const NpcKind* kind : {&kLarva, &kOwl, &kVulture}) PrepareDue(*kind);
  EnterSecondField();
  Wait(1.2);
  TapThing("Square");
  Wait(0.1);
  // Nothing may have been paid yet, or the exits below would not meet any rewards under way.
  // Silver may hold some ordinary income, but less than one gift.
  ASSERT_EQ(Diamonds() + store().Get(kGoldenFeathers), 0);
  ASSERT_LT(store().Get(kSilverFeathers), OwlGift());

  switch (GetParam()) {
    case Exit::kQuit: driver().Quit(); break;
    case Exit::kKill: driver().Kill(); break;
    case Exit::kBackToTheLogo:
      // The app keeps running here, so state left in memory must not pay a second time beside the
      // saved reward.
      runtime().Instance<DataManager>()->Restart();
      Wait(0.1);
      break;
  }
  EnterField();
  // Long enough for the rest of the walk and for a duplicate payment to show.
  Wait(7);
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_EQ(store().Get(kGoldenFeathers), 1);
  EXPECT_EQ(store().Get(kSilverFeathers) / OwlGift(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Season2CreaturesThreadExit,
                         testing::Values(Exit::kQuit, Exit::kKill, Exit::kBackToTheLogo));

}  // namespace
}  // namespace featherfield
