/*
 * Follows the doves on the field through restoring, pecking, merging, leaving and wandering. The
 * tests act on the hub and its dove list, then compare the running income sums, the flock and the
 * store. Many end a run with Kill and enter again, so they see only what had been stored by then.
 * Queued random draws decide the outcome of a merge and must be queued before it.
 */
#include "field/doves/dove_move.h"
#include "field/field_manager.h"
#include "progression/progression_keys.h"
#include "progression/treasures/factory.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Doves : public FieldJourney {
 protected:
  std::vector<Vec2> Places() {
    std::vector<Vec2> places;
    for (const Handle<Node>& dove : hub().doveList) places.push_back(dove->position);
    return places;
  }
  // Each dove's level and place, in the order they are rebuilt in.
  std::vector<std::pair<std::string, Vec2>> Standing() {
    std::vector<std::pair<std::string, Vec2>> doves;
    for (const Handle<Node>& dove : hub().doveList) doves.emplace_back(dove->name, dove->position);
    // A new run rebuilds the flock level by level, while the running list is in order of arrival.
    // The sort makes the two comparable, and being stable it keeps doves of one level in their
    // order.
    std::ranges::stable_sort(doves, {}, [](const auto& dove) { return NameCut(dove.first); });
    return doves;
  }
};

TEST_F(Doves, ComeBackAtTheirStoredPlacesEachOnItsOwnField) {
  PrepareSeason2Open();
  PrepareDoves(2, 3);
  PrepareDoves(5);
  PrepareDoves(61);
  // Places are numbered from 1 across the whole flock: three doves of level 2 take 1 to 3, dove 5
  // takes 4 and dove 61 takes 5.
  store().Set(kDovePosition(1), {-5, 1.5f});
  store().Set(kDovePosition(2), {-3.5f, 1.5f});
  store().Set(kDovePosition(3), {NAN, 1});
  store().Set(kDovePosition(5), {1, 2});
  EnterField();
  // Place 3 was not a number and place 4 was never set. Both are drawn on entry and stored, so the
  // expected values are read back from the store. Place 1 lay outside the field, and its x became
  // 0 while its y was kept.
  const Vec2 drawn3 = store().Get(kDovePosition(3));
  const Vec2 drawn4 = store().Get(kDovePosition(4));
  EXPECT_THAT(Places(), ElementsAre(Vec2{0, 1.5f}, Vec2{-3.5f, 1.5f}, drawn3, drawn4, Vec2{1, 2}));
  EXPECT_NE(drawn4, Vec2{});
  EXPECT_THAT(Things("DOVE61"), IsEmpty());
  Show(SEASON::_2);
  EXPECT_EQ(Things("DOVE61").size(), 1);
  EXPECT_THAT(Things("DOVE2"), IsEmpty());

  hub().doveList.back()->position = {-2, -1};
  const std::vector<Vec2> paused = Places();
  runtime().Pause();
  driver().Kill();
  EnterField();
  EXPECT_EQ(Places(), paused);
}

// Places are stored level by level, so any dove that comes or goes moves every place above it.
TEST_F(Doves, KeepTheirPlacesThroughAKillWhateverCameOrWent) {
  PrepareSeason2Open();
  store().Set(kWanderingOn, false);
  store().Set(kFoodStock, 5);
  // The changes run one after another on the same flock, each after a new start, so every one
  // begins with what the one before left.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"bought",
       [&] {
         AddDove(2, {-2, 3});
       }},
      {"merged",
       [&] {
         random().NextInt({0, 1000}, 999);
         Merge(AddDove(4, {0, -2}), AddDove(4));
       }},
      {"removed", [&] { hub().DM->RemoveDove(*hub().doveList.front()); }},
      {"hatched",
       [&] {
         Tap("Food_ButtonUp");
         Wait(3.1);
       }},
      {"sorted",
       [&] {
         Tap("OnSortBtnClick");
         Wait(0.5);
       }},
  };
  EnterField();
  AddDove(3, {1, 1});
  AddDove(5, {2, 2});
  AddDove(61, {-1, 1});
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    // As if each had walked a little since it was last put down.
    for (const Handle<Node>& dove : hub().doveList) dove->position.x += 0.25f;
    make();
    // Taken after the change, with one frame before the kill: the places must be stored by the
    // change itself, as neither a pause nor a quit comes to save them.
    const std::vector<std::pair<std::string, Vec2>> before = Standing();
    driver().Frame();
    driver().Kill();
    EnterField();
    EXPECT_EQ(Standing(), before);
  }
}

TEST_F(Doves, DamagedCountsAndPacesStillGiveAPlayableField) {
  store().Set(kDovesOnField(1), -3);
  store().Set(kDovesOnField(2), INT32_MAX);
  store().Set(kHighestDove, INT32_MAX);
  store().Set(kPeckSeconds, NAN);
  EnterField();
  EXPECT_EQ(store().Get(kDovesOnField(1)), 0);
  // The stored count is cut to the number of doves the field can hold, and the corrected figure is
  // written back.
  EXPECT_EQ(store().Get(kDovesOnField(2)), hub().doveCount);
  Wait(3.1);
  // A peck interval that is not a number falls back to the usual rest, so each dove has pecked
  // once after 3.1 seconds.
  EXPECT_EQ(store().Get(kFeathers), hub().doveCount * FeathersOf(2));
}

TEST_F(Doves, PeckAfterAFullRestOnEitherFieldAndAnAdvertDoublesOnlyItsOwnSeason) {
  PrepareSeason2Open();
  store().Set(kFeatherTextsOn, false);
  store().Set(LevelKey(SEASON2_ITEMS::MOREFEATHER), 1);
  EnterField();
  AddDove(12);
  AddDove(70);
  const std::int64_t feathers = FeathersOf(12);
  // Level 1 of this item adds a tenth, and to silver feathers only.
  const std::int64_t silver = FeathersOf(70) + FeathersOf(70) / 10;
  Wait(2.9);
  EXPECT_EQ(store().Get(kFeathers), 0);
  Wait(0.2);
  EXPECT_EQ(store().Get(kFeathers), feathers);
  EXPECT_FALSE(Sees("+" + std::to_string(feathers)));

  store().Set(kFeatherTextsOn, true);
  hub().isAdsCoin = true;
  // This brings the play to 6.4 seconds, enough for a second peck but not a third. The first paid
  // once and the second double, hence three times the feathers; the silver, which the advert
  // leaves alone, comes to two plain pecks.
  Wait(3.3);
  EXPECT_TRUE(Sees("+" + std::to_string(2 * feathers)));
  // The running sum shows the income without the advert's doubling.
  EXPECT_EQ(hub().second, feathers);
  driver().Kill();
  EXPECT_EQ(store().Get(kFeathers), 3 * feathers);
  EXPECT_EQ(store().Get(kSilverFeathers), 2 * silver);
}

// Bonuses as the golden shop and the treasures make them: a whole percent of a round amount is a
// whole number of feathers, and none of it may be lost.
TEST_F(Doves, PercentBonusesPayTheirFullShareOfARoundAmount) {
  constexpr int kNoTreasure = -1;
  const struct {
    int dove, incomeLevel, treasure;
    std::int64_t perPeck;
  } cases[] = {
      {7, 5, kNoTreasure, 21}, {40, 10, kNoTreasure, 15'620}, {7, 0, 4, 23}, {40, 5, 4, 17'040}};
  for (const auto& c : cases) {
    store().Set(kIncomeBonusPercent, c.incomeLevel);
    // Every treasure is written, not just the owned one, so that the one from an earlier row is
    // taken away again.
    for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
      store().Set(kTreasureOwned(treasure), treasure == c.treasure);
    }
    ComeBack();
    // Doves from earlier rows are still on the field, so only the rise in the sum belongs to the
    // new one.
    const std::int64_t before = hub().second;
    AddDove(c.dove);
    EXPECT_EQ(hub().second - before, c.perPeck)
        << "dove " << c.dove << " at " << c.incomeLevel << " %, treasure " << c.treasure;
  }
}

TEST_F(Doves, AnAbilityFoundInPlayCountsOnTheIncomeAtOnce) {
  PrepareSeason2Open();
  PrepareDoves(7);
  PrepareDoves(kFirstSeason2Dove);
  EnterField();
  hub().abilities->AbilitySwitch(9);  // Five feathers more a peck.
  EXPECT_EQ(hub().second, FeathersOf(7) + 5);
  hub().abilities->AbilitySwitch(kFirstSeason2Dove);  // Two silver feathers more a peck.
  EXPECT_EQ(hub().SilverCoin_second, FeathersOf(kFirstSeason2Dove) + 2);
}

TEST_F(Doves, ALeavingDoveTakesOffTheIncomeExactlyWhatItPutOn) {
  PrepareSeason2Open();
  PrepareDiscoveredUpTo(62);
  EnterField();
  for (const auto& [number, sum] : {std::pair{5, &hub().second}, {61, &hub().SilverCoin_second}}) {
    // The two doves join with no flat bonus and leave while it is 1000. Each must take off the
    // share it joined with; taking off today's share would leave the sum 2000 short.
    hub().coinPlus = hub().SilverCoin_count = 0;
    Node& first = AddDove(number);
    Node& second = AddDove(number);
    hub().coinPlus = hub().SilverCoin_count = 1000;
    // With the mutant already found, the merge cannot bring a new ability that would change the
    // income.
    store().Set(kMutantFound(number + 1), true);
    Merge(first, second);
    EXPECT_EQ(*sum, FeathersOf(number + 1) + 1000);

    // Also when the sum has hit its ceiling in between.
    hub().coinPlus = hub().SilverCoin_count = INT64_MAX;
    AddDove(number);
    AddDove(number);
    // The shown sum stops at INT64_MAX although the shares go beyond it. Subtracting each share
    // from that stopped figure would not end at 0, so the true total has to be kept in some other
    // way.
    EXPECT_EQ(*sum, INT64_MAX);
    while (!hub().doveList.empty()) hub().DM->RemoveDove(*hub().doveList.front());
    EXPECT_EQ(*sum, 0);
  }
}

TEST_F(Doves, AMergeKeepsTheBooksAndMayFindTheMutant) {
  PrepareDiscoveredUpTo(5);
  EnterField();
  // A draw of 9 is low enough to find the mutant; the tests that want none queue 999.
  random().NextInt({0, 1000}, 9);
  Merge(AddDove(5, {1, 2}), AddDove(5));
  EXPECT_THAT(Places(), ElementsAre(Vec2{1, 2}));
  EXPECT_EQ(hub().doveCountTxt->text(), "1 / 8");
  driver().Frame();
  driver().Kill();
  EXPECT_EQ(store().Get(kDovesOnField(5)), 0);
  EXPECT_EQ(store().Get(kDovesOnField(6)), 1);
  EXPECT_TRUE(store().Get(kDoveFound(6)));
  EXPECT_TRUE(store().Get(kMutantFound(6)));
  EXPECT_EQ(store().Get(kHighestDove), 6);
}

TEST_F(Doves, OneThatIsAlreadyLeavingCannotBeMergedAgain) {
  PrepareDiscoveredUpTo(6);
  EnterField();
  Node& first = AddDove(5);
  Node& second = AddDove(5);
  Node& third = AddDove(5);
  Merge(first, second);
  // The second dove is already leaving, so this merge does nothing, and neither does merging a
  // dove with itself. The third dove therefore stays beside the new 6.
  Merge(third, second);
  Merge(third, third);
  EXPECT_THAT(Flock(), ElementsAre(5, 6));
}

TEST_F(Doves, AFireJumpAndADoubleUpSkipALevelButNoneGoesBeyondTheLast) {
  PrepareSeason2Open();
  store().Set(kFireJumpOn, true);
  EnterField();
  // This draw sets off the fire jump, so two doves of 5 make a 7 instead of a 6.
  random().NextInt({1, 101}, 9);
  Merge(AddDove(5), AddDove(5));

  const int last = tables().LastDoveNumber();
  hub().Season2DoubleUpChance = 20;
  for (const auto& [number, draw] : {std::pair{61, 19}, {70, 20}, {last - 1, 0}}) {
    // Each merge takes two draws from the same range, and the order matters: the first is for the
    // mutant, the second is held against the chance of 20. So 19 skips a level (61 to 63) and 20
    // does not (70 to 71). A draw of 0 would skip too, but the result stops at the last dove.
    random().NextInt({0, 1000}, 999);
    random().NextInt({0, 1000}, draw);
    Merge(AddDove(number), AddDove(number));
  }
  EXPECT_THAT(Flock(), ElementsAre(7, 63, 71, last));
}

TEST_F(Doves, TheFirstFinalDoveBeginsTheSeason2Tutorial) {
  PrepareDiscoveredUpTo(59);
  store().Set(kTutorialStep, 8);
  EnterField();
  Merge(AddDove(59), AddDove(59));
  EXPECT_TRUE(store().Get(kDoveFound(60)));
  EXPECT_EQ(store().Get(kTutorialStep), 10);
}

TEST_F(Doves, WanderOnlyWhenAllowedAndAlwaysWalkBackIntoTheField) {
  store().Set(kWanderingOn, false);
  EnterField();
  const Node& dove = AddDove(1, {9, -9});
  // Wandering is off, yet a dove outside the field still walks to the nearest corner and then
  // stays exactly there.
  Wait(16);
  const Vec2 corner{data().pos.x, data().posMin.y};
  EXPECT_EQ(dove.position, corner);
  store().Set(kWanderingOn, true);
  WaitUntil([&] { return dove.position != corner; }, 8);
}

TEST_F(Doves, OneMadeForAMiniGameNeitherCountsNorEarns) {
  EnterField();
  // The argument is an index from zero, so 6 makes DOVE7. Four seconds are longer than a rest, so
  // a dove that earned would have pecked by then.
  EXPECT_EQ(bus().Basic_GetEvent<DOVE_MANAGER___BASIC__MINI_GAME_DOVE>(6, Vec2{})->name, "DOVE7");
  Wait(4);
  EXPECT_THAT(Flock(), IsEmpty());
  EXPECT_EQ(store().Get(kFeathers), 0);
}

TEST_F(Doves, AnUnknownBackgroundNameLeavesAPaintedField) {
  EnterField();
  // The order of the rows counts, as all use one running field. The unmatched bg999 still shows
  // bg2, while xy7 brings up stage1.
  for (const auto& [stored, shown] :
       {std::pair{"bg2", "bg2"}, {"bg999", "bg2"}, {"xy7", "stage1"}, {"", "stage1"}}) {
    store().Set(kSeason2Background, stored);
    bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
    EXPECT_EQ(runtime().Instance<FieldManager>()->FieldOf(SEASON::_2).background->picture,
              std::string("backgrounds/") + shown);
  }
}

}  // namespace
}  // namespace featherfield
