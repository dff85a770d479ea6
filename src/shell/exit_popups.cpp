#include "shell/exit_popups.h"

#include "core/app/data_manager.h"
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

}  // namespace featherfield
