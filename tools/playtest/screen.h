#pragma once

#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/handle.h"

namespace featherfield {

class Runtime;
class ScrollArea;

// What a player would find on the screen, back to front. Points are whole window pixels.
struct Screen {
  struct Spot {
    std::string name;  // A button's action, or a thing's node.
    Vec2 point;
  };
  struct Label {
    std::string text;
    bool fits;
  };
  struct List {
    Handle<ScrollArea> area;
    Vec2 point;
  };

  std::string scene;
  std::vector<Spot> buttons;
  std::vector<Spot> things;
  std::vector<Label> texts;
};

// The buttons that a tap would press now, each with a point at which it would.
std::vector<Screen::Spot> ButtonsOnScreen(Runtime& runtime);
// The colliders that are in view and not under a widget.
std::vector<Screen::Spot> ThingsOnScreen(Runtime& runtime);
// Leaves out the clipped and the transparent, but not those that something is drawn over.
std::vector<Screen::Label> TextsOnScreen(Runtime& runtime);
// The lists that the wheel would move, each with a point at which it would.
std::vector<Screen::List> ListsOnScreen(Runtime& runtime);

}  // namespace featherfield
