/*
 * Breaks rich text into lines, shrinks it until it fits a box and gives each visible glyph its
 * place. LayOutText turns the markup into letters with full-size lengths, then for each scale has
 * BreakLines and Extent try them in a room enlarged by the inverse of that scale. Place runs once,
 * on the last attempt, and scales the lengths down. Lines are spans over the letters, so the
 * letters must stay put until Place is done.
 */
#include "platform/widgets/text_layout.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/widgets/rich_text.h"

namespace featherfield {
namespace {

// Fractions of the font size. A line is as tall as its font size, and capitals and Chinese
// characters look centred in it with the baseline here.
constexpr float kBaseline = 0.87f;
constexpr float kLineGap = 0.25f;

// The sizes tried run 100, 96, 92 and so on; 17 steps end exactly on 32.
constexpr int kShrinkStepPercent = 4;
constexpr int kSmallestPercent = 32;
// Keeps float error from shrinking a text whose box was cut to its measure.
constexpr float kSlack = 0.01f;
constexpr char32_t kMissingGlyphMark = U'?';

constexpr std::u32string_view kNeverStartsLine =
    U"!%),.:;?]}…‥’”、。，．：；！？％）］｝〉》」』】〕・ー〜～々ゝゞ"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverEndsLine = U"([{+‘“（［｛〈《「『【〔";
// French, and the game's own "name : value" lines, put a blank before these.
constexpr std::u32string_view kClingsAcrossBlank = U"!?:;%»";

// Lengths here are before shrinking.
struct Letter {
  char32_t character;
  float size;
  float advance;
  std::optional<Color> color;
  bool mayStartLine = false;
};

struct Line {
  std::span<const Letter> letters;
  float width = 0;
  float size = 0;
};

bool IsAmong(std::u32string_view set, char32_t c) { return set.find(c) != set.npos; }
bool IsBlank(char32_t c) { return c == U' ' || c == U'\u3000'; }

// Chinese and Japanese. Korean has blanks between its words and breaks only there.
bool IsWrittenWithoutBlanks(char32_t c) {
  // This block lies inside the first range below and has to be taken out of it.
  const bool isHangulLetter = c >= 0x3130 && c <= 0x318F;
  return (c >= 0x2E80 && c <= 0x9FFF && !isHangulLetter) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // Blanks stay at the end of the upper line, where MakeLine trims them.
  if (IsBlank(after)) return false;
  if (IsBlank(before)) return !IsAmong(kClingsAcrossBlank, after);
  // Lets "well-known" break after its hyphen but keeps "-5" whole, as digits come before 'A'.
  if (before == U'-' && after >= U'A') return true;
  return (IsWrittenWithoutBlanks(before) || IsWrittenWithoutBlanks(after)) &&
         !IsAmong(kNeverStartsLine, after) && !IsAmong(kNeverEndsLine, before);
}

// Trailing blanks are cut so that they neither widen the line nor shift its alignment. A line left
// empty takes the size passed in, and so keeps its height.
Line MakeLine(std::span<const Letter> letters, float sizeWhenEmpty) {
  while (!letters.empty() && IsBlank(letters.back().character)) {
    letters = letters.first(letters.size() - 1);
  }
  Line line{letters, 0, letters.empty() ? sizeWhenEmpty : 0};
  for (const Letter& letter : letters) {
    line.width += letter.advance;
    line.size = std::max(line.size, letter.size);
  }
  return line;
}

// How many of the letters go on their first line.
std::size_t LineLength(std::span<const Letter> letters, float width, bool cutWords) {
  std::size_t lastBreak = 0;
  float used = 0;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const Letter& letter = letters[i];
    if (letter.character == U'\n') return i;
    if (letter.mayStartLine) lastBreak = i;
    used += letter.advance;
    // Blanks may hang over the edge, as they are trimmed later. With a width of 10 and advances of
    // 3, "ab cd" overflows at 'c' with 12 and breaks before it.
    if (used <= width || IsBlank(letter.character)) continue;
    if (lastBreak > 0) return lastBreak;
    // Keeps at least one letter on the line, or BreakLines would never move on.
    if (cutWords && i > 0) return i;
  }
  return letters.size();
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float width, bool cutWords) {
  std::vector<Line> lines;
  while (!letters.empty()) {
    const std::size_t length = LineLength(letters, width, cutWords);
    lines.push_back(MakeLine(letters.first(length), letters.front().size));
    letters = letters.subspan(length);
    // Takes just one line break, so "a\n\nb" gives three lines with the middle one empty, while a
    // single break at the very end adds no line.
    if (!letters.empty() && letters.front().character == U'\n') letters = letters.subspan(1);
  }
  return lines;
}

float GapBetween(const Line& upper, const Line& lower) {
  // A quarter of the mean size: 40 above 20 gives 7.5.
  return kLineGap * (upper.size + lower.size) / 2;
}

Vec2 Extent(const std::vector<Line>& lines) {
  Vec2 extent;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    extent.x = std::max(extent.x, lines[i].width);
    extent.y += lines[i].size + (i > 0 ? GapBetween(lines[i - 1], lines[i]) : 0);
  }
  return extent;
}

float Offset(Align align, float spare) {
  return align == Align::kStart ? 0 : align == Align::kCenter ? spare / 2 : spare;
}

std::vector<PlacedGlyph> Place(const std::vector<Line>& lines, const TextStyle& style, Vec2 box,
                               float scale) {
  std::vector<PlacedGlyph> glyphs;
  float top = Offset(style.verticalAlign, box.y - Extent(lines).y * scale);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (i > 0) top += (lines[i - 1].size + GapBetween(lines[i - 1], line)) * scale;
    // All letters of a line share one baseline, set by the largest size in it.
    Vec2 pen{Offset(style.align, box.x - line.width * scale), top + kBaseline * line.size * scale};
    for (const Letter& letter : line.letters) {
      if (!IsBlank(letter.character)) {
        glyphs.push_back({letter.character, pen, letter.size * scale, letter.color});
      }
      pen.x += letter.advance * scale;
    }
  }
  return glyphs;
}

}  // namespace

TextLayout LayOutText(std::string_view markup, const TextStyle& style, Vec2 box, Fonts& fonts,
                      Language language) {
  TextLayout layout;
  std::vector<Letter> letters;
  for (auto [character, tagSize, color] : ParseRichText(markup)) {
    std::optional<float> advance = character == U'\n' ? 0 : fonts.Advance(character, language);
    if (!advance) {
      layout.lacksGlyph = true;
      character = kMissingGlyphMark;
      // The mark can be missing from the font as well; it then takes up no width.
      advance = fonts.Advance(character, language);
    }
    const float size = tagSize.value_or(style.size);
    const bool mayStartLine =
        !letters.empty() && MayBreakBetween(letters.back().character, character);
    letters.push_back({character, size, advance.value_or(0) * size, color, mayStartLine});
  }

  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  const Vec2 limit{box.x > 0 ? box.x + kSlack : kUnlimited,
                   box.y > 0 ? box.y + kSlack : kUnlimited};
  std::vector<Line> lines;
  Vec2 extent;
  layout.overflows = true;
  for (int percent = 100; layout.overflows && percent >= kSmallestPercent;
       percent -= kShrinkStepPercent) {
    layout.scale = static_cast<float>(percent) / 100;
    // The room grows and the letters keep their lengths: a width of 100 at a scale of 0.8 is a
    // room of about 125.
    const Vec2 room = limit / layout.scale;
    // Above the least readable scale an overlong word is left whole, so that it overflows and
    // forces another step down; from there on it may be cut.
    lines =
        BreakLines(letters, style.wrap ? room.x : kUnlimited, layout.scale <= kLeastReadableScale);
    extent = Extent(lines);
    // Text that does not wrap is still held to the width here, so it shrinks too.
    layout.overflows = extent.x > room.x || extent.y > room.y;
  }
  // When even the smallest size fails, that last attempt is placed and layout.overflows stays
  // true.
  layout.glyphs = Place(lines, style, box, layout.scale);
  layout.extent = extent * layout.scale;
  return layout;
}

}  // namespace featherfield
