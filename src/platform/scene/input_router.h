#pragma once

#include <deque>
#include <vector>

#include "platform/base/handle.h"
#include "platform/scene/input.h"
#include "platform/scene/pointer_target.h"

namespace featherfield {

// Hands input events to the widgets and colliders they are meant for.
class InputRouter {
 public:
  explicit InputRouter(Runtime& runtime) : runtime_(runtime) {}

  void Queue(InputEvent event);
  // Delivers the queued events. A frame takes one press or release at most and leaves the rest for
  // the next, so even the quickest tap is seen going down and then going up.
  void Deliver();

  const InputState& state() const { return state_; }
  // This frame's typed texts and editing keys, in order.
  const std::vector<InputEvent>& typed() const { return typed_; }

 private:
  struct Touch {
    int pointer;
    Vec2 position;
    Vec2 pressedAt;
    Handle<PointerTarget> target;
    Handle<ScrollArea> scroll;
    bool over = true;
    bool dragging = false;
  };

  // Answers whether the frame has had its press or release.
  bool Deliver(const PointerEvent& event);
  void Press(const PointerEvent& event);
  void Move(Touch& touch, Vec2 position);
  void Release(const Touch& touch, bool cancelled);

  Runtime& runtime_;
  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;  // Oldest first.
  std::vector<InputEvent> typed_;
  InputState state_;
};

}  // namespace featherfield
