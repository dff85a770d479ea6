/*
 * Runs TermFaults on the offered translations and then tests TermFaults itself on small files
 * written for the purpose. The first part is one parameterised test with an instance for each
 * offered language but English. A separate test keeps an unwanted word out of the Chinese texts.
 */
#include <gmock/gmock.h>

#include "backends/desktop/file_resources.h"
#include "content/content_checks.h"
#include "platform/services/language.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Translation : public testing::TestWithParam<OfferedLanguage> {};

TEST_P(Translation, HoldsEveryTermOfEnglishWithItsParametersAndMarkup) {
  EXPECT_THAT(TermFaults(FileResources(), GetParam().tag), IsEmpty());
}

// English is what the others are held to.
std::vector<OfferedLanguage> Translations() {
  std::vector<OfferedLanguage> others;
  for (const OfferedLanguage& offered : kOfferedLanguages) {
    if (offered.language != Language::kEnglish) others.push_back(offered);
  }
  return others;
}

// GoogleTest wants these names to be unique and made of letters, digits and underscores, so the
// language's `name` has to meet that.
std::string NameOf(const testing::TestParamInfo<OfferedLanguage>& translation) {
  return std::string(translation.param.name);
}

INSTANTIATE_TEST_SUITE_P(Offered, Translation, testing::ValuesIn(Translations()), NameOf);

// A Chinese merge game says 合成 for putting two doves together; 合体 is what fusing robots do.
TEST(Terms, ChineseSaysMergeAsAMergeGameDoes) {
  for (const std::string_view tag : {"zh-Hans", "zh-Hant"}) {
    const std::string file = "locale/" + std::string(tag) + ".json";
    for (const auto& [term, text] : FileResources().ReadTerms(file)) {
      // Both written forms are looked for in both files, so a form that strays into the other
      // script is caught too.
      for (const std::string_view word : {"合体", "合體"}) {
        EXPECT_EQ(text.find(word), std::string::npos) << file << ", \"" << term << "\": " << text;
      }
    }
  }
}

TEST(TermChecks, NameEachTermThatIsLostEmptiedChangedOrRepeated) {
  const TempFolder folder;
  folder.Write("locale/en.json", R"({
    "알": "Egg",
    "둥지": "Nest",
    "단계": "Stage {challenge_stage} of {all}",
    "경고": "<color=#ef4d5e>Not enough</color> feathers",
    "굵게": "<size=45>Big</size>",
    "빈칸": ""
  })");
  // Two entries test fine distinctions. 굵게 has the same tags as English in the wrong order, so
  // only the nesting check finds it. 빈칸 is empty in both files and must give no fault.
  folder.Write("locale/xx.json", R"({
    "알": "",
    "단계": "{all} : {challenge_stage} {extra}",
    "경고": "<color=#fff>Pas assez</color> de plumes",
    "굵게": "</size>Gros<size=45>",
    "빈칸": "",
    "낡은": "Old",
    "낡은": "Older"
  })");
  // The expected order is that of the sorted messages. For 낡은 the two differ right after the
  // closing quote, where a space sorts before a colon. Within a message </color> precedes
  // <color=#fff>, as a slash sorts before a letter.
  EXPECT_THAT(
      TermFaults(FileResources(folder.Path()), "xx"),
      ElementsAre(
          R"(locale/xx.json, "경고": has </color> <color=#fff> where English has </color> <color=#ef4d5e>)",
          R"(locale/xx.json, "굵게": closes a tag that is not open, or leaves one open)",
          R"(locale/xx.json, "낡은" is written more than once)",
          R"(locale/xx.json, "낡은": is not a term of English)",
          R"(locale/xx.json, "단계": has {all} {challenge_stage} {extra} where English has {all} {challenge_stage})",
          R"(locale/xx.json, "둥지": is missing)", R"(locale/xx.json, "알": is empty)"));
  // A missing file gives this single fault and not one for each English term.
  EXPECT_THAT(TermFaults(FileResources(folder.Path()), "yy"),
              ElementsAre("locale/yy.json is missing"));
}

}  // namespace
}  // namespace featherfield
