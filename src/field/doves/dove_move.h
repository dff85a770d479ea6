#pragma once

#include "core/game_component.h"
#include "field/doves/dove_eat.h"
#include "field/doves/dove_positions.h"
#include "platform/scene/animator.h"

namespace featherfield {

// Dragging one dove onto its twin, and the merge that follows. The cupid and burning mode come to
// the same merge over the bus.
class DoveMove : public GameComponent {
 public:
  Prefab smoke;
  Prefab fire;
  Handle<Animator> magicAni;  // The hamster magician's, once he is in the scene.
  Handle<DovePositions> positions;

  bool bMouseButtonDown = false;  // A drag is under way, and no dove moves by itself.
  bool IsMutantCheat = false;     // Development builds: every merge finds its mutant.

  // Two doves of one level become one of the next, where `first` stood.
  void DoveFusion(Node& first, Node& second);
  // Takes a dove off the field and out of the books.
  void RemoveDove(Node& dove);
  void MutantDoveOpen(int doveIndex);

 private:
  void Awake() override;
  void Update() override;

  void PickUp();
  void Follow(Vec2 finger);
  void Drop();
  Node* PartnerOf(const Node& dove) const;
  void NewDove(int level, const Prefab& particle, Vec2 world);

  Handle<DoveEat> held_;
};

}  // namespace featherfield
