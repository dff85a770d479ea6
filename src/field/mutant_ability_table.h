#pragma once

#include "core/game_component.h"
#include "core/upward_calls.h"

namespace featherfield {

struct MutantAbillity;

// The rule book of what each mutant does for the player. An ability is applied once in the life of
// a main scene: when its mutant is discovered, or else when the scene starts.
class MutantAbilityTable : public GameComponent, public MutantAbilities {
 public:
  void AbilitySwitch(int doveNumber) override;

  // The first mutant, with a few diamonds, is a present of the tutorial.
  void GiveFirstMutant();
  // Catches up with a save that has passed that step without it.
  void GiveFirstMutantIfDue();

 private:
  void AbilitySwitch_Season1(int doveNumber);
  void AbilitySwitch_Season2(int doveNumber, const MutantAbillity& ability);
};

}  // namespace featherfield
