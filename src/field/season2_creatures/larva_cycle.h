#pragma once

#include <array>
#include <mutex>

#include "core/game_component.h"
#include "field/season2_creatures/npc_larva.h"
#include "field/season2_creatures/npc_levels.h"

namespace featherfield {

// Sends the larvas on their runs. The main thread counts the cool-down, and the timer thread starts
// a run once it is reached.
class LarvaCycle : public GameComponent {
 public:
  // The larva of every run, and the bundle larva that may follow it. They share a parent.
  std::array<Handle<NPC_Larva>, 2> Season2Larva_larvas;

  // Tells it the larva's level, null for none, and starts the cycle if that is the first.
  void Season2Larva_RunCheck(const Basic_Data* level);
  void Season2Larva_Update();

 private:
  static constexpr float kNoBundleRun = -1;

  void OnQuit() override { Stop(); }
  void OnDestroy() override { Stop(); }

  void Stop();
  void Season2Larva_Run(Worker::Thread& self, NPC_Larva& leader,
                        const std::atomic<bool>& isGameScene);
  void CountDownToBundleRun();

  const Basic_Data* level_ = nullptr;
  float Season2Larva_babyTimer = kNoBundleRun;

  // Guards the four below. A larva's lock may be taken under it, never the reverse.
  std::mutex mutex_;
  bool Season2Larva_running = false;
  float Season2Larva_timer = 0;
  float coolTime_Larva = 0;  // Worked out on the main thread, which alone may read the hub.
  bool Season2Larva_isBabyTimerCheck = false;

  Worker thread;
};

}  // namespace featherfield
