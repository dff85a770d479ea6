/*
 * Checks how marked-up text is parsed, broken into lines, shrunk and placed in a box. Fonts with
 * square characters make widths easy to work out, and Lines() turns a layout into a string that
 * shows the breaks. Spaces have no glyphs, so they are missing from those strings.
 */
#include "platform/widgets/text_layout.h"

#include <gtest/gtest.h>

#include "platform/widgets/rich_text.h"
#include "platform/widgets/utf8.h"

namespace featherfield {
namespace {

// Every character is square, so at size 10 a box of 50 holds five. There is no snowman.
class SquareFonts : public Fonts {
  // The advance is a share of the text size, so 1 means 10 units at size 10. No value means that
  // the font lacks the character.
  std::optional<float> Advance(char32_t character, Language) override {
    return character == U'☃' ? std::nullopt : std::optional(1.f);
  }
};

// The fonts live only for this call, while the layout is used after it.
TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {.size = 10}) {
  SquareFonts fonts;
  return LayOutText(text, style, box, fonts, Language::kEnglish);
}

// The glyphs, with "|" between lines.
std::string Lines(const TextLayout& layout) {
  std::string lines;
  for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
    // A change of pen height marks a new line, so glyphs of mixed sizes must share one baseline to
    // count as one.
    if (i > 0 && layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines += '|';
    AppendUtf8(lines, layout.glyphs[i].character);
  }
  return lines;
}

TEST(RichText, DropsValidTagsAndShowsTheRest) {
  // Closing tags without an opening one are dropped like valid tags. Malformed, unknown or
  // unfinished ones stay as text, as do sizes that are empty, negative, too large or followed by
  // other characters. Each broken UTF-8 byte here becomes its own replacement character.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"<size=45>é비</size><color=red>🕊</color>", "é비🕊"},
      {"spare</size> <size=30>open", "spare open"},
      {"1 < 2 <size=9>> 0", "1 < 2 > 0"},
      {"<size=><size=-4><size=99999999999><size=4x>",
       "<size=><size=-4><size=99999999999><size=4x>"},
      {"<color=#12345><color=mud><b><size=4", "<color=#12345><color=mud><b><size=4"},
      {"a\r\nb", "a\nb"},
      {"\xff-\xc0\xaf-\xe2\x82", "\uFFFD-\uFFFD\uFFFD-\uFFFD\uFFFD"},
  };
  for (const auto& [markup, plain] : cases) EXPECT_EQ(WithoutMarkup(markup), plain);
}

TEST(RichText, TagsNestAndMayOverlap) {
  const auto text = ParseRichText("<size=45><color=#D2C607>a<size=30>b</size>c</size>d</color>e");
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[1].size, 30);
  // Closing the inner size brings back the outer one.
  EXPECT_EQ(text[2].size, 45);
  EXPECT_EQ(text[3].size, std::nullopt);
  // The size was closed first, and the colour goes on without it.
  EXPECT_EQ(text[3].color, Color::Hex(0xD2C607));
  EXPECT_EQ(text[4].color, std::nullopt);
  // With eight digits, the last two are the alpha.
  EXPECT_EQ(ParseRichText("<color=#ff000000>a")[0].color, kRed.WithAlpha(0));
}

TEST(TextLayout, BreaksLinesWhereTheScriptAllows) {
  // Spaces at a break take no room. "!" and "。" may not begin a line, nor "「" end one, so a
  // neighbour moves down with them. Chinese breaks between characters, but Korean only at the
  // space.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ab cd efg", "abcd|efg"},
      {"abcde   fg", "abcde|fg"},
      {"a\nb", "a|b"},
      {"a bcd !", "a|bcd!"},
      {"abc-def", "abc-|def"},
      {"鸽子喜欢吃面包", "鸽子喜欢吃|面包"},
      {"鸽子喜欢吃。好", "鸽子喜欢|吃。好"},
      {"はとがす「き」", "はとがす|「き」"},
      {"비둘기 모으기", "비둘기|모으기"},
  };
  for (const auto& [text, lines] : cases) {
    const TextLayout layout = LayOut(text, {50, 100});
    EXPECT_EQ(Lines(layout), lines);
    // Each of these fits by breaking alone.
    EXPECT_EQ(layout.scale, 1) << text;
  }
}

TEST(TextLayout, ShrinksBeforeItCutsAWordAndSaysWhenItDoesNotFit) {
  // Seven letters need 70, so the scale drops to about 5/7.
  const TextLayout shrunk = LayOut("abcdefg", {50, 100});
  EXPECT_EQ(Lines(shrunk), "abcdefg");
  EXPECT_LE(shrunk.glyphs.back().pen.x + shrunk.glyphs.back().size, 50);
  EXPECT_TRUE(shrunk.Fits());

  // Twelve would need 5/12, which is below the smallest scale allowed, so the word is cut after
  // all.
  EXPECT_EQ(Lines(LayOut("abcdefghijkl", {50, 100})), "abcdefgh|ijkl");
  EXPECT_EQ(Lines(LayOut("abc def", {50, 100}, {.size = 10, .wrap = false})), "abcdef");

  const TextLayout tiny = LayOut("abcdefghij", {50, 10});
  EXPECT_FALSE(tiny.overflows);
  // Fits() is stricter than the absence of overflow, and a character missing from the font fails
  // it too.
  EXPECT_FALSE(tiny.Fits());
  EXPECT_TRUE(LayOut(std::string(200, 'a'), {50, 10}).overflows);
  EXPECT_TRUE(LayOut("a", {1, 1}).overflows);
  EXPECT_FALSE(LayOut("☃", {50, 10}).Fits());
  EXPECT_TRUE(LayOut("", {50, 10}).Fits());
}

TEST(TextLayout, MeasuresItsLinesAsShown) {
  // A height of zero doesn't make the text shrink.
  const TextLayout wrapped = LayOut("ab cd efg", {50, 0});
  EXPECT_EQ(Lines(wrapped), "abcd|efg");
  // "ab cd" is five wide, as the space inside a line counts.
  EXPECT_NEAR(wrapped.extent.x, 50, 1e-4);
  EXPECT_NEAR(wrapped.extent.y, 10 + 2.5f + 10, 1e-4);  // Two lines and the gap between.

  const TextLayout shrunk = LayOut("abcdefg", {50, 100});
  EXPECT_LT(shrunk.scale, 1);
  EXPECT_NEAR(shrunk.extent.x, 70 * shrunk.scale, 1e-4);
  EXPECT_NEAR(shrunk.extent.y, 10 * shrunk.scale, 1e-4);
}

TEST(TextLayout, AlignsInItsBoxWithMixedSizesOnOneBaseline) {
  const auto firstPen = [](std::string_view text, Align align, Vec2 box = {100, 50}) {
    return LayOut(text, box, {10, align, align}).glyphs.front().pen;
  };
  const Vec2 start = firstPen("ab ", Align::kStart);
  EXPECT_EQ(start.x, 0);
  // The trailing space is not measured: (100 - 20) / 2 is 40 across and (50 - 10) / 2 is 20 down.
  EXPECT_NEAR((firstPen("ab ", Align::kCenter) - start - Vec2{40, 20}).Length(), 0, 1e-4);
  EXPECT_NEAR((firstPen("ab ", Align::kEnd) - start - Vec2{80, 40}).Length(), 0, 1e-4);
  // In an empty box the text is centred on the origin, so half of its 20 lies to the left.
  EXPECT_EQ(firstPen("ab", Align::kCenter, {}).x, -10);
  // An empty first line still takes up its height.
  EXPECT_GT(firstPen("\nab", Align::kStart).y, start.y + 10);
  EXPECT_EQ(Lines(LayOut("a<size=20>b", {100, 50})), "ab");
}

}  // namespace
}  // namespace featherfield
