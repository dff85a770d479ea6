/*
 * Looks up terms and fills parameters using two small language files in a temporary folder. The
 * Korean file leaves out a term on purpose, so that each step of the fallback shows.
 */
#include "platform/services/localization.h"

#include <gmock/gmock.h>

#include <utility>

#include "backends/desktop/file_resources.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

// Answers for a single name. Being an Object as well as a ParameterProvider, it can be handed to
// AddProvider in both roles.
struct OneParameter final : Object, ParameterProvider {
  OneParameter(std::string name, std::string value)
      : name(std::move(name)), value(std::move(value)) {}
  std::string ParameterValue(std::string_view asked) const override {
    return asked == name ? value : "";
  }
  std::string name;
  std::string value;
};

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() {
    folder_.Write("locale/en.json",
                  R"({"egg": "Egg", "nest": "Nest", "goal": "} {N} of {ALL}, {N} {"})");
    folder_.Write("locale/ko.json", R"({"egg": "알"})");
  }

  // Must stay above resources_, which is built from its path.
  TempFolder folder_;
  FileResources resources_{folder_.Path()};
};

TEST_F(LocalizationTest, AGapFallsBackToEnglishAndThenToTheTerm) {
  Localization texts(resources_);
  texts.SetLanguage(Language::kKorean);
  EXPECT_EQ(texts.Translate("egg"), "알");
  EXPECT_EQ(texts.Translate("nest"), "Nest");
  EXPECT_EQ(texts.Translate("twig"), "twig");
  // Both terms count as missing, even though nest was found in English.
  EXPECT_THAT(texts.MissingTerms(), testing::ElementsAre("nest", "twig"));

  texts.SetLanguage(Language::kTurkish);  // Has no file here.
  EXPECT_EQ(texts.Translate("egg"), "Egg");
  texts.SetLanguage(Language::kEnglish);
  EXPECT_EQ(texts.Translate("nest"), "Nest");
  // Changing the language starts the list afresh, so nest and twig are gone from it.
  EXPECT_THAT(texts.MissingTerms(), testing::IsEmpty());
}

TEST_F(LocalizationTest, ParametersAreFilledOnceAndOnlyByLivingProviders) {
  Localization texts(resources_);
  OneParameter count("N", "3");
  texts.AddProvider(count, count);
  {
    // The value itself contains a marker. A second round of filling would turn "{N}0" into "30".
    OneParameter all("ALL", "{N}0");
    texts.AddProvider(all, all);
    EXPECT_EQ(texts.Translate("goal"), "} 3 of {N}0, 3 {");
  }
  // all ended with its block and is no longer asked, without having been removed by hand, so its
  // marker stays in the text.
  EXPECT_EQ(texts.Translate("goal"), "} 3 of {ALL}, 3 {");
}

}  // namespace
}  // namespace featherfield
