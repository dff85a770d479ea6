#include "core/numbers/count_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

namespace featherfield {
namespace {

// Entry i names the digit group worth base^i. There are as many as 64 bits can fill.
struct Units {
  std::int64_t base;
  std::array<std::string_view, 7> names;
};

constexpr Units kKorean{10'000, {"", "만", "억", "조", "경"}};
constexpr Units kSimplifiedChinese{10'000, {"", "万", "亿", "兆", "京"}};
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

template <typename... Format>
std::string FloatText(float value, Format... format) {
  std::array<char, 64> digits;
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, format...).ptr};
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

  std::string text = std::to_string(highest).append(units.names[group]);
  if (below == 0) return text;
  if (units.base == 1'000) text += lineBreak ? '\n' : ' ';
  return text.append(std::to_string(below)).append(units.names[group - 1]);
}

std::string WithThousands(std::int64_t count) {
  std::string text = std::to_string(count);
  const int firstDigit = count < 0 ? 1 : 0;
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
  return text;
}

std::string ShortestText(float value) { return FloatText(value, std::chars_format::fixed); }
std::string OneDecimalText(float value) { return FloatText(value, std::chars_format::fixed, 1); }

std::string MinutesAndSeconds(int seconds) {
  seconds = std::max(seconds, 0);
  return TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
}

}  // namespace featherfield
