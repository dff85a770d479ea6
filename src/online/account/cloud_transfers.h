#pragma once

#include <functional>
#include <string>

#include "core/game_component.h"
#include "core/upward_calls.h"
#include "platform/services/cloud_database.h"

namespace featherfield {

// Sends the save to the account's node and fetches it back. It belongs to the run, so a transfer
// goes on when the screen that began it closes.
class CloudTransfers : public GameComponent, public CloudBackup {
 public:
  // Told once how the transfer ended, in words for the player. It may come at once.
  using Report = std::function<void(std::string message)>;

  void SaveData() override;
  void SaveData(Report report) { StartRoutine(Upload(std::move(report))); }
  // From the main scene a success restarts the game, and is not reported.
  void LoadData(Report report) { StartRoutine(Download(std::move(report))); }
  // The last restore found the account's node empty, and no backup has been made since.
  bool FoundNoCopy() const { return foundNoCopy_; }

 private:
  Routine Upload(Report report);
  Routine Download(Report report);
  // What failed, and why when asking again cannot help.
  std::string Failed(std::string failed, const CloudAnswer& answer) const;
  std::string NoNodeKey(std::string failed) const;
  std::string LoadFailed() const;

  std::string NowState;  // How the restores went, for development builds.
  // The node of this run's last backup, which may have arrived even if it was reported as failed.
  std::string lastSentTo_;
  bool foundNoCopy_ = false;
  bool refusalLogged_ = false;
};

}  // namespace featherfield
