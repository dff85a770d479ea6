#pragma once

#include <functional>

#include "core/game_component.h"
#include "field/doves/dove.h"
#include "field/doves/dove_eat.h"

namespace featherfield {

// How long a puff of smoke or fire stays in the scene.
inline constexpr float kParticleSeconds = 2;

// The only maker of doves. For a dove that goes onto a field it also keeps the books: the hub's
// list and counts, the income, the stored count of its level and its discovery. Season-1 doves go
// under its own node.
class DoveManager : public GameComponent {
 public:
  Prefab doveTemplate;
  Prefab paticle;  // The puff of smoke.
  // Only the main scene has these two.
  Handle<Node> Season2_parent;
  std::function<FloatingAmount(SEASON)> amountTemplate;

  // Registers its bus keys. It does so itself when it starts, for those who can wait.
  void Basic_Initialize();

  // Just the dove, with no bookkeeping.
  Node& Basic_DoveCreate(int doveIndex, Vec2 world, Field_TYPE type);
  // A dove that is new to the save.
  Node& AddDove(int doveNumber, Vec2 world);
  // Records a level's discovery, the first time.
  void Basic_SaveDoveData(int doveNumber);

 private:
  void Start() override { Basic_Initialize(); }

  Node& Basic_DoveCreateMain(int doveIndex, Vec2 world);
  void WelcomeFinalDove();
  Node& AddDiscoveredDove(int doveNumber, Vec2 world);
  void Hatch(const Node& food, int doveNumber);
  void KeepPlaces();
  void RebuildField();
  Vec2 StoredPlace(int place);
  Node& ParentOf(int doveNumber) const;
  void Particle_Instantiate(Vec2 world) { Spawn(paticle, world, kParticleSeconds); }
};

}  // namespace featherfield
