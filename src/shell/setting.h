#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/image.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The rules of the settings panel. It sits on an always-active node, so that the saved frame rate
// holds without the panel ever being opened.
class Setting : public GameComponent {
 public:
  struct Switch {
    Handle<Image> plate;  // Built in the colour that it has while it is on.
    Handle<Text> state;
  };
  Switch colorBGM;
  Switch colorSFX;
  Switch lowImage;
  Switch FeatherFont_img;
  std::array<Color, 2> Basic_lowColors;  // The full frame rate, the low one.

  std::vector<Handle<Node>> GameIcon_btns;  // Shown in Korean only.
  Handle<Node> languagePanel;
  Handle<Node> creditPanel;
  Handle<Node> titleStar;

  // Both repaint a switch that the sound manager has flipped.
  void ColorBGM() { Paint(colorBGM, store().Get(kMusicOn), btnColorArr[0]); }
  void ColorSFX() { Paint(colorSFX, store().Get(kEffectsOn), btnColorArr[1]); }
  void LowOnOff();
  void FeatherFont_Click();
  void SetCutomTitle();

  void OnLanguageBtnClick() { languagePanel->SetActive(true); }
  void CreditExitBtn(bool shown) { creditPanel->SetActive(shown); }
  void GiftPanelBtn();

  void CafeLink() { OpenLink("community"); }
  void FacebookLink() { OpenLink("news"); }
  // Opens the address that settings.json has under "links" by that name.
  void OpenLink(std::string_view name);

 private:
  void Start() override;
  void Paint(const Switch& look, bool isOn, Color onColor);
  void PaintFeatherTexts() { Paint(FeatherFont_img, store().Get(kFeatherTextsOn), btnColorArr[1]); }
  void ApplyFrameRate();

  std::array<Color, 2> btnColorArr;  // Music, effects.
};

// Writes the account's id into its node's text whenever that is shown.
class AccountIdText : public GameComponent {
 private:
  void OnEnable() override;
};

}  // namespace featherfield
