#pragma once

#include "core/game_component.h"

namespace featherfield {

// Asks before the game quits. The Korean popup is the panel POP_UP__EXIT2, so the back key closes
// it; the one for every other language waits for an answer.
class ExitPopups : public GameComponent {
 public:
  Handle<Node> ExitOne;

  // The popup of the game's language.
  void Open();
  void SettingExitBtn();

  void ExitBtn() { runtime().RequestQuit(); }
  void GameExitBtn();
};

}  // namespace featherfield
