#pragma once

#include <string>

#include "platform/services/save_key.h"

// What golden feathers buy: levels, prices and yields.

namespace featherfield {

class Localization;
class SaveStore;

inline constexpr SaveKey<int> kExchangeYieldLevel{"GOLD_DOUBLE_BUY", 0};
inline constexpr SaveKey<int> kDoveDiscountLevel{"GOLDPRICE_BUYPRICESALE", 0};
inline constexpr SaveKey<int> kChestWaitLevel{"GOLDPRICE_MIMICCOOLTIME", 0};
inline constexpr SaveKey<int> kHamsterChanceLevel{"GOLDPRICE_HAMSTERPERCENT", 0};
inline constexpr SaveKey<int> kGoldenFeathersEarned{"GPGSGOLD", 0};

enum class GoldUpgrade {
  kIncome,
  kExchangeYield,
  kDiamondDoubling,
  kDoveDiscount,
  kChestWait,
  kHamsterChance,
};
inline constexpr int kGoldUpgradeCount = 6;

struct GoldUpgradeData {
  const SaveKey<int>& key;
  int topLevel;
  bool priceRises;
  const char* titleTerm;

  // The player's, kept between 0 and the top.
  int Level(const SaveStore& store) const;
  // Of the level after that one.
  int Price(int level) const { return priceRises ? level + 1 : 1; }
};

const GoldUpgradeData& DataOf(GoldUpgrade upgrade);

// What one final dove is exchanged for.
struct ExchangeYield {
  int feathers;
  int oneMorePercent;
};

constexpr ExchangeYield YieldAt(int level) { return {level / 100 + 1, level % 100}; }

// The outcome that is certain, and the chance of one feather more.
std::string YieldText(int level, Localization& localization);
// The same of the level after that one, but only the new chance where the certain outcome stays.
std::string NextYieldText(int level, Localization& localization);

}  // namespace featherfield
