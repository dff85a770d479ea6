#pragma once

#include <string>
#include <variant>

#include "platform/base/geometry.h"

namespace featherfield {

// Positions are window pixels from the top left.
struct PointerEvent {
  enum class Kind {
    kPress,
    kMove,
    kRelease,
    kCancel,  // The system took the pointer away: it lets go, but nothing is clicked.
  };
  Kind kind;
  Vec2 position;
  int pointer = 0;  // 0 is the mouse; each finger has a number of its own.
};

struct WheelEvent {
  Vec2 position;
  float steps;  // Positive is further down.
};

enum class Key { kBack, kBackspace, kEnter };

struct TypedText {
  std::string text;
};

using InputEvent = std::variant<PointerEvent, WheelEvent, Key, TypedText>;

// The input as one frame sees it, for components that follow the pointer instead of being tapped.
// All fingers together count as one pointer.
struct InputState {
  Vec2 position;              // Of the finger that has been down longest, else the last one seen.
  int pointersDown = 0;       // Above 1 only with several fingers.
  bool pressed = false;       // The first finger went down in this frame.
  bool pressedField = false;  // And no widget took it.
  bool released = false;      // The last finger went up in this frame.
  bool back = false;          // The back key went down in this frame.
};

}  // namespace featherfield
