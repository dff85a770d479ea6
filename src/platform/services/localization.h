#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/handle.h"
#include "platform/base/string_map.h"
#include "platform/services/language.h"
#include "platform/services/resources.h"

namespace featherfield {

// The terms that join a label to what follows it, on the same line and on the next. The spacing
// is the language's own: French sets a space before the colon, English does not.
inline constexpr std::string_view kColonTerm = " : ";
inline constexpr std::string_view kColonLineTerm = " :\n";

// Fills in the {PARAMETERS} of translated texts.
class ParameterProvider {
 public:
  // Empty for a name that is not this provider's.
  virtual std::string ParameterValue(std::string_view name) const = 0;

 protected:
  ~ParameterProvider() = default;
};

// The text with each "{name}" in it replaced by the value: for a figure that the caller composes,
// where the language decides what stands around it.
std::string FillIn(std::string_view text, std::string_view name, std::string_view value);

class Localization {
 public:
  explicit Localization(const Resources& resources);

  Language CurrentLanguage() const { return language_; }
  // A language that has no file yet reads as English.
  void SetLanguage(Language language);

  // The term's text in the current language, else in English, else the term itself. A gap is
  // logged once.
  std::string Translate(std::string_view term);

  // The provider is asked for as long as `owner` lives.
  void AddProvider(Object& owner, const ParameterProvider& provider);

  // The terms asked for that the current language lacks.
  const std::set<std::string, std::less<>>& MissingTerms() const { return missing_; }

 private:
  struct Provider {
    Handle<Object> owner;
    const ParameterProvider* provider;
  };

  std::string_view Lookup(std::string_view term);
  std::optional<std::string> Parameter(std::string_view name) const;

  const Resources& resources_;
  Language language_ = Language::kEnglish;
  StringMap<std::string> english_;
  StringMap<std::string> current_;  // Empty while the language is English.
  std::set<std::string, std::less<>> missing_;
  std::vector<Provider> providers_;
};

}  // namespace featherfield
