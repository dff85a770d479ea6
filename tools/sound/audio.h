#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace featherfield::sound {

inline constexpr int kSampleRate = 44100;

// One sample of each channel. Full scale is 1.
struct Frame {
  float left = 0;
  float right = 0;

  bool operator==(const Frame&) const = default;
};

using Audio = std::vector<Frame>;

inline std::size_t FrameCount(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}
inline double FromDecibels(double decibels) { return std::pow(10.0, decibels / 20); }
inline double ToDecibels(double amplitude) { return 20 * std::log10(amplitude); }

// White noise from -1 to 1. The standard distributions differ between libraries; this does not.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u | 1u) {}

  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_ / 2147483648.0 - 1;
  }

 private:
  std::uint32_t state_;
};

}  // namespace featherfield::sound
