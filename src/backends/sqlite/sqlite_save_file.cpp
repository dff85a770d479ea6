#include "backends/sqlite/sqlite_save_file.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include "backends/sqlite/save_recovery.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

SaveFailure::Cause CauseOf(const std::exception& error) {
  using Cause = SaveFailure::Cause;
  if (const auto* database = dynamic_cast<const sqlite::Error*>(&error)) {
    if (database->IsNoSpace()) return Cause::kNoSpace;
    if (database->IsDenied()) return Cause::kNoPermission;
  } else if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
    const std::error_code code = system->code();
    if (code == std::errc::no_space_on_device || code == std::errc::file_too_large ||
        code.value() == EDQUOT) {
      return Cause::kNoSpace;
    }
    if (code == std::errc::permission_denied || code == std::errc::operation_not_permitted ||
        code == std::errc::read_only_file_system) {
      return Cause::kNoPermission;
    }
  }
  return Cause::kOther;
}

// A full disk is no fault of the save, and must not read as one.
FatalError Unreadable(const std::filesystem::path& folder, const std::exception& reason) {
  const std::string save = (folder / kSaveName).string();
  if (CauseOf(reason) == SaveFailure::Cause::kNoSpace) {
    return FatalError("The disk is full, so the save " + save +
                      " cannot be opened: free some space and start the game again");
  }
  return FatalError("Cannot open the save " + save + ": " + reason.what());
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

std::optional<SaveFailure> SqliteSaveFile::Commit(const SaveChanges& changes) {
  std::unique_lock writing(writeMutex_);
  if (logPages_ >= kMostLogPages) {
    writing.unlock();
    EmptyLog();
    writing.lock();
  }

  std::optional<SaveFailure> failure;
  try {
    table_.Apply(changes);
    copyIsStale_ = true;
  } catch (const sqlite::Error& error) {
    failure = SaveFailure{CauseOf(error), error.what()};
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
