#pragma once

#include "core/game_component.h"
#include "core/hub/pending_reward.h"

namespace featherfield {

// How earned diamonds reach the player: an icon flies to the counter, the counter pulses, and 0.8 s
// after the call the amount is credited. It is owed from the call on, so a flight that is cut short
// loses nothing. Main scene only:
//
//   Instance<DiamondFlight>()->DiaGet(icon, 10);
class DiamondFlight : public GameComponent {
 public:
  Handle<Node> dia;  // Hidden. Each flight flies a copy of it.
  Handle<Node> diaFinishPos;

  void DiaGet(const Node& from, int num) { DiaGet(from.WorldPosition(), num); }
  void DiaGet(Vec2 world, int num);

 private:
  Routine DiaScale(PendingReward reward);
};

}  // namespace featherfield
