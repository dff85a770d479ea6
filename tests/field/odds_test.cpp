/*
 * Checks the chances of hatching, jumping, mutating and egg prizes, and the sums paid per peck.
 * The draws are scripted: each test states the range that the game must ask for and the value it
 * gets. That pins the number and order of the draws as well as the result. Tests usually try the
 * last winning draw and the first losing one, so a chance that is off by one fails.
 */
#include "field/doves/dove_odds.h"
#include "field/doves/income.h"
#include "field/egg/egg_odds.h"
#include "support/fakes.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

// Both ends are included.
struct Draw {
  int lowest;
  int highest;
  int value;
};

// Insists on exactly these draws, from exactly these ranges, in this order.
class ExactDraws final : public Random {
 public:
  explicit ExactDraws(std::vector<Draw> draws) : draws_(std::move(draws)) {}
  // Fails when the game made fewer draws than the script holds. An extra draw throws from the
  // bounds check in the method below.
  ~ExactDraws() override { EXPECT_EQ(made_, draws_.size()); }

  int Int(int low, int high) override {
    const Draw draw = draws_.at(made_++);
    // The caller's upper end is exclusive and the script's is inclusive, hence the subtraction.
    EXPECT_EQ(std::pair(low, high - 1), std::pair(draw.lowest, draw.highest));
    return draw.value;
  }
  float Float(float, float) override { throw std::logic_error("odds are whole numbers"); }

 private:
  std::vector<Draw> draws_;
  std::size_t made_ = 0;
};

class Odds : public testing::Test {
 protected:
  static constexpr int kTopFood = 56;

  // Builds a new script for each call, and its destructor checks on return that every draw was
  // used. An empty script states that nothing may be drawn.
  int Hatched(std::vector<Draw> draws) {
    ExactDraws random(std::move(draws));
    return DrawHatchedLevel(store, kTopFood, modifiers, random);
  }
  int Jump(int level, std::vector<Draw> draws) {
    ExactDraws random(std::move(draws));
    return DrawFireJump(level, store, modifiers, isBeaverTime, random);
  }
  // The draw runs from 1 to 100, so the last winning draw is the chance in percent. A jump goes
  // two levels up, from 5 to 7, and 0 means no jump.
  void ExpectJumpUpTo(int lastDraw) {
    EXPECT_EQ(Jump(5, {{1, 100, lastDraw}}), 7) << lastDraw;
    EXPECT_EQ(Jump(5, {{1, 100, lastDraw + 1}}), 0) << lastDraw;
  }
  // The draw runs from 0 to 999, so a last winning draw of 9 means ten in a thousand.
  void ExpectMutantUpTo(int level, int lastDraw) {
    ExactDraws random({{0, 999, lastDraw}, {0, 999, lastDraw + 1}});
    EXPECT_TRUE(DrawMutant(level, modifiers, random)) << lastDraw;
    EXPECT_FALSE(DrawMutant(level, modifiers, random)) << lastDraw;
  }

  FakeSaveFile file;
  SaveStore store{file};
  Modifiers modifiers;
  bool isBeaverTime = false;
};

TEST_F(Odds, FoodHatchesBetweenItsLevelsAndTheBonusNeverPassesTheTop) {
  store.Set(kFoodLevel, 5);
  store.Set(kLowestHatch, 3);
  store.Set(kFoodLook, 1);
  EXPECT_EQ(Hatched({{3, 5, 3}}), 3);
  store.Set(kLowestHatchOn, false);
  EXPECT_EQ(Hatched({{1, 5, 5}}), 5);

  // The bonus here is two levels. From 3 it reaches 5, the food's level, if the second draw is 1.
  // From 4 it would pass 5, so no second draw is made at all.
  modifiers.foodPercent = 2;
  EXPECT_EQ(Hatched({{1, 5, 3}, {0, 1, 1}}), 5);
  EXPECT_EQ(Hatched({{1, 5, 3}, {0, 1, 0}}), 3);
  EXPECT_EQ(Hatched({{1, 5, 4}}), 4);
}

TEST_F(Odds, StoredFoodLevelsAreKeptInsideTheirTable) {
  for (const auto& [stored, kept] : {std::pair{INT32_MAX, kTopFood}, {0, 1}, {INT32_MIN, 1}}) {
    for (const auto& key : {kFoodLevel, kLowestHatch, kFoodLook}) store.Set(key, stored);
    // Lowest and highest level are both brought to the same end of the table, so the draw has a
    // single possible value.
    EXPECT_EQ(Hatched({{kept, kept, kept}}), kept);
    EXPECT_EQ(FoodLook(store, kTopFood), kept);
  }
}

TEST_F(Odds, AFireJumpNeedsTheHamsterAndADiscoveredTarget) {
  store.Set(kDoveFound(7), true);
  // Dove 7 is discovered but jumps are off. Once they are on, a jump from 6 still fails because 8
  // is not discovered. Neither case may draw.
  EXPECT_EQ(Jump(5, {}), 0);
  store.Set(kFireJumpOn, true);
  EXPECT_EQ(Jump(6, {}), 0);
  ExpectJumpUpTo(9);

  // The modifier raises 9 percent to 16, but does nothing in beaver time until mutant 29 is found.
  // That mutant brings beaver time to 21 and leaves the ordinary chance at 16.
  modifiers.hamsterPercent = 7;
  ExpectJumpUpTo(16);
  isBeaverTime = true;
  ExpectJumpUpTo(9);
  store.Set(kMutantFound(29), true);
  ExpectJumpUpTo(21);
  isBeaverTime = false;
  ExpectJumpUpTo(16);
}

TEST_F(Odds, Mutant57LengthensOneJumpInFiveButNonePassesTheFinalDove) {
  store.Set(kFireJumpOn, true);
  store.Set(kMutantFound(57), true);
  for (const int dove : {7, 59, 60, 61, 63}) store.Set(kDoveFound(dove), true);
  // A draw below 20 adds a level, so 57 reaches 60 instead of 59. From 5 the longer jump leads to
  // 8, which is not discovered, and it does not fall back to 7.
  EXPECT_EQ(Jump(57, {{0, 99, 19}, {1, 100, 1}}), 60);
  EXPECT_EQ(Jump(57, {{0, 99, 20}, {1, 100, 1}}), 59);
  EXPECT_EQ(Jump(5, {{0, 99, 19}}), 0);
  // A longer jump from 58 would end at 61, so the lengthening draw is left out. From 59 and 61
  // even the plain jump is ruled out without a draw, although the targets are discovered.
  EXPECT_EQ(Jump(58, {{1, 100, 1}}), 60);
  EXPECT_EQ(Jump(59, {}), 0);
  EXPECT_EQ(Jump(61, {}), 0);
}

TEST_F(Odds, EachSeasonHasItsOwnMutantChance) {
  ExpectMutantUpTo(60, 9);
  ExpectMutantUpTo(62, 19);
  // Each point is worth two in a thousand. The 8 gives sixteen winning draws, 0 to 15. For the
  // second season, 24 more points raise twenty winning draws to 68.
  modifiers.mutantPercent = 8;
  modifiers.Season2Dove_mutantPer_AddUpgrade = 4;
  modifiers.Season2Dove_mutantPer_AddMutant = 20;
  ExpectMutantUpTo(60, 15);
  ExpectMutantUpTo(62, 67);
}

TEST(Income, BonusesAreTruncatedAndSaturate) {
  // 10 with 5 percent is 10.5 and pays 10. Next, the flat bonus comes first and the percentages
  // are added together: (6 + 2) * 1.75 = 14.
  EXPECT_EQ(FeathersPerPeck(10, {.secondPercent = 5}), 10);
  EXPECT_EQ(FeathersPerPeck(6, {.coinPlus = 2, .secondPercent = 25, .factoryPercent = 50}), 14);
  EXPECT_EQ(FeathersPerPeck(INT64_MAX, {.coinPlus = 1, .secondPercent = 200}), INT64_MAX);
  // The largest value is odd, so halving and doubling it loses 1. The exact result shows that
  // large sums are not rounded on the way.
  EXPECT_EQ(FeathersPerPeck(INT64_MAX / 2, {.secondPercent = 100}), INT64_MAX - 1);
  // Silver adds its flat bonus after the percentage: 7 * 1.5 is cut to 10, and 3 more make 13.
  EXPECT_EQ(SilverPerPeck(7, 50, {.SilverCoin_count = 3}), 13);
  EXPECT_EQ(SilverPerPeck(INT64_MAX / 4, 300, {}), INT64_MAX - 3);
}

class EggOdds : public FieldJourney {
 protected:
  using Prize = std::tuple<Currency, std::int64_t, bool>;
  static Prize Paid(Currency currency, std::int64_t amount) { return {currency, amount, false}; }
  static Prize Offered(Currency currency, std::int64_t amount) { return {currency, amount, true}; }

  // Up to 29 the egg offers its prize for an advert, and from 30 it pays at once.
  static constexpr Draw kOffer{0, 100, 29};
  static constexpr Draw kAtOnce{0, 100, 30};
  static constexpr Draw kFeatherSide{0, 1, 0};
  static constexpr Draw kDiamondSide{0, 1, 1};

  Prize Drawn(std::vector<Draw> draws, bool canOffer = true) {
    ExactDraws exact(std::move(draws));
    const EggPrize prize = DrawEggPrize(canOffer, hub(), tables(), store(), exact);
    return {prize.currency, prize.amount, prize.forAdvert};
  }
};

TEST_F(EggOdds, FeathersGoByTheBestDove) {
  constexpr Currency feathers = Currency::kFeathers;
  EnterField();
  // What is paid at once is a tenth, cut to 11, and the offer is the full 119. The best dove
  // counts as at least 1, and for the payment at once as at most 60. When no offer is allowed, the
  // draw is still made but pays at once.
  hub().eggCoin = 119;
  for (const auto& [best, paidAs, offeredAs] : {std::tuple{0, 1, 1}, {12, 12, 12}, {70, 60, 70}}) {
    hub().nowDoveCount = best;
    EXPECT_EQ(Drawn({kAtOnce, kFeatherSide}), Paid(feathers, 11 * FeathersOf(paidAs)));
    EXPECT_EQ(Drawn({kOffer, kFeatherSide}), Offered(feathers, 119 * FeathersOf(offeredAs)));
    EXPECT_EQ(Drawn({kOffer, kFeatherSide}, false), Paid(feathers, 11 * FeathersOf(paidAs)));
  }
}

TEST_F(EggOdds, DiamondsAreRaisedByMutantsAndByTheDoublingUpgrade) {
  constexpr Currency diamonds = Currency::kDiamonds;
  EnterField();
  EXPECT_EQ(Drawn({kAtOnce, kDiamondSide, {1, 100, 1}}), Paid(diamonds, 10));
  store().Set(kDiamondDoublingPercent, 25);
  EXPECT_EQ(Drawn({kOffer, kDiamondSide, {1, 100, 25}}), Offered(diamonds, 100));
  EXPECT_EQ(Drawn({kOffer, kDiamondSide, {1, 100, 26}}), Offered(diamonds, 50));

  hub().eggDiaPercent = 11;
  // Either mutant adds a draw before the doubling upgrade's own. At 11 percent a 10 still wins and
  // an 11 does not. Both wins together take 10 diamonds to 20 and then to 40.
  for (const int lucky : {13, 40}) {
    store().Set(kMutantFound(lucky), true);
    EXPECT_EQ(Drawn({kAtOnce, kDiamondSide, {1, 100, 10}, {1, 100, 25}}), Paid(diamonds, 40));
    EXPECT_EQ(Drawn({kAtOnce, kDiamondSide, {1, 100, 11}, {1, 100, 26}}), Paid(diamonds, 10));
    store().Set(kMutantFound(lucky), false);
  }

  // This mutant puts a draw in front of the choice of side. Up to 49 it settles on diamonds, and
  // from 50 the usual draw between the two sides follows.
  store().Set(kMutantFound(55), true);
  EXPECT_EQ(Drawn({kAtOnce, {0, 100, 49}, {1, 100, 26}}), Paid(diamonds, 10));
  EXPECT_EQ(std::get<Currency>(Drawn({kAtOnce, {0, 100, 50}, kFeatherSide})), Currency::kFeathers);
}

}  // namespace
}  // namespace featherfield
