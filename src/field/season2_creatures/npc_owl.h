#pragma once

#include <cstdint>

#include "core/game_component.h"
#include "field/season2_creatures/owed_reward.h"
#include "platform/scene/animator.h"

namespace featherfield {

// Once woken, the owl waits a moment to be pressed and then pays silver feathers, pressed or not.
class NPC_Owl : public GameComponent {
 public:
  enum class ANIMATE_PHASE { DESTROY, WAIT, AMAZING_START, AMAZING_WAIT, AMAZING };

  Handle<Animator> Basic_ani;  // "motion": 0 idles, 1 pays.
  Handle<Node> pressControl;   // Shown while it waits to be pressed.

  ANIMATE_PHASE phase() const { return Basic_phase; }

  void Basic_ActiveStart();
  void Basic_ActiveClick();
  void Basic_ActiveEnd();

 private:
  void Update() override;
  void OnDestroy() override { Basic_phase = ANIMATE_PHASE::DESTROY; }

  void Enter(ANIMATE_PHASE next);
  std::int64_t UndoubledReward() const;

  ANIMATE_PHASE Basic_phase = ANIMATE_PHASE::WAIT;
  float Basic_timer = 0;
  OwedReward owed_{Currency::kSilverFeathers};
};

}  // namespace featherfield
