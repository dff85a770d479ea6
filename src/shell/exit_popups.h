#pragma once

#include <optional>
#include <vector>

#include "core/game_component.h"
#include "platform/widgets/text.h"

namespace featherfield {

// Asks before the game quits. The Korean popup is the panel POP_UP__EXIT2, so the back key closes
// it; the one for every other language waits for an answer. While the save cannot be written, both
// say that the latest play would be lost, and closing the window asks too.
class ExitPopups : public GameComponent, public QuitQuestion {
 public:
  // What a popup asks, and its quit button's label.
  struct Words {
    Handle<Text> question;
    Handle<Text> quit;

    // Whether they warn that the latest play would be lost.
    void Tell(bool isUnsaved) const;
  };

  Handle<Node> ExitOne;
  std::vector<Words> words;

  // The popup of the game's language.
  void Open();
  void SettingExitBtn();

  void ExitBtn() { runtime().RequestQuit(); }
  void GameExitBtn();

  bool AskBeforeQuitting() override;

 private:
  void Awake() override { runtime().quitQuestion = this; }
  void Update() override;

  std::optional<bool> warns_;  // What the words say now.
};

}  // namespace featherfield
