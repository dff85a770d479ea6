/*
 * Applies the saved settings at start, whether or not the panel is opened. The switches flipped
 * here write the save first and then repaint from it, while those for music and effects are only
 * repainted.
 */
#include "shell/setting.h"

#include <cstdint>
#include <string>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/links.h"
#include "field/switch_tint.h"
#include "shell/shell_keys.h"

namespace featherfield {
namespace {

constexpr int kFullFrameRate = 60;
constexpr int kLowFrameRate = 30;

Color StoredColor(const SaveStore& store, const SaveKey<int>& key, Color fallback) {
  // A missing key and a value of another type both end in the fallback.
  const int* stored = std::get_if<int>(store.Find(key.name));
  if (!stored) return fallback;
  // Read as unsigned so that the shift brings in zeros: 0xFF800080 gives the colour 0xFF8000 and
  // an alpha of 128 / 255, about 0.5.
  const auto rgba = static_cast<std::uint32_t>(*stored);
  return Color::Hex(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xff) / 255);
}

}  // namespace

void Setting::Start() {
  // Has to come before the painting below, which uses these colours and overwrites the plates that
  // the fallbacks are read from.
  btnColorArr = {StoredColor(store(), kMusicButtonColor, colorBGM.plate->color),
                 StoredColor(store(), kEffectsButtonColor, colorSFX.plate->color)};
  ColorBGM();
  ColorSFX();
  ApplyFrameRate();
  PaintFeatherTexts();
  titleStar->SetActive(store().Get(kCustomTitle));
  for (const Handle<Node>& icon : GameIcon_btns) icon->SetActive(data().sl == Language::kKorean);
}

void Setting::Paint(const Switch& look, bool isOn, Color onColor) {
  look.plate->color = isOn ? onColor : SwitchTint(false);
  look.state->SetText(Localize(isOn ? "설정_켜짐" : "설정_꺼짐"));
}

void Setting::LowOnOff() {
  store().SetAndSave(kLowFrameRateOn, !store().Get(kLowFrameRateOn));
  ApplyFrameRate();
}

void Setting::ApplyFrameRate() {
  const bool isLow = store().Get(kLowFrameRateOn);
  runtime().targetFrameRate = isLow ? kLowFrameRate : kFullFrameRate;
  lowImage.plate->color = Basic_lowColors[isLow ? 1 : 0];
  lowImage.state->SetText(Localize(isLow ? "설정_절전 30" : "설정_부드럽게 60"));
}

void Setting::FeatherFont_Click() {
  store().SetAndSave(kFeatherTextsOn, !store().Get(kFeatherTextsOn));
  PaintFeatherTexts();
}

void Setting::SetCutomTitle() {
  store().SetAndSave(kCustomTitle, !store().Get(kCustomTitle));
  titleStar->SetActive(store().Get(kCustomTitle));
}

void Setting::GiftPanelBtn() {
  // Closing all hides the arrow too, so it goes first. None of these events touches isPanel, which
  // is why it is set by hand.
  bus().Basic_GetEvent<PANELS___PANEL__ALL_PANEL_ACTIVE_FALSE>();
  bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::BACK_ARROW);
  bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::GIFT);
  PF().isPanel = false;
}

void Setting::OpenLink(std::string_view name) {
  if (!OpenLinkSetting(runtime().services(), name)) {
    PF().WarningPanel(Localize("페이지를 열 수 없어요."));
  }
}

void AccountIdText::OnEnable() {
  node().Get<Text>()->SetText("id" + Localize(kColonTerm) + data().userInfo.accountID);
}

}  // namespace featherfield
