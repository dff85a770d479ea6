#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/app/data_manager.h"
#include "core/game_component.h"
#include "online/account/start_status.h"
#include "platform/services/cloud_database.h"

namespace featherfield {

class CloudDatabase;

// The signed-in account. It belongs to the run, so it outlasts a restart of the lifetime object.
struct UserDataBackup {
  std::optional<UserInfo> userInfo;
};

// "GameData/KEY".
std::string CloudNodePath(const std::string& nodeKey);

// The player's account in the cloud: the version gate, and the index that leads from an account to
// the node that holds its copy. Each step returns at once and reports where it leads, if anywhere.
class FBManager : public GameComponent {
 public:
  // Moves the loading scene on, and answers whether it did. A step that it no longer waits for
  // leaves the account as it is.
  using Report = std::function<bool(STATUS)>;

  void FirebaseInit(Report report) { StartRoutine(CheckDependencies(std::move(report))); }
  void CheckCurrentVersion(Report report) { StartRoutine(ReadVersion(std::move(report))); }
  void SearchUserId(Report report) { StartRoutine(LookUp(std::move(report))); }
  // Gives the account a new, empty node. One that it had stays in the cloud, out of reach.
  void JoinID(Report report) { StartRoutine(Join(std::move(report))); }
  // For a backup from an account that the loading scene could not settle: finds the account's
  // node, or gives it one, and sets the user's node key when it succeeds. One runs at a time; while
  // it does, or in the loading scene, another ends at once.
  Routine SettleLater();

  // Of the latest answer to any of these: the kind of its failure, or none when it succeeded.
  std::optional<CloudAnswer::Fault> LastFault() const { return lastFault_; }

 private:
  Routine CheckDependencies(Report report);
  Routine ReadVersion(Report report);
  Routine LookUp(Report report);
  Routine Join(Report report);
  // Writes the node and then the index entry, and answers the key, or "" when the index lacks it.
  Routine MakeNode(std::string entry, Future<std::string> made);

  CloudDatabase& cloud() const { return runtime().services().cloud; }
  // The account's entry, below "User".
  std::string IndexEntry();
  // An empty key lets the player in without a node.
  void Settle(const std::string& nodeKey);

  // Keeps the kind of a failure, and logs its reason once a run: the start-up asks again and again.
  void NoteAnswer(std::string_view what, const CloudAnswer& answer);

  bool isSettlingLater_ = false;
  std::optional<CloudAnswer::Fault> lastFault_;
  std::set<std::string> failuresLogged_;
};

}  // namespace featherfield
