#pragma once

#include <optional>

#include "platform/services/language.h"

namespace featherfield {

// Measures text. Lengths are fractions of the font size, so a layout is the same in every window.
class Fonts {
 public:
  virtual ~Fonts() = default;

  // How far the pen moves on; nothing when no font has the character.
  virtual std::optional<float> Advance(char32_t character, Language language) = 0;
};

}  // namespace featherfield
