#pragma once

#include <cmath>
#include <numbers>

#include "platform/scene/node.h"

namespace featherfield {

// Turns a flat thing about its upright axis, like a spun coin.
class Rotate : public Component {
  static constexpr float kDegreesPerSecond = 100;

  void Start() override { width_ = node().scale.x; }
  void Update() override {
    angle = std::fmod(angle + DeltaTime() * kDegreesPerSecond, 360.0f);
    node().scale.x = width_ * std::cos(angle * std::numbers::pi_v<float> / 180);
  }

  float angle = 0;
  float width_ = 1;
};

}  // namespace featherfield
