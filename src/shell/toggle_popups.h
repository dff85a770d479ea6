#pragma once

#include "core/game_component.h"
#include "platform/scene/action.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The popups that explain one of the field's switches and ask before flipping it.
class TogglePopups : public GameComponent {
 public:
  struct Toggle {
    PANEL_NAME popup;
    SaveKey<bool> key;
    Handle<Text> confirmLabel{};
    Action flip{};  // The switch itself.
  };
  Toggle wandering{PANEL_NAME::POP_UP__MOVE_ON_OFF, kWanderingOn};
  Toggle merging{PANEL_NAME::POP_UP__PLUS_ON_OFF, kMergingOn};
  Toggle autoExchange{PANEL_NAME::POP_UP__AUTO_LAST_DOVE_TO_GOLD, kAutoExchangeOn};

  void Panel_MoveOnOff() { Open(wandering); }
  void Panel_MoveOnOff_YBtn() { Confirm(wandering); }
  void Panel_PlusOnOff() { Open(merging); }
  void Panel_PlusOnOff_YBtn() { Confirm(merging); }
  void Panel_AutoLastDoveToGold() { Open(autoExchange); }
  void Panel_AutoLastDoveToGold_YBtn() { Confirm(autoExchange); }

  // The note on what the merge switch means for the cupid.
  void CupidOnOff();
  void CupidOnPanelBtn();

 private:
  void Open(const Toggle& toggle);
  void Confirm(const Toggle& toggle);
};

}  // namespace featherfield
