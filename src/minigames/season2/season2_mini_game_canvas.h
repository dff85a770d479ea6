#pragma once

#include <vector>

#include "core/game_component.h"

namespace featherfield {

// On the hidden canvas of a game that is played inside the main scene. While it is shown no field
// is, which also suspends burning mode.
class Season2MiniGameCanvas : public GameComponent {
 public:
  Handle<Node> board;                       // In the world. The camera looks at its origin.
  std::vector<Handle<Node>> fieldCanvases;  // Everything that the game takes the place of.

  void Show();
  // Back to the second field.
  void Hide();

 private:
  void SetShown(bool shown);
};

}  // namespace featherfield
