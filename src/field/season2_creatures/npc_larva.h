#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>

#include "core/game_component.h"
#include "field/season2_creatures/owed_reward.h"
#include "platform/scene/animator.h"
#include "platform/scene/collider.h"
#include "platform/scene/worker.h"
#include "platform/widgets/text.h"

namespace featherfield {

// How long the larvas' threads sleep between two steps.
inline constexpr std::chrono::milliseconds kLarvaThreadStep{100};

// A larva walks its path and pays diamonds at the end of it, or sooner when it is tapped. Its
// motion thread ends the timed phases and works out its place; the main thread counts the time and
// does everything that can be seen.
class NPC_Larva : public GameComponent {
 public:
  enum class ANIMATE_PHASE {
    DESTROY,
    WAIT,
    MOVE_START,
    MOVE,
    AMAZING_START,
    AMAZING,
    END,
  };

  // The larva of this name pays its level's reward; any other pays one diamond.
  static constexpr const char* kLeaderName = "Square";

  std::array<Handle<Node>, 2> Basic_targets;  // The path's start, and its end, where it rests.
  Handle<Animator> Basic_ani;                 // "motion": 0 walks, 1 pays.
  Handle<Collider> Basic_collider;
  Handle<Node> Season2Larva_UI;
  Handle<Node> Season2Larva_UIRewardParent;
  Handle<Text> Season2Larva_UIRewardText;
  Handle<Node> Season2Larva_diaImg;
  Handle<Node> Season2Larva_diaDestination;

  // Any thread may call these three.
  void Basic_MoveStart() { Enter(ANIMATE_PHASE::MOVE_START); }
  void Basic_MoveEnd() { Enter(ANIMATE_PHASE::AMAZING_START); }
  ANIMATE_PHASE phase() const;

  bool Basic_colliderEnable() const { return Basic_collider && Basic_collider->enabled(); }

 private:
  void Start() override;
  void Update() override;
  void OnQuit() override { thread.Stop(); }
  void OnDestroy() override;

  void Enter(ANIMATE_PHASE next);
  void Basic_ThreadRun(Worker::Thread& self, const std::atomic<bool>& isGameScene);
  void StepMotion();

  int Reward() const;
  void OpenReward();
  void Update_GetDia();

  std::array<Vec2, 2> Basic_targets_pos;  // Written before the thread starts.
  OwedReward owed_{Currency::kDiamonds};

  mutable std::mutex mutex_;  // Guards the three below. No other lock is taken under it.
  ANIMATE_PHASE Basic_phase = ANIMATE_PHASE::WAIT;
  float Basic_timer = 0;
  Vec2 Basic_pos;

  Worker thread;
};

}  // namespace featherfield
