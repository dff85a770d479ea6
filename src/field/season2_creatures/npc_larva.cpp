/*
 * Takes a larva through one outing after another: a run along its path, a short pause in which the
 * reward shows, and a return to rest at the path's end. Update carries out MOVE_START,
 * AMAZING_START and END once and moves on, while StepMotion, on the worker, ends MOVE and AMAZING
 * when their time is up. The two meet in Basic_phase, Basic_timer and Basic_pos, so both work on
 * these under mutex_. The reward is owed from the run's start but credited when the diamond's
 * animation has finished.
 */
#include "field/season2_creatures/npc_larva.h"

#include <string>

#include "core/app/data_manager.h"
#include "field/season2_creatures/npc_levels.h"

namespace featherfield {
namespace {

constexpr float Basic_moveTime = kLarvaRunSeconds;
constexpr float Basic_amazingTime = 0.5f;

}  // namespace

NPC_Larva::ANIMATE_PHASE NPC_Larva::phase() const {
  const std::scoped_lock lock(mutex_);
  return Basic_phase;
}

void NPC_Larva::Enter(ANIMATE_PHASE next) {
  const std::scoped_lock lock(mutex_);
  // Timer and phase change under one lock, so StepMotion cannot pair the new phase with the old
  // time. Otherwise a larva tapped 4 seconds into its run would end its 0.5-second pause at once.
  Basic_timer = 0;
  Basic_phase = next;
}

// Leaves the phase alone: after a slow frame the timer thread may have begun a run already.
void NPC_Larva::Start() {
  Basic_collider->SetEnabled(false);
  Basic_targets_pos = {Basic_targets[0]->WorldPosition(), Basic_targets[1]->WorldPosition()};
  Basic_pos = Basic_targets_pos[1];
  node().SetWorldPosition(Basic_pos);
  Season2Larva_UI->SetActive(true);
  // Started last, because the thread reads the path's ends without a lock.
  thread.Start(runtime().services().clock,
               [this, &isGameScene = data().isGameScene](Worker::Thread& self) {
                 Basic_ThreadRun(self, isGameScene);
               });
}

void NPC_Larva::OnDestroy() {
  Enter(ANIMATE_PHASE::DESTROY);
  thread.Stop();
}

void NPC_Larva::Basic_ThreadRun(Worker::Thread& self, const std::atomic<bool>& isGameScene) {
  while (phase() != ANIMATE_PHASE::DESTROY && self.Sleep(kLarvaThreadStep) && isGameScene) {
    StepMotion();
  }
}

void NPC_Larva::StepMotion() {
  const std::scoped_lock lock(mutex_);
  if (Basic_phase == ANIMATE_PHASE::AMAZING && Basic_timer >= Basic_amazingTime) {
    Basic_phase = ANIMATE_PHASE::END;
  } else if (Basic_phase == ANIMATE_PHASE::MOVE && Basic_timer >= Basic_moveTime) {
    Basic_timer = 0;
    Basic_phase = ANIMATE_PHASE::AMAZING_START;
  } else if (Basic_phase == ANIMATE_PHASE::MOVE) {
    // Times from 6 seconds up took the branch above, so the ratio stays below 1: at 1.5 seconds it
    // is 0.25, a quarter of the way.
    Basic_pos = Lerp(Basic_targets_pos[0], Basic_targets_pos[1], Basic_timer / Basic_moveTime);
  }
}

void NPC_Larva::Update() {
  std::unique_lock lock(mutex_);
  switch (Basic_phase) {
    case ANIMATE_PHASE::MOVE_START:
      Basic_phase = ANIMATE_PHASE::MOVE;
      // At once, or it would show at the path's end until the thread's next step.
      Basic_pos = Basic_targets_pos[0];
      node().SetWorldPosition(Basic_pos);
      lock.unlock();
      Basic_collider->SetEnabled(true);
      Basic_ani->SetInt("motion", 0);
      owed_.RaiseTo(runtime(), Reward());
      break;
    case ANIMATE_PHASE::MOVE:
      Basic_timer += DeltaTime();
      node().SetWorldPosition(Basic_pos);
      break;
    case ANIMATE_PHASE::AMAZING_START:
      Basic_phase = ANIMATE_PHASE::AMAZING;
      lock.unlock();
      OpenReward();
      break;
    case ANIMATE_PHASE::AMAZING: Basic_timer += DeltaTime(); break;
    case ANIMATE_PHASE::END:
      Basic_phase = ANIMATE_PHASE::WAIT;
      Basic_pos = Basic_targets_pos[1];
      node().SetWorldPosition(Basic_pos);
      lock.unlock();
      Season2Larva_UIRewardParent->SetActive(false);
      Basic_ani->SetInt("motion", 0);
      break;
    case ANIMATE_PHASE::WAIT:
    case ANIMATE_PHASE::DESTROY: break;
  }
}

int NPC_Larva::Reward() const {
  if (node().name != kLeaderName) return 1;
  const Basic_Data* row =
      bus().Basic_GetEvent<NPC_MANAGER___SEASON2_LARVA__GET_DATA>(SavedNpcLevel(store(), kLarva));
  return row ? row->Basic_rewardValue : 0;
}

void NPC_Larva::OpenReward() {
  Basic_collider->SetEnabled(false);
  Basic_ani->SetInt("motion", 1);
  // The level may have risen during the run. With 3 owed and 5 due now, this adds 2 and the text
  // shows "+5".
  owed_.RaiseTo(runtime(), Reward());
  Season2Larva_UIRewardText->SetText("+" + std::to_string(owed_.amount()));
  Season2Larva_UIRewardParent->SetWorldPosition(node().WorldPosition());
  Season2Larva_UIRewardParent->SetActive(true);

  Node& diamond = *Season2Larva_diaImg;
  Tween& flight = diamond.Animate();
  if (ShownSeason() == SEASON::_2) {
    diamond.SetWorldPosition(node().WorldPosition());
    diamond.scale = Uniform(1);
    diamond.SetActive(true);
    flight.MoveTo(Season2Larva_diaDestination->WorldPosition(), 0.5f).ScaleTo(1.2f, 0.2f);
  }
  // Outside the season-2 view nothing flies, but the tween still runs, because its end is what
  // credits the reward.
  flight.ScaleTo(0.01f, 0.2f).Then(*this, [this] { Update_GetDia(); });
}

void NPC_Larva::Update_GetDia() {
  Season2Larva_diaImg->SetActive(false);
  owed_.Credit();
}

}  // namespace featherfield
