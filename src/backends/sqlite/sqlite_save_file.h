#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

#include "backends/sqlite/database.h"
#include "backends/sqlite/save_table.h"
#include "platform/services/save_file.h"

namespace featherfield {

// `save.db` in the data folder. A commit only appends to SQLite's write-ahead log. What waits for
// the disk, checkpoints and the last good copy, is left to a thread of its own.
class SqliteSaveFile final : public SaveFile {
 public:
  // The log's length in pages (4 kB) at which the upkeep thread starts a checkpoint, and the length
  // at which a commit waits for one because the disk is not keeping up.
  static constexpr int kCheckpointPages = 1000;
  static constexpr int kMostLogPages = 8000;

  // Recovers from damage; throws FatalError if the save cannot be opened for another reason. The
  // caller keeps other instances out of the folder (see DataFolder).
  explicit SqliteSaveFile(const std::filesystem::path& folder,
                          std::chrono::milliseconds copyInterval = std::chrono::minutes(3));

  StringMap<SaveValue> ReadAll() override;
  std::optional<SaveFailure> Commit(const SaveChanges& changes) override;
  SaveRecovery Recovery() const override { return recovery_; }

 private:
  void RunUpkeep(const std::stop_token& stop, std::chrono::milliseconds copyInterval);
  void EmptyLog();
  void RefreshCopy();

  const std::filesystem::path folder_;
  const SaveRecovery recovery_;

  // Taken before `writeMutex_`. Guards the upkeep connection.
  std::mutex upkeepMutex_;
  sqlite::Database upkeep_;

  // Held for every write, so the two connections never meet in SQLite's own, polling, lock.
  std::mutex writeMutex_;
  sqlite::Database database_;
  SaveTable table_;
  int logPages_ = 0;
  bool checkpointWanted_ = false;
  bool copyIsStale_ = false;
  std::condition_variable_any wakeUpkeep_;

  std::jthread upkeepThread_;
};

}  // namespace featherfield
