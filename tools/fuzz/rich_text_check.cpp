/*
 * Reads arbitrary bytes as a box, a style and markup, then parses, strips and lays out that markup
 * and throws CheckFailed at the first broken expectation. The parsed characters are the yardstick
 * for the rest: the stripped text must decode to the same sequence, and the layout may not hold
 * more glyphs than there are characters.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "platform/widgets/rich_text.h"
#include "platform/widgets/text_layout.h"
#include "platform/widgets/utf8.h"

namespace featherfield {
namespace {

void Expect(bool holds, const std::string& what) {
  if (!holds) throw CheckFailed(what);
}

// Narrow Latin, square Chinese, and no glyph at all in the private use area.
class MadeUpFonts final : public Fonts {
 public:
  std::optional<float> Advance(char32_t character, Language) override {
    if (character >= 0xE000 && character <= 0xF8FF) return std::nullopt;
    // Neighbouring Latin characters differ in width: 'A' is 65, 65 % 7 is 2, and the advance is
    // 0.6; 'B' gets 0.65.
    return character < 0x2E80 ? 0.5f + static_cast<float>(character % 7) / 20 : 1.0f;
  }
};

// False for a NaN too, as both comparisons fail, so a NaN channel or scale does not pass.
bool IsInside(float value, float low, float high) { return value >= low && value <= high; }

// The first four bytes of the input: the box's width and height, then the style.
constexpr std::size_t kHeader = 4;

}  // namespace

void CheckRichText(std::string_view input) {
  if (input.size() < kHeader) return;
  // By way of unsigned char, as a plain char may be negative from 0x80 up and would give a
  // negative box.
  const auto byte = [input](std::size_t at) { return static_cast<unsigned char>(input[at]); };
  const Vec2 box{static_cast<float>(byte(0) * 8), static_cast<float>(byte(1) * 8)};
  TextStyle style;
  style.size = static_cast<float>(byte(2) % 120 + 1);
  // One byte holds three choices: 14 gives 14 % 3 = 2 here, 14 / 3 % 3 = 1 below, and 14 / 9 % 2 =
  // 1, which is no wrapping.
  style.align = static_cast<Align>(byte(3) % 3);
  style.verticalAlign = static_cast<Align>(byte(3) / 3 % 3);
  style.wrap = byte(3) / 9 % 2 == 0;
  const std::string_view markup = input.substr(kHeader);

  const std::vector<RichCharacter> characters = ParseRichText(markup);
  Expect(characters.size() <= markup.size(), "more characters than bytes");
  for (const RichCharacter& rich : characters) {
    Expect(rich.character != U'\r' && rich.character != U'\t', "a control character kept");
    Expect(rich.character <= 0x10FFFF, "no character");
    if (rich.size) Expect(IsInside(*rich.size, 1, 1000), "a size out of range");
    if (const auto& color = rich.color) {
      for (const float channel : {color->r, color->g, color->b, color->a}) {
        Expect(IsInside(channel, 0, 1), "a colour out of range");
      }
    }
  }
  const std::string plain = WithoutMarkup(markup);
  std::string_view rest = plain;
  for (const RichCharacter& rich : characters) {
    // TakeCharacter shortens `rest`, so whatever remains after the loop is surplus.
    Expect(!rest.empty() && TakeCharacter(rest) == rich.character, "plain text changed");
  }
  Expect(rest.empty(), "plain text grew");

  MadeUpFonts fonts;
  const TextLayout layout = LayOutText(markup, style, box, fonts, Language::kEnglish);
  Expect(IsInside(layout.scale, 0.3f, 1), "shrunk out of range");
  Expect(layout.glyphs.size() <= characters.size(), "more glyphs than characters");
  // Glyphs are placed to the right of their pen, so a last one may reach past the box's right.
  const float slack = 1 + 1e-3f * std::max({box.x, box.y, 1000.0f});
  for (const PlacedGlyph& glyph : layout.glyphs) {
    Expect(std::isfinite(glyph.pen.x) && std::isfinite(glyph.pen.y), "a glyph nowhere");
    Expect(glyph.size > 0 && glyph.size <= 1000, "a glyph of no size");
    if (layout.overflows) continue;
    // A box of 800 by 600 has a slack of 2. A side of zero sets no bound.
    if (box.x > 0) Expect(IsInside(glyph.pen.x, -slack, box.x + slack), "a glyph beside its box");
    if (box.y > 0) Expect(IsInside(glyph.pen.y, -slack, box.y + slack), "a glyph above or below");
  }
}

}  // namespace featherfield
