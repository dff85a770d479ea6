/*
 * Keeps three saved booleans, their copies in the hub and their pictures in step. A flip writes
 * the save first and then reloads all three from it, so the hub and the pictures follow what was
 * stored.
 */
#include "shell/option_switches.h"

#include "core/hub/prefs.h"
#include "field/food/food_auto.h"
#include "field/switch_tint.h"

namespace featherfield {
namespace {

void Paint(const OptionSwitches::Look& look, bool isOn) {
  look.image->picture = look.pictures[isOn ? 0 : 1];
  if (look.back) look.back->color = SwitchTint(isOn);
}

}  // namespace

void OptionSwitches::Load() {
  Prefs& hub = PF();
  hub.isMoveOnOff = store().Get(kWanderingOn);
  hub.isPlusOnOff = store().Get(kMergingOn);
  hub.isFoodAutoOnOff = store().Get(kFeederOn);
  Paint(moveOnOff, hub.isMoveOnOff);
  Paint(plusOnOff, hub.isPlusOnOff);
  Paint(foodAutoOnOff, hub.isFoodAutoOnOff);
}

void OptionSwitches::MoveOnOff() { Flip(kWanderingOn, PF().isMoveOnOff); }
void OptionSwitches::PlusOnOff() { Flip(kMergingOn, PF().isPlusOnOff); }
void OptionSwitches::FoodAutoOnOff() { Flip(kFeederOn, PF().isFoodAutoOnOff); }

void OptionSwitches::Flip(const SaveKey<bool>& key, bool isOn) {
  // The value inverted is the hub's copy, so Load has to have run before the first flip.
  store().SetAndSave(key, !isOn);
  Load();
}

void OptionSwitches::Update() { foodAutoButton->SetActive(store().Get(kFeederLevel) > 0); }

}  // namespace featherfield
