#pragma once

#include <cstdint>

namespace featherfield {

inline constexpr float kTopDoveDiscount = 0.55f;
// The shop stays this many levels behind the best dove discovered.
inline constexpr int kDoveShopLag = 6;

// What the next dove of that number costs after `purchases` of it. A price beyond 64 bits is the
// largest there is, whatever the discount, and so is never paid.
std::int64_t DoveFeatherPrice(int doveNumber, std::int64_t feathersPerPeck, int purchases,
                              float discount);

// Doves 1 to this one are on sale.
constexpr int LastDoveOffered(int highestFound) {
  return highestFound > kDoveShopLag ? highestFound - kDoveShopLag : 1;
}

}  // namespace featherfield
