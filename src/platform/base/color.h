/*
 * A plain colour value with helpers that return changed copies.
 */
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"

namespace featherfield {

// Channels run from 0 to 1; the colour is not multiplied by its alpha.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // Takes 0xRRGGBB and ignores higher bits: 0xff8000 gives 1, about 0.502 and 0, fully opaque.
  static constexpr Color Hex(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
  }

  constexpr bool operator==(const Color&) const = default;
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Multiplies the alpha where WithAlpha replaces it: 0.5 faded by 0.5 is 0.25.
  constexpr Color Faded(float opacity) const { return WithAlpha(a * opacity); }
};

// `t` is not clamped, so values outside 0 to 1 overshoot.
constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace featherfield
