/*
 * Picks the game's language from the locale variables. The LANGUAGE list is searched for the first
 * entry that is offered, and the single-locale variables are consulted only if it yields none.
 */
#include "backends/desktop/system_language.h"

#include <sstream>
#include <string>

#include "backends/desktop/environment.h"

namespace featherfield {
namespace {

Language ChineseOf(std::string_view locale) {
  const auto has = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
  if (has("Hans") || has("CN") || has("SG")) {
    // A named script outweighs the region: "zh_Hant_CN" is traditional, and "zh_Hans_HK" never
    // reaches the region test below.
    return has("Hant") ? Language::kChineseTraditional : Language::kChineseSimplified;
  }
  if (has("Hant") || has("TW") || has("HK") || has("MO")) return Language::kChineseTraditional;
  return Language::kChinese;
}

// A locale is written language[_REGION][.encoding][@variant].
Language LanguageOf(std::string_view locale) {
  // "pt_BR.UTF-8" gives "pt"; without a separator the whole locale is the code.
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  if (code == "C" || code == "POSIX") return Language::kEnglish;
  // Cut before the encoding, so that its letters cannot pass for a script or region.
  if (code == "zh") return ChineseOf(locale.substr(0, locale.find('.')));
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    if (code == offered.tag) return offered.language;
  }
  return Language::kUnknown;
}

}  // namespace

Language LanguageFromEnvironment() {
  std::istringstream preferences{std::string(EnvironmentVariable("LANGUAGE"))};
  for (std::string locale; std::getline(preferences, locale, ':');) {
    if (const Language language = LanguageOf(locale); language != Language::kUnknown) {
      return language;
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    // The first variable that is set decides, even if its language turns out to be kUnknown; the
    // later ones are not tried.
    if (const auto locale = EnvironmentVariable(name); !locale.empty()) return LanguageOf(locale);
  }
  return Language::kEnglish;
}

}  // namespace featherfield
