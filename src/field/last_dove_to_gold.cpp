/*
 * Exchanges the final doves through the bus, in a sweep that Update makes on the frame after the
 * switch is applied as on. Each sweep has to be asked for, by LastDoveToGold_Check or by a flip of
 * the switch.
 */
#include "field/last_dove_to_gold.h"

#include "core/hub/prefs.h"
#include "field/switch_tint.h"

namespace featherfield {

std::vector<Handle<Node>> FinalDoves(const Prefs& hub) {
  std::vector<Handle<Node>> doves;
  for (const Handle<Node>& dove : hub.doveList) {
    if (NameCut(dove->name) == MAX_DOVE_COUNT) doves.push_back(dove);
  }
  return doves;
}

void LastDoveToGold::LastDoveToGold_Check() {
  const bool found = store().Get(kDoveFound(MAX_DOVE_COUNT));
  if (found) Apply(store().Get(kAutoExchangeOn));
  if (LastDoveToGold_btn) LastDoveToGold_btn->SetActive(found);
}

void LastDoveToGold::LastDoveToGold_Doing() {
  const bool on = !store().Get(kAutoExchangeOn);
  store().SetAndSave(kAutoExchangeOn, on);
  Apply(on);
}

void LastDoveToGold::Apply(bool on) {
  if (LastDoveToGold_back) LastDoveToGold_back->color = SwitchTint(on);
  if (on) LastDoveToGold_isCheck = true;
}

void LastDoveToGold::Update() {
  if (!LastDoveToGold_isCheck) return;
  // Lowered before the sweep, so that a request raised during it is kept for the next frame.
  LastDoveToGold_isCheck = false;
  // Over a list of its own, so that it ends even when a dove is not taken.
  for (const Handle<Node>& dove : FinalDoves(PF())) {
    bus().Basic_GetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD__SELECT>(*dove);
  }
}

}  // namespace featherfield
