#include "backends/sqlite/sqlite_save_file.h"

#include <utility>

#include "backends/sqlite/save_recovery.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

FatalError Unreadable(const std::filesystem::path& folder, const std::exception& reason) {
  return FatalError("Cannot open the save " + (folder / kSaveName).string() + ": " + reason.what());
}

}  // namespace

SqliteSaveFile::SqliteSaveFile(const std::filesystem::path& folder,
                               std::chrono::milliseconds copyInterval) try
    : folder_(std::filesystem::absolute(folder)),
      recovery_(EnsureSoundSave(folder_)),
      upkeep_(folder_ / kSaveName, sqlite::Database::Mode::kExisting),
      database_(folder_ / kSaveName, sqlite::Database::Mode::kExisting),
      table_(database_) {
  for (sqlite::Database* connection : {&database_, &upkeep_}) {
    connection->Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    connection->ObserveLog([this](int pages) { logPages_ = pages; });
  }
  upkeepThread_ = std::jthread(
      [this, copyInterval](const std::stop_token& stop) { RunUpkeep(stop, copyInterval); });
} catch (const std::runtime_error& error) {
  throw Unreadable(folder, error);
}

StringMap<SaveValue> SqliteSaveFile::ReadAll() try {
  return table_.ReadAll();
} catch (const sqlite::Error& error) {
  throw Unreadable(folder_, error);
}

std::optional<std::string> SqliteSaveFile::Commit(const SaveChanges& changes) {
  std::unique_lock writing(writeMutex_);
  if (logPages_ >= kMostLogPages) {
    writing.unlock();
    EmptyLog();
    writing.lock();
  }

  std::optional<std::string> failure;
  try {
    table_.Apply(changes);
    copyIsStale_ = true;
  } catch (const sqlite::Error& error) {
    failure = error.what();
  }
  // On a full disk, an emptied log gives the next try room that is already allotted.
  if (failure || logPages_ >= kCheckpointPages) {
    checkpointWanted_ = true;
    wakeUpkeep_.notify_one();
  }
  return failure;
}

void SqliteSaveFile::RunUpkeep(const std::stop_token& stop,
                               std::chrono::milliseconds copyInterval) {
  const auto now = std::chrono::steady_clock::now;
  RefreshCopy();
  auto nextCopy = now() + copyInterval;
  while (true) {
    std::unique_lock lock(writeMutex_);
    wakeUpkeep_.wait_until(lock, stop, nextCopy, [this] { return checkpointWanted_; });
    if (stop.stop_requested()) return;
    const bool checkpoint = std::exchange(checkpointWanted_, false);
    bool copy = false;
    if (now() >= nextCopy) {
      copy = std::exchange(copyIsStale_, false);
      nextCopy = now() + copyInterval;
    }
    lock.unlock();

    if (checkpoint) EmptyLog();
    if (copy) RefreshCopy();
  }
}

void SqliteSaveFile::EmptyLog() try {
  const std::scoped_lock upkeep(upkeepMutex_);
  const int moved = upkeep_.Checkpoint();
  // The first write after a complete checkpoint starts the log again and waits for the disk while
  // it does. Making that write here, between two frames, spares the next commit.
  const std::scoped_lock writing(writeMutex_);
  if (moved >= logPages_) upkeep_.Execute("PRAGMA user_version = 1");
} catch (const sqlite::Error&) {
  // Everything is still in the log, and the next commit asks again. If the disk is full, that
  // commit fails too and is what the player is told of.
}

void SqliteSaveFile::RefreshCopy() try {
  const std::scoped_lock upkeep(upkeepMutex_);
  upkeep_.Checkpoint();
  RefreshLastGoodCopy(upkeep_, folder_);
} catch (const std::runtime_error& error) {
  Log(std::string("The last good copy of the save was not refreshed: ") + error.what());
}

}  // namespace featherfield
