#pragma once

#include <vector>

#include "core/game_component.h"

namespace featherfield {

// The final doves on the field, oldest first.
std::vector<Handle<Node>> FinalDoves(const Prefs& hub);

// The switch that turns every final dove into golden feathers without a press.
class LastDoveToGold : public GameComponent {
 public:
  Handle<Node> LastDoveToGold_btn;
  Handle<Graphic> LastDoveToGold_back;  // White while the switch is on, grey while it is off.

  // Applies the saved switch, and shows it, once the final dove has been discovered.
  void LastDoveToGold_Check();
  // Flips the switch.
  void LastDoveToGold_Doing();

 private:
  void Update() override;
  void Apply(bool on);

  bool LastDoveToGold_isCheck = false;  // The next frame sweeps the field.
};

}  // namespace featherfield
