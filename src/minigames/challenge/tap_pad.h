#pragma once

#include <functional>

#include "field/hold_repeat.h"
#include "platform/scene/runtime.h"

namespace featherfield {

// Adds to the presses of a button: every further finger is a tap too, and a hold
// repeats. The last treasure takes over 13 taps a second from the best flock there is, which is
// more than a mouse can click.
class TapPad : public Component {
 public:
  static constexpr float kHoldDelay = 0.3f;  // Longer than any click.
  static constexpr float kRepeatsPerSecond = 15;

  std::function<void()> onExtraTap;

  void Press() {
    heldFor_ = 0;
    fingers_ = runtime().input().pointersDown + 1;
    held_ = true;
    hold_.Press();
  }

 private:
  void Update() override {
    const InputState& input = runtime().input();
    if (held_ && input.pointersDown > fingers_) onExtraTap();
    fingers_ = input.pointersDown;
    held_ = held_ && fingers_ > 0;
    if (!held_) return;
    heldFor_ += DeltaTime();
    if (heldFor_ > kHoldDelay && hold_.Tick(DeltaTime(), input)) onExtraTap();
  }

  HoldRepeat hold_{1 / kRepeatsPerSecond};
  float heldFor_ = 0;
  int fingers_ = 0;
  bool held_ = false;
};

}  // namespace featherfield
