/*
 * Runs the larvas' cool-down across two threads that share a timer under one mutex.
 * Season2Larva_Update counts it up and saves it, and the thread starts the leader and resets it
 * when the cool-down is reached. A flag then tells the next update to draw whether the bundle
 * larva follows.
 */
#include "field/season2_creatures/larva_cycle.h"

#include <algorithm>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"

namespace featherfield {

void LarvaCycle::Season2Larva_RunCheck(const Basic_Data* level) {
  level_ = level;
  NPC_Larva& leader = *Season2Larva_larvas[0];
  leader.node().parent()->SetActive(level != nullptr);
  if (!level) return;
  {
    const std::scoped_lock lock(mutex_);
    coolTime_Larva = NpcCoolTime(kLarva, *level, PF());
    // Later calls only renew the cool-down; the saved timer is read and the thread started once
    // per run.
    if (std::exchange(Season2Larva_running, true)) return;
    Season2Larva_timer = SavedNpcTimer(store(), kLarva);
  }
  thread.Start(runtime().services().clock,
               [this, &leader, &isGameScene = data().isGameScene](Worker::Thread& self) {
                 Season2Larva_Run(self, leader, isGameScene);
               });
}

void LarvaCycle::Stop() {
  {
    const std::scoped_lock lock(mutex_);
    Season2Larva_running = false;
  }
  // Outside the lock, because the thread's loop takes the same one and could not finish while it
  // is held here.
  thread.Stop();
}

void LarvaCycle::Season2Larva_Run(Worker::Thread& self, NPC_Larva& leader,
                                  const std::atomic<bool>& isGameScene) {
  while (self.Sleep(kLarvaThreadStep) && isGameScene) {
    const std::scoped_lock lock(mutex_);
    if (!Season2Larva_running) return;
    if (Season2Larva_timer < coolTime_Larva) continue;
    leader.Basic_MoveStart();
    Season2Larva_isBabyTimerCheck = true;
    Season2Larva_timer = 0;
  }
}

void LarvaCycle::Season2Larva_Update() {
  const std::scoped_lock lock(mutex_);
  if (!Season2Larva_running) return;
  coolTime_Larva = NpcCoolTime(kLarva, *level_, PF());

  // The cool-down stands still while either larva has its collider on.
  const bool counts = std::ranges::none_of(
      Season2Larva_larvas, [](const auto& larva) { return larva->Basic_colliderEnable(); });
  const bool hasSetOff = std::exchange(Season2Larva_isBabyTimerCheck, false);
  if (counts) Season2Larva_timer += DeltaTime();
  // A spent cool-down is written even if the run began in mid-frame, or a restart would repeat it.
  if (counts || hasSetOff) store().Set(kLarva.timeKey, Season2Larva_timer);

  if (hasSetOff) {
    constexpr float kBundleDelay = 0.5f;
    // At 30 percent, draws 0 to 29 bring the bundle larva; at 0 none does.
    const bool follows = PF().Season2Larva_plusPercent > static_cast<float>(random().Int(0, 100));
    Season2Larva_babyTimer = follows ? kBundleDelay : kNoBundleRun;
  } else {
    CountDownToBundleRun();
  }
}

void LarvaCycle::CountDownToBundleRun() {
  // Negative means that no run is due. From 0.5, frames of 0.2 seconds leave 0.3, 0.1 and then
  // -0.1, which starts the run.
  if (Season2Larva_babyTimer < 0) return;
  Season2Larva_babyTimer -= DeltaTime();
  if (Season2Larva_babyTimer > 0) return;
  Season2Larva_babyTimer = kNoBundleRun;
  Season2Larva_larvas[1]->Basic_MoveStart();
}

}  // namespace featherfield
