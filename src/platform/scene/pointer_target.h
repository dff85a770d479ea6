#pragma once

#include "platform/scene/action.h"
#include "platform/scene/component.h"

namespace featherfield {

// A component that can be pressed: a button, or a collider in the world. It keeps the pointer from
// the press to the release.
class PointerTarget : public Component {
 public:
  Actions onPress;
  Actions onLeave;    // The held pointer has moved off it, or the press was cancelled.
  Actions onEnter;    // And back onto it.
  Actions onRelease;  // Wherever the pointer is by then. Not after a cancelled press.
  Actions onClick;    // Released over it.

  // One that is not interactable still takes the pointer, and does nothing with it.
  bool interactable = true;

  bool IsUsable() const { return interactable && IsRunning(); }
  // Told whether a pointer is holding it down, to look the part.
  virtual void ShowHeld(bool /*held*/) {}
};

// A component that a pointer can drag up and down, at the cost of the press under it.
class ScrollArea : public Component {
 public:
  // It glides so fast that a press would only stop it.
  virtual bool IsRushing() const = 0;
  // A pointer has come down on it. Answers whether that stopped a glide, which is then no press.
  virtual bool Grab() = 0;
  // In its own canvas pixels; positive is the pointer moving down.
  virtual void Drag(float distance) = 0;
  virtual void LetGo() = 0;
  virtual void Wheel(float steps) = 0;
};

}  // namespace featherfield
