#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace featherfield {

// The values are stored in saves and must not change.
enum class Language {
  kChinese = 6,  // A system set to Chinese without a script. Not offered.
  kEnglish = 10,
  kFrench = 14,
  kGerman = 15,
  kItalian = 21,
  kJapanese = 22,
  kKorean = 23,
  kRussian = 30,
  kSpanish = 34,
  kTurkish = 37,
  kChineseSimplified = 40,
  kChineseTraditional = 41,
  kUnknown = 42,
};

struct OfferedLanguage {
  Language language;
  std::string_view name;        // As the localisation knows it.
  std::string_view buttonName;  // As the language buttons pass it.
  std::string_view tag;         // Names its file in resources/locale.
};

inline constexpr std::array<OfferedLanguage, 11> kOfferedLanguages{{
    {Language::kKorean, "Korean", "Korean", "ko"},
    {Language::kEnglish, "English", "English", "en"},
    {Language::kJapanese, "Japanese", "Japanese", "ja"},
    {Language::kChineseSimplified, "ChineseSimplified", "Chinese(Simplified)", "zh-Hans"},
    {Language::kChineseTraditional, "ChineseTraditional", "Chinese(Traditional)", "zh-Hant"},
    {Language::kGerman, "German", "German", "de"},
    {Language::kFrench, "French", "French", "fr"},
    {Language::kSpanish, "Spanish", "Spanish", "es"},
    {Language::kItalian, "Italian", "Italian", "it"},
    {Language::kRussian, "Russian", "Russian", "ru"},
    {Language::kTurkish, "Turkish", "Turkish", "tr"},
}};

// The offered language with that code; English for any other number.
constexpr const OfferedLanguage& OfferedOrEnglish(int code) {
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    if (static_cast<int>(offered.language) == code) return offered;
  }
  return OfferedOrEnglish(static_cast<int>(Language::kEnglish));
}

// Takes either spelling of a name.
constexpr std::optional<Language> LanguageNamed(std::string_view name) {
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    if (name == offered.name || name == offered.buttonName) return offered.language;
  }
  return std::nullopt;
}

}  // namespace featherfield
