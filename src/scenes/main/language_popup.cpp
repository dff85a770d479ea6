/*
 * Builds the popup in which the player picks a language, with the offered languages in two columns
 * and the current one highlighted. A press passes the entry's buttonName to GameManager, which
 * takes over from there.
 */
#include "core/app/data_manager.h"
#include "core/app/game_manager.h"
#include "scenes/main/settings.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

// Not terms: a player looks for their language by its own name, whichever one the game is in.
constexpr const char* OwnName(Language language) {
  switch (language) {
    case Language::kKorean: return "한국어";
    case Language::kJapanese: return "日本語";
    case Language::kChineseSimplified: return "简体中文";
    case Language::kChineseTraditional: return "繁體中文";
    case Language::kGerman: return "Deutsch";
    case Language::kFrench: return "Français";
    case Language::kSpanish: return "Español";
    case Language::kItalian: return "Italiano";
    case Language::kRussian: return "Русский";
    case Language::kTurkish: return "Türkçe";
    // A language that is offered but has no case above would be labelled English, so a new one
    // needs its own line.
    default: return "English";
  }
}

}  // namespace

Node& BuildLanguagePopup(MainScene& scene) {
  constexpr float kLineHeight = 150;
  const Frame popup = scene.AddPopup(PANEL_NAME::POP_UP__LANGUAGE, "언어", kSettingsHeight);
  // The panel is named here as text but entered above by its enumerator, so renaming one means
  // changing the other.
  CloseButton(popup, BIND(scene.Get<Panels>(), Panel_CloseBtn, "POP_UP__LANGUAGE"));

  const int count = static_cast<int>(kOfferedLanguages.size());
  for (int i = 0; i < count; ++i) {
    const OfferedLanguage& offered = kOfferedLanguages[i];
    const int line = i / 2;
    const bool standsAlone = i == count - 1 && i % 2 == 0;
    // The highlight is decided once, while the scene is built, from the language set at that
    // moment.
    const Button& button = TextButton(
        popup.body, offered.language == scene.Get<DataManager>().sl ? kSunButton : kCreamButton,
        OwnName(offered.language),
        {standsAlone ? Center(401) : Cell(i % 2, 2, 18),
         Top(10 + kLineHeight * static_cast<float>(line), 132)},
        BIND(scene.Get<GameManager>(), OnLanguageSelectBtnClick, offered.buttonName));
    // The name is in its own language's script, so the label is set to that language and not to
    // the game's.
    LabelOf(button).SetLanguage(offered.language);
  }
  Label(popup.body, scene.Term("언어를 고르면 게임이 다시 시작돼요."), Plain(30, kPlum),
        {Stretch(), Bottom(0, 100)});
  return popup.node;
}

}  // namespace featherfield
