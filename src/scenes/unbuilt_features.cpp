/*
 * Adds components with empty handlers to the lifetime's node and enters them as the runtime's
 * CloudBackup and Leaderboards, so that calls through those interfaces reach an object and change
 * nothing.
 */
#include "scenes/unbuilt_features.h"

#include "core/app/data_manager.h"
#include "core/upward_calls.h"

namespace featherfield {
namespace {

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

}  // namespace featherfield
