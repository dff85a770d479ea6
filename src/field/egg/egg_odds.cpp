/*
 * Draws what an egg gives, in a fixed order: whether it is an advert offer, then the currency,
 * then the amount. Feathers scale with the player's best dove, while diamonds come in set sizes
 * that one more draw can double.
 */
#include "field/egg/egg_odds.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "core/tables/resources_manager.h"

namespace featherfield {
namespace {

constexpr int kOfferDraws = 30;  // Of 101.
constexpr int kDiamondLovingMutant = 55;
constexpr int kDiamondLovingDraws = 50;  // Of 101.
constexpr int kPlainDiamonds = 10;
constexpr int kLuckyDiamonds = 20;
constexpr int kLuckyEggMutants[] = {13, 40};
constexpr int kInstantShare = 10;  // Feathers paid at once are a tenth of an offer.

// An egg found before any dove pays as for the first.
std::int64_t FeathersOfBestDove(int best, int highest, const ResourcesManager& tables) {
  // The table counts from 0 and dove numbers from 1, so a best of 0 and a best of 1 both read
  // entry 0.
  return tables.Dove_GetDove(std::clamp(best, 1, highest) - 1).Basic_feather;
}

int DrawInstantDiamonds(const Prefs& hub, const SaveStore& store, Random& random) {
  const bool canBeLucky = std::ranges::any_of(
      kLuckyEggMutants, [&store](int dove) { return store.Get(kMutantFound(dove)); });
  // An eggDiaPercent of 21 wins on draws 1 to 20.
  return canBeLucky && random.Int(1, 101) < hub.eggDiaPercent ? kLuckyDiamonds : kPlainDiamonds;
}

}  // namespace

std::int64_t EggAdvertFeathers(const Prefs& hub, const ResourcesManager& tables) {
  return SaturatingMul(FeathersOfBestDove(hub.nowDoveCount, tables.LastDoveNumber(), tables),
                       hub.eggCoin);
}

bool DrawDiamondDoubling(const SaveStore& store, Random& random) {
  // Here the bound itself wins: 5 succeeds on draws 1 to 5, and 0 never does.
  return random.Int(1, 101) <= store.Get(kDiamondDoublingPercent);
}

EggPrize DrawEggPrize(bool canOffer, const Prefs& hub, const ResourcesManager& tables,
                      const SaveStore& store, Random& random) {
  const bool forAdvert = random.Int(0, 101) < kOfferDraws && canOffer;
  // Without the mutant this is an even chance. With it the second draw still follows a failed
  // first, which makes about 75 percent.
  const bool isDiamonds =
      (store.Get(kMutantFound(kDiamondLovingMutant)) && random.Int(0, 101) < kDiamondLovingDraws) ||
      random.Int(0, 2) == 1;

  if (isDiamonds) {
    const int amount = forAdvert ? kEggAdvertDiamonds : DrawInstantDiamonds(hub, store, random);
    return {Currency::kDiamonds, DrawDiamondDoubling(store, random) ? 2 * amount : amount,
            forAdvert};
  }
  if (forAdvert) return {Currency::kFeathers, EggAdvertFeathers(hub, tables), true};
  const std::int64_t base = FeathersOfBestDove(hub.nowDoveCount, MAX_DOVE_COUNT, tables);
  // The division comes first and drops the remainder. With eggCoin at 305 and a dove worth 50,
  // this pays 30 times 50, or 1500, where an offer would be 15250.
  return {Currency::kFeathers, SaturatingMul(base, hub.eggCoin / kInstantShare), false};
}

}  // namespace featherfield
