/*
 * Prices a dove in pecks by the purchases so far, turns the pecks into feathers, and takes the
 * discount off last.
 */
#include "shop/dove_prices.h"

#include <cmath>

#include "core/numbers/saturating.h"

namespace featherfield {
namespace {

constexpr int kLastGentlyPricedDove = 24;

// For 0 to 3 purchases, dove 24 costs 100, 150, 200 and 400 pecks, and dove 25 costs 100, 150, 400
// and 900. The halved square rounds down, 9 / 2 being 4.
std::int64_t PriceInPecks(int doveNumber, std::int64_t purchases) {
  constexpr std::int64_t kFirst = 100;
  constexpr std::int64_t kSecond = 150;
  if (purchases <= 0) return kFirst;
  if (purchases == 1) return kSecond;
  const std::int64_t square = purchases * purchases;
  return SaturatingMul(doveNumber <= kLastGentlyPricedDove ? square / 2 : square, kFirst);
}

}  // namespace

// At 2 feathers a peck the first purchase costs 200, or 90 at a discount of 0.55.
std::int64_t DoveFeatherPrice(int doveNumber, std::int64_t feathersPerPeck, int purchases,
                              float discount) {
  const std::int64_t price = SaturatingMul(feathersPerPeck, PriceInPecks(doveNumber, purchases));
  if (price == Extreme<std::int64_t>(false)) return price;
  // Every discount is a whole percent, and is taken off in whole feathers.
  return SaturatingSub(price, PercentOf(price, std::lround(discount * 100)));
}

}  // namespace featherfield
