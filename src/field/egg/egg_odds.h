#pragma once

#include <cstdint>

#include "core/hub/pending_reward.h"

namespace featherfield {

class Prefs;
class Random;
class ResourcesManager;
class SaveStore;

inline constexpr int kEggAdvertDiamonds = 50;

struct EggPrize {
  Currency currency;  // Feathers or diamonds.
  std::int64_t amount;
  bool forAdvert;  // Offered for watching an advert, not paid at once.
};

// The feathers that an egg offers for an advert.
std::int64_t EggAdvertFeathers(const Prefs& hub, const ResourcesManager& tables);

// Without `canOffer` every prize is paid at once.
EggPrize DrawEggPrize(bool canOffer, const Prefs& hub, const ResourcesManager& tables,
                      const SaveStore& store, Random& random);

// The golden-feather upgrade's chance that a diamond reward is doubled.
bool DrawDiamondDoubling(const SaveStore& store, Random& random);

}  // namespace featherfield
