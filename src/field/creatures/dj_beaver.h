#pragma once

#include "field/creatures/field_creature.h"

namespace featherfield {

// Each time his cool-down is over the beaver announces a beaver time: a few seconds of lights and
// music in which the season-1 doves peck fast.
class DjBeaver : public FieldCreature {
 public:
  static constexpr float kBannerSeconds = 2;

  DjBeaver() : FieldCreature(Creature::kBeaver) {}

  Handle<Node> beaverTimeText;  // The banner.
  Handle<Node> lightActive;

  // Once, when the modifiers are known.
  void StartBeaver() { StartRoutine(BeaverCoroutine()); }
  // An event of the banner's animation.
  void BeaverSound();

 private:
  Routine BeaverCoroutine();
  Routine BeaverTime();
  void SetDancing(bool dancing);
};

}  // namespace featherfield
