/*
 * Checks whose font face a text asks for: that of its own language if one was set, otherwise that
 * of the game. Fits() has the text measured, and the fake fonts record each language asked for.
 */
#include "platform/widgets/text.h"

#include <gmock/gmock.h>

#include "platform/services/localization.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test, public Stage {
 protected:
  Text& AddText(std::string text) {
    Node& canvas = root().AddCanvas("Canvas", 0);
    return canvas.AddChild("Label", Centered(600, 100)).Add<Text>(std::move(text), TextStyle{});
  }
};

// In the list of languages, a Japanese game still shows "简体中文" in the simplified face.
TEST_F(TextTest, WrittenInALanguageOfItsOwnItTakesThatLanguagesFaceWhateverTheGame) {
  runtime().localization().SetLanguage(Language::kJapanese);
  Text& own = AddText("简体中文");
  own.SetLanguage(Language::kChineseSimplified);
  ASSERT_TRUE(own.Fits());
  EXPECT_THAT(fonts.languages, ElementsAre(Language::kChineseSimplified));

  // The set keeps what the first text asked for until it is cleared.
  fonts.languages.clear();
  ASSERT_TRUE(AddText("日本語").Fits());
  EXPECT_THAT(fonts.languages, ElementsAre(Language::kJapanese));
}

}  // namespace
}  // namespace featherfield
