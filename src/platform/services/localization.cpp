/*
 * Looks terms up in the current language, then in English, and fills their {PARAMETERS} from the
 * registered providers. English is read once and stays loaded as the fallback, while SetLanguage
 * swaps the other table.
 */
#include "platform/services/localization.h"

#include "platform/base/log.h"

namespace featherfield {
namespace {

std::string TermsPath(Language language) {
  return "locale/" + std::string(OfferedOrEnglish(static_cast<int>(language)).tag) + ".json";
}

}  // namespace

Localization::Localization(const Resources& resources)
    : resources_(resources), english_(resources.ReadTerms(TermsPath(Language::kEnglish))) {}

void Localization::SetLanguage(Language language) {
  // Setting the same language again keeps the loaded terms and the record of gaps.
  if (language == language_) return;
  language_ = language;
  missing_.clear();
  current_.clear();
  const std::string path = TermsPath(language);
  if (language != Language::kEnglish && resources_.Exists(path)) {
    current_ = resources_.ReadTerms(path);
  }
}

// The view points into one of the tables or is `term` itself, so it must be used before the
// language changes or the term's text goes.
std::string_view Localization::Lookup(std::string_view term) {
  if (const auto found = current_.find(term); found != current_.end()) return found->second;
  const auto english = english_.find(term);
  const bool isGap = language_ != Language::kEnglish || english == english_.end();
  // The set takes a term only once, which keeps a label that is translated every frame from
  // flooding the log.
  if (isGap && missing_.emplace(term).second) {
    Log(TermsPath(language_) + " lacks the term \"" + std::string(term) + "\"");
  }
  return english == english_.end() ? term : english->second;
}

std::string Localization::Translate(std::string_view term) {
  std::string_view rest = Lookup(term);
  std::string text;
  while (true) {
    const std::size_t open = rest.find('{');
    // With no opening brace, `open` is npos and this search finds nothing either, so the one test
    // below covers both cases.
    const std::size_t close = rest.find('}', open);
    if (close == std::string_view::npos) return text.append(rest);
    const std::optional<std::string> value = Parameter(rest.substr(open + 1, close - open - 1));
    // In "Hi {NAME}!" the braces are at 3 and 8. A known value follows the first 3 characters; an
    // unknown name is copied with its braces, 9 characters in all.
    text.append(rest.substr(0, value ? open : close + 1)).append(value.value_or(""));
    rest.remove_prefix(close + 1);
  }
}

// Providers are asked in the order they were added, and the first text that is not empty wins.
std::optional<std::string> Localization::Parameter(std::string_view name) const {
  for (const auto& [owner, provider] : providers_) {
    if (!owner) continue;
    if (std::string value = provider->ParameterValue(name); !value.empty()) return value;
  }
  return std::nullopt;
}

std::string FillIn(std::string_view text, std::string_view name, std::string_view value) {
  const std::string slot = "{" + std::string(name) + "}";
  std::string filled;
  for (std::size_t at = text.find(slot); at != std::string_view::npos; at = text.find(slot)) {
    filled.append(text.substr(0, at)).append(value);
    // Moves past the slot without searching the inserted value, so a value that contains the slot
    // cannot loop forever.
    text.remove_prefix(at + slot.size());
  }
  return filled.append(text);
}

void Localization::AddProvider(Object& owner, const ParameterProvider& provider) {
  // Entries whose owner is gone are dropped here; until then Parameter skips them, as their
  // provider may no longer exist.
  std::erase_if(providers_, [](const Provider& entry) { return !entry.owner; });
  providers_.push_back({owner, &provider});
}

}  // namespace featherfield
