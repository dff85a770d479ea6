#pragma once

#include "core/game_component.h"
#include "platform/widgets/text.h"

namespace featherfield {

// The bubble that offers a tip every now and then, and stays until the player closes it.
class Tip : public GameComponent {
 public:
  Handle<Node> tipObj;
  Handle<Text> tutoText;

  // Shows a tip drawn at random, unless one is showing.
  void TipText();
  void TipEnd() { tipObj->SetActive(false); }

 private:
  void Start() override { StartRoutine(TipStart()); }
  Routine TipStart();
};

}  // namespace featherfield
