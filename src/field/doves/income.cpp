#include "field/doves/income.h"

#include "core/numbers/saturating.h"

namespace featherfield {

std::int64_t FeathersPerPeck(std::int64_t base, const Modifiers& modifiers) {
  const std::int64_t plain = SaturatingAdd(base, modifiers.coinPlus);
  const float bonus = modifiers.secondPercent + modifiers.factoryPercent;
  return SaturatingAdd(plain, Truncate(bonus * static_cast<float>(plain)));
}

std::int64_t SilverPerPeck(std::int64_t base, std::int64_t bonusPercent,
                           const Modifiers& modifiers) {
  const std::int64_t bonus =
      Truncate(static_cast<float>(base) * static_cast<float>(bonusPercent) * 0.01f);
  return SaturatingAdd(SaturatingAdd(base, bonus), modifiers.SilverCoin_count);
}

}  // namespace featherfield
