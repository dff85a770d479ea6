#include "shell/exit_popups.h"

#include "core/app/data_manager.h"
#include "platform/services/localization.h"
#include "shell/panels.h"

namespace featherfield {

void ExitPopups::Open() {
  const bool isKorean = data().sl == Language::kKorean;
  ExitOne->SetActive(!isKorean);
  Instance<Panels>()->SetShown(PANEL_NAME::POP_UP__EXIT2, isKorean);
}

void ExitPopups::SettingExitBtn() {
  Panels& panels = *Instance<Panels>();
  panels.SetShown(PANEL_NAME::ON_OFF__BTNS, true);
  panels.SetShown(PANEL_NAME::SETTING, false);
  Open();
}

void ExitPopups::GameExitBtn() {
  store().Save();
  ExitBtn();
}

// With everything saved, closing the window is answer enough.
bool ExitPopups::AskBeforeQuitting() {
  if (!store().Failure()) return false;
  Open();
  return true;
}

// The save is tried again every second, so the warning comes and goes with it.
void ExitPopups::Update() {
  const bool warns = store().Failure().has_value();
  if (warns_ == warns) return;
  warns_ = warns;
  for (const Words& each : words) each.Tell(warns);
}

void ExitPopups::Words::Tell(bool isUnsaved) const {
  Localization& words = question->node().runtime().localization();
  question->SetText(words.Translate(isUnsaved ? "저장 안 된 채 끝내기 안내" : "벌써 가시나요?"));
  quit->SetText(words.Translate(isUnsaved ? "그래도 끝내기" : "끝내기"));
}

}  // namespace featherfield
