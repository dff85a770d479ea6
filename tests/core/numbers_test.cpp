/*
 * Checks how numbers are turned into text and how arithmetic stops at the ends of its range. The
 * functions are called directly with literal values, without a running game. One test replaces the
 * process's global locale and has to put it back, as that is the only state the tests share.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <locale>

#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"

namespace featherfield {
namespace {

// A locale that writes a decimal comma, to show that the figures do not follow the process's.
struct Comma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return ' '; }
  // The characters of a grouping string are sizes, not digits, so this is the value three and not
  // the text "3".
  std::string do_grouping() const override { return "\3"; }
};

// Digits below the second group are cut, never rounded: 1,999,999 gives "1M 999K". The second
// group is the one directly below the first and is left out when it is zero, even if lower ones
// are not: 100,005,678 has no 만, so it is just "1억" and the 5678 is not shown. Groups are not
// padded with zeros, as in "1K 5", and the negative count tried shows as "0".
TEST(CountText, ShowsTheTwoHighestGroupsInTheLanguagesUnits) {
  using enum Language;
  // Simplified Chinese builds its large units from 万 and 亿, and an ending that both groups share
  // is written once. 12,340,000,000,000,000 is 1亿亿 and 2340万亿, which becomes "1亿2340万亿". Japanese
  // and traditional Chinese have a sign of their own for 10 to the 12th, so they need no such
  // joining there.
  const std::tuple<Language, std::int64_t, const char*> cases[] = {
      {kKorean, 0, "0"},
      {kKorean, 9'999, "9999"},
      {kKorean, 10'000, "1만"},
      {kKorean, 12'345, "1만2345"},
      {kKorean, 123'456'789, "1억2345만"},
      {kKorean, 100'005'678, "1억"},
      {kKorean, INT64_MAX, "922경3372조"},
      {kJapanese, 12'345, "1万2345"},
      {kJapanese, 123'456'789, "1億2345万"},
      {kChineseSimplified, 123'456'789, "1亿2345万"},
      {kChineseSimplified, 1'000'000'000'000, "1万亿"},
      {kChineseSimplified, 3'456'789'000'000'000, "3456万7890亿"},
      {kChineseSimplified, 10'000'000'000'000'000, "1亿亿"},
      {kChineseSimplified, 12'340'000'000'000'000, "1亿2340万亿"},
      {kChineseSimplified, INT64_MAX, "922亿3372万亿"},
      {kChinese, 1'234'500'000'000, "1万2345亿"},
      {kJapanese, 3'456'789'000'000'000, "3456兆7890億"},
      {kChineseTraditional, 3'456'789'000'000'000, "3456兆7890億"},
      {kChineseTraditional, 123'456'789, "1億2345萬"},
      {kChineseTraditional, 10'000'000'000'000'000, "1京"},
      {kEnglish, INT64_MIN, "0"},
      {kEnglish, 999, "999"},
      {kEnglish, 1'005, "1K 5"},
      {kEnglish, 1'999'999, "1M 999K"},
      {kEnglish, 1'000'500, "1M"},
      {kEnglish, 5'000'000'000'000, "5T"},
      {kEnglish, INT64_MAX, "9Qi 223Qa"},
      {kGerman, 1'234'567'890'123, "1KB 234B"},
      {kTurkish, INT64_MAX, "9KT 223T"},
      {kChinese, 12'345, "1万2345"},
  };
  for (const auto& [language, count, text] : cases) {
    EXPECT_EQ(Translate_Count(count, false, language), text);
  }
  // The flag puts a line break where English has a space. Korean writes its groups without a gap,
  // so the flag changes nothing there.
  EXPECT_EQ(Translate_Count(1'234'567, true, kEnglish), "1M\n234K");
  EXPECT_EQ(Translate_Count(12'345, true, kKorean), "1만2345");
  // In these languages K stands before a larger unit as a thousand of it, so 9 times 10 to the
  // 18th is "9KT".
  for (const Language european : {kFrench, kGerman, kSpanish, kItalian, kRussian, kTurkish}) {
    EXPECT_EQ(Translate_Count(9'000'000'000'000'000'000, false, european), "9KT");
    EXPECT_EQ(Translate_Count(1'234'567, true, european), "1M\n234K");
  }
}

TEST(CountText, PlainFormats) {
  EXPECT_EQ(WithThousands(999, Language::kEnglish), "999");
  // The sign does not count as a digit; otherwise six digits would get a comma right after the
  // minus.
  EXPECT_EQ(WithThousands(-123'456, Language::kEnglish), "-123,456");
  // 245 seconds are 4 times 60 and 5 more. A negative time shows as zero.
  EXPECT_EQ(MinutesAndSeconds(245), "04:05");
  EXPECT_EQ(MinutesAndSeconds(-1), "00:00");
}

// Each language's marks, whatever the process's locale says.
TEST(CountText, WritesFiguresWithTheLanguagesMarks) {
  using enum Language;
  struct Case {
    Language language;
    const char* thousands;   // 1234567
    const char* shortest;    // 0.6
    const char* oneDecimal;  // 29.96, which rounds up
    const char* percent;     // of "5"
  };
  const Case cases[] = {
      {kEnglish, "1,234,567", "0.6", "30.0", "5%"},
      {kKorean, "1,234,567", "0.6", "30.0", "5%"},
      {kJapanese, "1,234,567", "0.6", "30.0", "5%"},
      {kChineseSimplified, "1,234,567", "0.6", "30.0", "5%"},
      {kChineseTraditional, "1,234,567", "0.6", "30.0", "5%"},
      {kGerman, "1.234.567", "0,6", "30,0", "5 %"},
      {kFrench, "1\u00A0234\u00A0567", "0,6", "30,0", "5 %"},
      {kSpanish, "1.234.567", "0,6", "30,0", "5%"},
      {kItalian, "1.234.567", "0,6", "30,0", "5%"},
      {kRussian, "1\u00A0234\u00A0567", "0,6", "30,0", "5%"},
      {kTurkish, "1.234.567", "0,6", "30,0", "%5"},
  };
  // The locale takes over the new facet and deletes it, so there is no delete here. The call
  // returns the former global locale, which is kept to be restored.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  for (const Case& c : cases) {
    SCOPED_TRACE(OfferedOrEnglish(static_cast<int>(c.language)).name);
    EXPECT_EQ(WithThousands(1'234'567, c.language), c.thousands);
    // 0.6f is not exactly 0.6; the text must be the shortest that stands for the float, without
    // digits such as 0.60000002.
    EXPECT_EQ(ShortestText(0.6f, c.language), c.shortest);
    EXPECT_EQ(ShortestText(30, c.language), "30");
    EXPECT_EQ(OneDecimalText(29.96f, c.language), c.oneDecimal);
    EXPECT_EQ(PercentText("5", c.language), c.percent);
  }
  // Later tests in the same process would otherwise run with the decimal comma. The checks above
  // are EXPECTs, which do not leave the test, so this line is reached even after one fails.
  std::locale::global(before);
}

TEST(Saturating, StopsAtTheEndThatTheResultPassed) {
  EXPECT_EQ(SaturatingAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(SaturatingAdd(-2, INT32_MIN), INT32_MIN);
  // The exact result is 2147483648, one more than an int32 can hold. The product of INT64_MIN and
  // -1 is one too large in the same way.
  EXPECT_EQ(SaturatingSub(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(SaturatingSub(INT32_MIN, 1), INT32_MIN);
  EXPECT_EQ(SaturatingMul(INT64_MIN, -1), INT64_MAX);
  EXPECT_EQ(SaturatingMul(INT64_MAX, -2), INT64_MIN);
  EXPECT_EQ(SaturatingInt(INT64_MAX), INT32_MAX);
  EXPECT_EQ(Truncate(-1.9f), -1);
  // 2 to the 63rd is exact as a float and one above INT64_MAX, so a plain cast would be undefined.
  // NaN lies beyond neither end and gives 0.
  EXPECT_EQ(Truncate(0x1p63f), INT64_MAX);
  EXPECT_EQ(Truncate(-INFINITY), INT64_MIN);
  EXPECT_EQ(Truncate(NAN), 0);
}

}  // namespace
}  // namespace featherfield
