#pragma once

#include <cmath>

#include "platform/scene/input.h"

namespace featherfield {

// The timer of a button that repeats while it is held. It pauses while the pointer is off it.
class HoldRepeat {
 public:
  explicit HoldRepeat(float periodSeconds) : period_(periodSeconds) {}

  void Press() {
    held_ = over_ = true;
    timer_ = 0;
  }
  void Release() { held_ = false; }
  void SetOver(bool over) { over_ = over; }

  // Call it every frame. Answers whether a repeat is due.
  bool Tick(float seconds, const InputState& input) {
    if (input.pointersDown == 0) Release();  // A cancelled press has no release of its own.
    if (!held_ || !over_) return false;
    timer_ += seconds;
    if (timer_ < period_) return false;
    timer_ = std::fmod(timer_, period_);
    return true;
  }

 private:
  float period_;
  float timer_ = 0;
  bool held_ = false;
  bool over_ = false;
};

}  // namespace featherfield
