#pragma once

#include "core/game_component.h"
#include "platform/scene/node.h"

namespace featherfield {

// The ground of a mini game's doves, and the player's hand on them.
class DoveDrag : public GameComponent {
 public:
  DoveDrag(float bottom, float top) : bottomPos(bottom), topPos(top) {}

  // Both are told of the dove.
  std::function<void(Node&)> onPick;
  std::function<void(Node&)> onDrop;

  // Draws x, then y.
  Vec2 RandomPoint() const;
  bool IsOnGround(Vec2 point) const;

 private:
  void Update() override;
  void OnDisable() override { LetGo(); }
  void LetGo();

  float bottomPos;
  float topPos;
  Handle<Node> touchUp;  // The dove in hand.
};

}  // namespace featherfield
