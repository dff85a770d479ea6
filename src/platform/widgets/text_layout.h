#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/services/fonts.h"
#include "platform/widgets/text_style.h"

namespace featherfield {

// Text that has to shrink further than this to fit its box is too small to read well.
inline constexpr float kLeastReadableScale = 0.6f;

struct PlacedGlyph {
  char32_t character;
  Vec2 pen;  // On the baseline, from the box's top left, y downward.
  float size;
  std::optional<Color> color;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // Without the blanks.
  float scale = 1;                  // How far the text was shrunk; the glyphs have it applied.
  Vec2 extent;                      // Of the lines, shrunk.
  bool overflows = false;
  bool lacksGlyph = false;

  bool Fits() const { return !overflows && !lacksGlyph && scale >= kLeastReadableScale; }
};

// Wraps, shrinks and aligns rich text in a box. A side of 0 sets no limit: the text is aligned on
// that line. Shrinking is preferred to cutting a word, for as long as the text stays readable.
TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, Fonts& fonts,
                      Language language);

}  // namespace featherfield
