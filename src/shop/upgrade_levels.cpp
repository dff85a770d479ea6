/*
 * Builds the level lists of the season-1 upgrades and decides whether the lowest hatched dove can
 * be raised. ItemLevels picks a builder by item: even steps over a price array, a copy of a
 * resource table, or the feeder's own list. Nothing is kept between calls, so each one builds its
 * list anew.
 */
#include "shop/upgrade_levels.h"

#include <span>

#include "core/tables/resources_manager.h"
#include "field/food/food_auto.h"

namespace featherfield {
namespace {

constexpr std::int64_t priceEatSpeed[] = {
    100,   300,    480,    936,    1699,   3162,    5833,    10795,   19954,   36899,
    68225, 126150, 233250, 431280, 797437, 1474462, 2726280, 5040892, 9320607, 17233799};
constexpr std::int64_t priceFoodTime[] = {
    100,    300,     400,     700,     1100,    1900,     3000,    4900,   7900,
    12800,  20700,   33500,   54200,   87700,   141900,   229600,  371500, 601100,
    972600, 1573700, 2546300, 4120000, 6666300, 10786300, 17452600};
constexpr std::int64_t priceFoodMaxCount[] = {500,      1200,     2380,      5012,      10348,
                                              21505,    44595,    92540,     191990,    398344,
                                              826469,   1714739,  3557692,   7381404,   15314735,
                                              31774595, 65925062, 136779520, 283786416, 588792312};

// Counted in whole tenths, so that each effect is the float nearest its decimal value.
std::vector<ItemLevel> EvenSteps(std::span<const std::int64_t> prices, int tenths, int stepTenths) {
  // Level 0 is not bought, so the list is one longer than the prices.
  std::vector<ItemLevel> levels{{0, static_cast<float>(tenths) / 10}};
  for (const std::int64_t price : prices) {
    tenths += stepTenths;
    levels.push_back({price, static_cast<float>(tenths) / 10});
  }
  return levels;
}

std::vector<ItemLevel> FromTable(const std::vector<UpgradeLevel>& rows) {
  std::vector<ItemLevel> levels;
  levels.reserve(rows.size());
  for (const UpgradeLevel& row : rows)
    levels.push_back({row.price, static_cast<float>(row.effect)});
  return levels;
}

std::vector<ItemLevel> FeederLevels() {
  constexpr int kFirstPrice = 50;  // Diamonds.
  constexpr int kPriceStep = 10;
  std::vector<ItemLevel> levels{{0, arrFoodAuto[0]}};
  // The size of the list is the index of the level to add: levels 1, 2 and 3 cost 50, 60 and 70,
  // until arrFoodAuto is used up.
  for (int price = kFirstPrice; levels.size() < arrFoodAuto.size(); price += kPriceStep) {
    levels.push_back({price, arrFoodAuto[levels.size()]});
  }
  return levels;
}

}  // namespace

std::vector<ItemLevel> ItemLevels(ItemName item, const ResourcesManager& tables) {
  switch (item) {
    case ItemName::doveMaxCount: return FromTable(tables.CapacityLevels());
    // From 3.0 down by 0.1 a level, to 1.0 after the 20 prices.
    case ItemName::eatSpeed: return EvenSteps(priceEatSpeed, 30, -1);
    case ItemName::foodUpgrade: return FromTable(tables.FoodLevels());
    case ItemName::foodMaxCount: return EvenSteps(priceFoodMaxCount, 50, 10);
    // From 7.0 down by 0.2 a level, to 2.0 after the 25 prices.
    case ItemName::foodTime: return EvenSteps(priceFoodTime, 70, -2);
    case ItemName::foodAuto: return FeederLevels();
  }
  return {};
}

LowestHatchState LowestHatchStateOf(int lowestHatch, int foodLevel, int topFoodLevel) {
  constexpr int kLeastGap = 7;
  constexpr int kFirstFoodLevel = 15;
  // The top is tested first, so it wins whatever the food level is. With a top food level of 30, a
  // lowest hatch of 24 leaves a gap of 6 and gives kTop. With a lowest hatch of 10, food level 14
  // gives kLocked, 16 kWaiting and 17 kBuyable.
  if (topFoodLevel - lowestHatch < kLeastGap) return LowestHatchState::kTop;
  if (foodLevel < kFirstFoodLevel) return LowestHatchState::kLocked;
  return foodLevel - lowestHatch >= kLeastGap ? LowestHatchState::kBuyable
                                              : LowestHatchState::kWaiting;
}

}  // namespace featherfield
