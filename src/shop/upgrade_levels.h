#pragma once

#include <cstdint>
#include <vector>

#include "core/save_keys.h"

// The levels of the season-1 upgrades: what each costs and what it gives.

namespace featherfield {

class ResourcesManager;

enum class ItemName { doveMaxCount, eatSpeed, foodUpgrade, foodMaxCount, foodTime, foodAuto };
inline constexpr int kItemCount = static_cast<int>(ItemName::foodAuto) + 1;

// Purchases made so far.
inline constexpr SaveKey<int> kPeckLevel{"eatSpeedPRICE", 0};
inline constexpr SaveKey<int> kFoodUpgradeLevel{"foodUpgradePRICE", 0};
inline constexpr SaveKey<int> kFoodCapLevel{"foodMaxCountPRICE", 0};
inline constexpr SaveKey<int> kFoodTimeLevel{"foodTimePRICE", 0};

struct ItemLevel {
  std::int64_t price;  // To reach this level. Level 0 is free.
  float effect;        // A count or seconds.
};

std::vector<ItemLevel> ItemLevels(ItemName item, const ResourcesManager& tables);

// Whether the lowest dove that food hatches can be raised, and if not, why.
enum class LowestHatchState { kTop, kLocked, kBuyable, kWaiting };
LowestHatchState LowestHatchStateOf(int lowestHatch, int foodLevel, int topFoodLevel);

}  // namespace featherfield
