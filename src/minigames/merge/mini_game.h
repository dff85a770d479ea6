#pragma once

#include "core/game_component.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The merge game's launcher. Its cool-down passes only while the player is on the field.
class MiniGame : public GameComponent {
 public:
  Handle<Node> miniGamePanel;  // Asks the player to wait.
  Handle<Node> popupBtn2;      // Lies over the button during the cool-down.
  Handle<Text> ContentPanel_timer;
  Handle<Text> ContentPanel_highScore;

  void MiniGamePopupOpen();

 private:
  void Start() override { StartRoutine(CoolDown()); }
  Routine CoolDown();
  int SecondsLeft() const;
  void TextCreate();
  void GoMiniGameBtn();
};

}  // namespace featherfield
