#pragma once

#include "core/game_component.h"
#include "field/season2_creatures/owed_reward.h"
#include "platform/scene/animator.h"

namespace featherfield {

class NPC_Manager;

// The nest bird flies off and comes back with golden feathers. Its flight is an animation, which
// says when they are delivered.
class NPC_Vulture : public GameComponent {
 public:
  Handle<NPC_Manager> NM;
  Handle<Animator> Basic_ani;

  void GoFly();

  // For the flight to call, once each.
  void GetGoldFeather();
  void RewardTextOff();

 private:
  int LevelReward() const;

  OwedReward owed_{Currency::kGoldenFeathers};
};

}  // namespace featherfield
