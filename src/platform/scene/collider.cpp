/*
 * Keeps the enabled colliders in one list shared through the runtime and answers queries by
 * walking it. Enabling appends a collider and disabling removes it, so the list never needs a
 * check for running. A point query is a circle query of radius 0 that takes the first result.
 */
#include "platform/scene/collider.h"

#include <algorithm>

#include "platform/scene/runtime.h"

namespace featherfield {
namespace {

struct RunningColliders {
  std::vector<Collider*> list;
};

}  // namespace

const std::vector<Collider*>& Collider::All(Runtime& runtime) {
  return runtime.Shared<RunningColliders>().list;
}

void Collider::OnEnable() { runtime().Shared<RunningColliders>().list.push_back(this); }
void Collider::OnDisable() { std::erase(runtime().Shared<RunningColliders>().list, this); }

std::vector<Collider*> Collider::OverlapCircle(Runtime& runtime, Vec2 center, float radius) {
  std::vector<Collider*> found;
  for (Collider* collider : All(runtime)) {
    const Transform toWorld = collider->node().ToWorld();
    // Only the x axis gives the scale: a radius of 0.5 on a node scaled by 2 reaches 1 world unit.
    const float reach = collider->radius * toWorld.xAxis.Length();
    if (reach > 0 && (toWorld.origin - center).Length() <= reach + radius &&
        !collider->node().IsBeingDestroyed()) {
      found.push_back(collider);
    }
  }
  // Stable, so colliders at equal distances stay in the order they were enabled.
  std::ranges::stable_sort(found, {}, [center](const Collider* collider) {
    return (collider->node().WorldPosition() - center).SquaredLength();
  });
  return found;
}

Collider* Collider::OverlapPoint(Runtime& runtime, Vec2 point) {
  const std::vector<Collider*> found = OverlapCircle(runtime, point, 0);
  return found.empty() ? nullptr : found.front();
}

}  // namespace featherfield
