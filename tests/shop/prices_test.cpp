/*
 * Pins dove prices, the states of the lowest hatch and the markup of card texts to worked figures.
 * The cases call plain functions and need no stage or running game.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/shop_card.h"
#include "platform/widgets/rich_text.h"
#include "shop/dove_prices.h"
#include "shop/upgrade_levels.h"

namespace featherfield {
namespace {

TEST(DovePriceTest, RisesWithPurchasesAndFallsWithTheDiscount) {
  const struct {
    int dove, purchases;
    float discount;
    std::int64_t price;
  } cases[] = {{24, 0, 0, 1000},
               {24, 1, 0, 1500},
               {24, 2, 0, 2000},
               {24, 3, 0, 4000},
               {24, 5, 0, 12000},
               {25, 2, 0, 4000},
               {25, 3, 0, 9000},
               {1, -4, 0, 1000},
               {1, 0, 0.1f, 900},
               {1, 0, 0.55f, 450},
               {25, 100'000, 0, 10'000'000'000'000}};
  // Dove 25 costs 1000 times the square of the purchases: 3 give 9000, and 100,000 a sum far
  // beyond 32 bits. For dove 24 it is half the square, rounded down, from 2 on: 5 give 12 × 1000.
  // A negative count is taken as 0.
  for (const auto& c : cases) {
    EXPECT_EQ(DoveFeatherPrice(c.dove, 10, c.purchases, c.discount), c.price)
        << "dove " << c.dove << " after " << c.purchases;
  }
  // A whole percent of a round price comes off in full.
  EXPECT_EQ(DoveFeatherPrice(24, 10, 1, 0.53f), 705);
}

TEST(DovePriceTest, APriceTooLargeStaysOutOfReach) {
  constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(DoveFeatherPrice(54, 1, std::numeric_limits<int>::max(), 0), kLargest);
  // The price before the discount is about twice the largest, and the discount must not bring it
  // back into reach.
  EXPECT_EQ(DoveFeatherPrice(54, kLargest / 50, 0, kTopDoveDiscount), kLargest);
}

TEST(LowestHatchTest, KeepsSevenBelowTheFoodLevelFromLevel15On) {
  using enum LowestHatchState;
  EXPECT_EQ(LowestHatchStateOf(1, 14, 30), kLocked);
  EXPECT_EQ(LowestHatchStateOf(8, 15, 30), kBuyable);
  EXPECT_EQ(LowestHatchStateOf(13, 20, 30), kBuyable);
  // 20 − 7 = 13 is the last that can be bought.
  EXPECT_EQ(LowestHatchStateOf(14, 20, 30), kWaiting);
  EXPECT_EQ(LowestHatchStateOf(14, 20, 20), kTop);
  // Being at the top counts before the lock below 15.
  EXPECT_EQ(LowestHatchStateOf(14, 14, 20), kTop);
}

TEST(ShopTextTest, ColoursFiguresApartFromTheDescriptionAndKeepsTheWords) {
  const std::string text = ShopText("Magic", "10% -> 11%\n<size=35>Jump 2 levels</size>");
  EXPECT_EQ(WithoutMarkup(text), "Magic\n10% -> 11%\nJump 2 levels");
  const std::vector<RichCharacter> letters = ParseRichText(text);
  // Index 6 is the 1 of 10%: five letters and the line break come first.
  const RichCharacter& figure = letters.at(6);
  EXPECT_NE(figure.color, letters.back().color);
  EXPECT_EQ(figure.size, letters.back().size);
}

}  // namespace
}  // namespace featherfield
