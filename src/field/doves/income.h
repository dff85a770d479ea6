#pragma once

#include <cstdint>

#include "core/hub/modifiers.h"

namespace featherfield {

// What one peck earns, before an advert doubles it. `base` is the dove's own amount.
std::int64_t FeathersPerPeck(std::int64_t base, const Modifiers& modifiers);
std::int64_t SilverPerPeck(std::int64_t base, std::int64_t bonusPercent,
                           const Modifiers& modifiers);

}  // namespace featherfield
