#pragma once

#include <cstdint>

namespace featherfield {

// Sixty sixtieths of a second must count as a second, whatever the rounding.
inline constexpr double kTimeTolerance = 1e-5;

// Seconds since the run began, and the length of the current frame.
struct FrameTime {
  std::uint64_t frame = 0;
  double game = 0;
  double real = 0;
  double gameDelta = 0;
  double realDelta = 0;
};

}  // namespace featherfield
