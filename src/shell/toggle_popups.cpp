/*
 * The confirm label is chosen from the saved switch when the popup opens, and says what confirming
 * will do. Confirming runs the bound flip and then hides the popup. Opening one that is already
 * open does nothing.
 */
#include "shell/toggle_popups.h"

#include "shell/panels.h"

namespace featherfield {

void TogglePopups::Open(const Toggle& toggle) {
  Panels& panels = *Instance<Panels>();
  if (panels.Panel_GetIsOpen(toggle.popup)) return;
  panels.SetShown(toggle.popup, true);
  toggle.confirmLabel->SetText(Localize(store().Get(toggle.key) ? "비활성화" : "적용하기"));
}

void TogglePopups::Confirm(const Toggle& toggle) {
  toggle.flip.call();
  Instance<Panels>()->SetShown(toggle.popup, false);
}

void TogglePopups::CupidOnOff() {
  Instance<Panels>()->SetShown(PANEL_NAME::POP_UP__CUPID_CHECK, true);
  store().Save();
}

void TogglePopups::CupidOnPanelBtn() {
  store().Save();
  // Closing all alone would take the field's buttons away as well.
  Instance<Panels>()->Panel_BackArrowBtn();
}

}  // namespace featherfield
