#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace featherfield {

// One character and what the tags around it ask for.
struct RichCharacter {
  char32_t character = 0;
  std::optional<float> size;  // In canvas pixels.
  std::optional<Color> color;
};

// Reads UTF-8 with <size=45>, <color=#rrggbb>, <color=#rrggbbaa> and <color=red> tags. Tags nest;
// one left open lasts to the end, a spare closing tag is dropped, and anything else in angle
// brackets is ordinary text.
std::vector<RichCharacter> ParseRichText(std::string_view markup);

std::string WithoutMarkup(std::string_view markup);

}  // namespace featherfield
