#include "platform/services/random.h"

#include <algorithm>

#include "platform/base/geometry.h"

namespace featherfield {

int SeededRandom::Int(int low, int high) {
  if (high <= low) return low;
  // A 32-bit range out of 64 bits: the bias of the remainder is far too small to matter.
  const auto range = static_cast<std::uint64_t>(std::int64_t{high} - low);
  return static_cast<int>(low + static_cast<std::int64_t>(engine_() % range));
}

float SeededRandom::Float(float low, float high) {
  constexpr int kSteps = 1 << 24;  // As many as a float can tell apart between 0 and 1.
  const float t = static_cast<float>(Int(0, kSteps + 1)) / kSteps;
  return std::clamp(Lerp(low, high, t), std::min(low, high), std::max(low, high));
}

}  // namespace featherfield
