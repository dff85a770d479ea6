#pragma once

#include "platform/base/color.h"

namespace featherfield {

enum class Align { kStart, kCenter, kEnd };

// Lengths are canvas pixels.
struct TextStyle {
  float size = 40;
  Align align = Align::kCenter;
  Align verticalAlign = Align::kCenter;  // kStart is the top.
  bool wrap = true;
  float outline = 0;
  Color outlineColor = kBlack;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace featherfield
