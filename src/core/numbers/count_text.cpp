#include "core/numbers/count_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace featherfield {
namespace {

// Entry i names the digit group worth base^i. There are as many as 64 bits can fill. A group that
// the next lower one follows takes its name from `leading` where that is given.
struct Units {
  std::int64_t base;
  std::array<std::string_view, 7> names;
  std::array<std::string_view, 7> leading{};
};

constexpr Units kKorean{10'000, {"", "만", "억", "조", "경"}};
// On the mainland 兆 is read as a million and 京 not at all, so sums past 亿 are counted in 亿, as
// the news writes a budget: 10^12 is "1万亿", 10^16 "1亿亿", and a count of 亿 is itself written
// with 万 and 亿 before the last 亿: "3456万7890亿", "922亿3372万亿".
constexpr Units kSimplifiedChinese{
    10'000, {"", "万", "亿", "万亿", "亿亿"}, {"", "", "", "万", "亿"}};
constexpr Units kTraditionalChinese{10'000, {"", "萬", "億", "兆", "京"}};
constexpr Units kJapanese{10'000, {"", "万", "億", "兆", "京"}};
constexpr Units kEnglish{1'000, {"", "K", "M", "B", "T", "Qa", "Qi"}};
constexpr Units kEuropean{1'000, {"", "K", "M", "B", "KB", "T", "KT"}};

const Units& UnitsOf(Language language) {
  switch (language) {
    case Language::kKorean: return kKorean;
    case Language::kChinese:
    case Language::kChineseSimplified: return kSimplifiedChinese;
    case Language::kChineseTraditional: return kTraditionalChinese;
    case Language::kJapanese: return kJapanese;
    case Language::kEnglish: return kEnglish;
    default: return kEuropean;
  }
}

// The marks that the language sets between the whole and the fraction, and between groups of
// three digits.
struct Marks {
  char decimal;
  std::string_view thousands;
};

constexpr Marks kPointMarks{'.', ","};
constexpr Marks kDotGroupMarks{',', "."};
constexpr Marks kSpaceGroupMarks{',', "\u00A0"};

const Marks& MarksOf(Language language) {
  switch (language) {
    case Language::kGerman:
    case Language::kSpanish:
    case Language::kItalian:
    case Language::kTurkish: return kDotGroupMarks;
    case Language::kFrench:
    case Language::kRussian: return kSpaceGroupMarks;
    default: return kPointMarks;
  }
}

template <typename... Format>
std::string FloatText(float value, Language language, Format... format) {
  std::array<char, 64> digits;
  std::string text{digits.data(),
                   std::to_chars(digits.begin(), digits.end(), value, format...).ptr};
  std::ranges::replace(text, '.', MarksOf(language).decimal);
  return text;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string Translate_Count(std::int64_t count, bool lineBreak, Language language) {
  const Units& units = UnitsOf(language);
  std::int64_t highest = std::max<std::int64_t>(count, 0);
  std::int64_t below = 0;
  std::size_t group = 0;
  for (; highest >= units.base; ++group) {
    below = highest % units.base;
    highest /= units.base;
  }

  std::string text = std::to_string(highest);
  if (below == 0) return text.append(units.names[group]);
  const std::string_view leading = units.leading[group];
  text.append(leading.empty() ? units.names[group] : leading);
  if (units.base == 1'000) text += lineBreak ? '\n' : ' ';
  return text.append(std::to_string(below)).append(units.names[group - 1]);
}

std::string WithThousands(std::int64_t count, Language language) {
  const std::string_view mark = MarksOf(language).thousands;
  std::string text = std::to_string(count);
  const int firstDigit = count < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, mark);
  return text;
}

std::string ShortestText(float value, Language language) {
  return FloatText(value, language, std::chars_format::fixed);
}

std::string OneDecimalText(float value, Language language) {
  return FloatText(value, language, std::chars_format::fixed, 1);
}

std::string PercentText(std::string_view figure, Language language) {
  switch (language) {
    case Language::kFrench:
    case Language::kGerman: return std::string(figure) + " %";
    case Language::kTurkish: return "%" + std::string(figure);
    default: return std::string(figure) + "%";
  }
}

std::string MinutesAndSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace featherfield
