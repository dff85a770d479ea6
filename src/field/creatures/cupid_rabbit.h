#pragma once

#include "field/creatures/field_creature.h"

namespace featherfield {

// The cupid merges a pair of doves each time his cool-down is over. He counts only while the merge
// switch is on.
class CupidRabbit : public FieldCreature {
 public:
  CupidRabbit() : FieldCreature(Creature::kCupid) {}

  Handle<Node> FBPanel;  // The cloud panel. He leaves the doves alone while it is shown.

  // Once, when the modifiers are known.
  void StartCupid() { StartRoutine(DoveCupid()); }

 private:
  Routine DoveCupid();
  // Answers whether it found a pair.
  bool Dove_DoveList();
  void Rabbit_SettingMotion(bool isIdle) { animator->SetBool("isAttack", !isIdle); }
};

}  // namespace featherfield
