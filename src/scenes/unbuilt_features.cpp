#include "scenes/unbuilt_features.h"

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"

namespace featherfield {
namespace {

struct NoBook : Component, DiscoveryBook {
  void DogamSet(int) override {}
};

// With no pages to wait for, the loading cover drops as soon as the hub is running.
struct NoBookToWaitFor : GameComponent {
  void Awake() override {
    bus().Basic_SetEvent<MUTANT_DOVE___BASIC__IS_INITIAL>(
        *this, [this] { return PF().Basic_updatePhase == UPDATE_PHASE::UPDATE; });
  }
};

struct NoCloud : Component, CloudBackup {
  void SaveData() override {}
};

struct NoLeaderboards : Component, Leaderboards {
  void OnLeaderboardBtnClick() override {}
};

}  // namespace

void StandInForUnbuilt(DataManager& lifetime) {
  Node& node = lifetime.node();
  node.runtime().Instance<CloudBackup>() = node.Add<NoCloud>();

  node.runtime().Instance<Leaderboards>() = node.Add<NoLeaderboards>();
}

void StandInForUnbuilt(Prefs& hub) {
  Node& node = hub.node();
  hub.book = hub.MD = node.Add<NoBook>();
  node.Add<NoBookToWaitFor>();
}

}  // namespace featherfield
