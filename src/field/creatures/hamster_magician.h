#pragma once

#include "field/creatures/field_creature.h"

namespace featherfield {

// The hamster has no timer: his level sets the chance that a merge jumps two levels, and the merge
// itself draws it.
class HamsterMagician : public FieldCreature {
 public:
  HamsterMagician() : FieldCreature(Creature::kHamster) {}

  void OnLevelBought() override {
    store().Set(kFireJumpOn, true);
    store().Set(kFireJumpPercent, table().Row(Level()).Basic_time);
  }
};

}  // namespace featherfield
