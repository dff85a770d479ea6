/*
 * Works out one peck's pay with sums that stop at the limit instead of overflowing.
 */
#include "field/doves/income.h"

#include "core/numbers/saturating.h"

namespace featherfield {

std::int64_t FeathersPerPeck(std::int64_t base, const Modifiers& modifiers) {
  const std::int64_t plain = SaturatingAdd(base, modifiers.coinPlus);
  // The flat bonus is raised along with the base: 100 plus 20, at 30 and 20 percent, pays 180.
  const std::int64_t percent =
      static_cast<std::int64_t>(modifiers.secondPercent) + modifiers.factoryPercent;
  return SaturatingAdd(plain, PercentOf(plain, percent));
}

std::int64_t SilverPerPeck(std::int64_t base, std::int64_t bonusPercent,
                           const Modifiers& modifiers) {
  // Here the flat part comes last and is not raised: 100 at 50 percent plus 7 pays 157.
  return SaturatingAdd(SaturatingAdd(base, PercentOf(base, bonusPercent)),
                       modifiers.SilverCoin_count);
}

}  // namespace featherfield
