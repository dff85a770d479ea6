#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/pointer_target.h"

namespace featherfield {

// A circle about its node that world queries find and the pointer can press.
class Collider : public PointerTarget {
 public:
  explicit Collider(float circleRadius) : radius(circleRadius) {}

  float radius;  // In the node's own measure, so it scales with it. 0 touches nothing.

  // Every collider that is running, in the order they were enabled.
  static const std::vector<Collider*>& All(Runtime& runtime);
  // The ones that touch the circle, nearest first. Those about to be destroyed are left out.
  static std::vector<Collider*> OverlapCircle(Runtime& runtime, Vec2 center, float radius);
  // The nearest one that holds the point, or null.
  static Collider* OverlapPoint(Runtime& runtime, Vec2 point);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace featherfield
