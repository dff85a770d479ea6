/*
 * Lets the pointer pick up a dove, move it within the ground and drop it. touchUp holds the dove
 * from the press until the last pointer is up or the component is disabled, and isTouch on its
 * DoveEat is set and cleared along with it.
 */
#include "minigames/dove_drag.h"

#include <cmath>

#include "core/app/data_manager.h"
#include "field/doves/dove_eat.h"
#include "platform/scene/collider.h"
#include "platform/services/random.h"
#include "shell/pop_up.h"

namespace featherfield {

Vec2 DoveDrag::RandomPoint() const {
  const float x = random().Float(-data().pos.x, data().pos.x);
  return {x, random().Float(bottomPos, topPos)};
}

bool DoveDrag::IsOnGround(Vec2 point) const {
  return std::abs(point.x) <= data().pos.x && point.y >= bottomPos && point.y <= topPos;
}

void DoveDrag::Update() {
  const InputState& input = runtime().input();
  const Vec2 pointer = runtime().WindowToWorld(input.position);
  if (input.pressed && !PopUp::Frontmost(runtime())) {
    if (const Collider* dove = Collider::OverlapPoint(runtime(), pointer)) {
      touchUp = dove->node();
      touchUp->Get<DoveEat>()->isTouch = true;
      if (onPick) onPick(*touchUp);
    }
  }
  if (!touchUp) return;

  Node& dove = *touchUp;
  Vec2 at = dove.WorldPosition();
  // Each axis is checked by itself, so a pointer off one edge still slides the dove along it.
  if (pointer.y >= bottomPos && pointer.y <= topPos) at.y = pointer.y;
  if (std::abs(pointer.x) <= data().pos.x) at.x = pointer.x;
  dove.SetWorldPosition(at);
  if (input.pointersDown > 0) return;
  // The hand is emptied before onDrop, so the callback may destroy the dove.
  LetGo();
  if (onDrop) onDrop(dove);
}

void DoveDrag::LetGo() {
  if (touchUp) touchUp->Get<DoveEat>()->isTouch = false;
  touchUp = nullptr;
}

}  // namespace featherfield
