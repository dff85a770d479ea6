#pragma once

#include "core/hub/pending_reward.h"
#include "field/creatures/field_creature.h"

namespace featherfield {

// The diamond chest: it counts, rattles, opens and pays. An opening that was cut short is finished
// at the next start.
class MimicChest : public FieldCreature {
 public:
  static constexpr float kOpeningSeconds = 4.3f;

  MimicChest() : FieldCreature(Creature::kMimic) {}

  Handle<Node> dia;     // The icon that flies,
  Handle<Node> diaPos;  // and where to.

  // Once, when the modifiers are known.
  void StartMimic();
  void OnLevelBought() override;

  // Events of its animation.
  void MimicWaveSound();
  void MimicOpenSound();

 private:
  void MimicCreate();
  Routine MimicCoroutine(int coolTime);
  Routine MimicGetDia(float afterSeconds);
  int DrawPayout();
  Routine Fly(PendingReward reward);

  RoutineId myMimic{};
};

}  // namespace featherfield
