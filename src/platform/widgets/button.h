#pragma once

#include "platform/scene/node.h"
#include "platform/scene/pointer_target.h"

namespace featherfield {

// Makes its node's rectangle, and the widgets below it, pressable.
class Button : public PointerTarget {
 public:
  // Dips while the button is held. It is a child, so that the button stays under the finger.
  Handle<Node> face;

  // Runs the click actions as a tap would.
  void Click() { onClick.Run(); }

  void ShowHeld(bool held) override {
    constexpr float kDip = 7;  // Canvas pixels: most of a button's lip.
    if (face) face->position.y = held ? kDip : 0;
  }

 private:
  void OnAdded() override { node().takesPointer = true; }
};

}  // namespace featherfield
