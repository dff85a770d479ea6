#include "backends/sqlite/save_recovery.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "backends/desktop/files.h"
#include "backends/sqlite/save_table.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;
using sqlite::Database;

constexpr std::uintmax_t kSmallestPageBytes = 512;

// What SQLite appends to a database's name for the files that belong to it. The database comes
// first: a log left behind is recognised as a stray, but a database would open without its log.
constexpr std::array kParts{"", "-wal", "-shm", "-journal"};

fs::path Part(fs::path database, const char* suffix) { return database += suffix; }

bool AnyPartExists(const fs::path& database) {
  return std::ranges::any_of(kParts, [&](auto part) { return fs::exists(Part(database, part)); });
}

bool HasLog(const fs::path& database) {
  const fs::path log = Part(database, "-wal");
  return fs::exists(log) && fs::file_size(log) > 0;
}

// SQLite would write over such a log without a word. Zeros are what a power cut leaves of a log
// that was just being begun.
bool HasDamagedLog(const fs::path& database) {
  if (!HasLog(database)) return false;
  std::array<char, 3> head{};
  if (!std::ifstream(Part(database, "-wal"), std::ios::binary).read(head.data(), head.size())) {
    return false;
  }
  constexpr std::array<char, 3> kLogMagic{0x37, 0x7f, 0x06};
  return head != kLogMagic && head != std::array<char, 3>{};
}

// Changes neither the database nor its log.
bool IsSound(const fs::path& path) {
  if (!fs::exists(path)) return false;
  // SQLite takes an empty file for a new database and deletes its log, and it pads a cut page with
  // zeros. A save is never empty, and only an unfinished checkpoint leaves part of a page.
  const std::uintmax_t bytes = fs::file_size(path);
  if (bytes < kSmallestPageBytes || (bytes % kSmallestPageBytes != 0 && !HasLog(path))) {
    return false;
  }
  try {
    Database database(path, Database::Mode::kExisting);
    database.LeaveFilesAloneOnClose();
    database.CheckIntegrity();
    const SaveTable table(database);
    return true;
  } catch (const sqlite::Error& error) {
    if (!error.IsDamage()) throw;
    return false;
  }
}

// Answers whether there was anything to set aside.
bool SetAside(const fs::path& database, std::span<const char* const> parts = kParts) {
  if (!AnyPartExists(database)) return false;
  fs::path aside;
  for (int number = 1; aside.empty() || AnyPartExists(aside); ++number) {
    aside = fs::path(database).replace_extension(".damaged-" + std::to_string(number) + ".db");
  }
  for (const char* part : parts) {
    if (!fs::exists(Part(database, part))) continue;
    fs::rename(Part(database, part), Part(aside, part));
    Log("Part of a damaged save is kept as " + Part(aside, part).string());
  }
  return true;
}

// Where a database is built before it takes the place of `target`.
fs::path FreshDraft(const fs::path& target) {
  fs::path draft = Part(target, ".new");
  for (const char* part : kParts) fs::remove(Part(draft, part));
  return draft;
}

// Starts from `source`, or from nothing.
void CreateSave(const fs::path& save, const std::optional<fs::path>& source) {
  const fs::path draft = FreshDraft(save);
  if (source) fs::copy_file(*source, draft);
  {
    Database database(draft, Database::Mode::kCreate);
    database.Execute("PRAGMA synchronous = OFF");  // It is flushed once, when it is complete.
    if (!source) SaveTable::Create(database);
    database.Execute("PRAGMA journal_mode = WAL");
  }
  MoveIntoPlace(draft, save);
}

}  // namespace

SaveRecovery EnsureSoundSave(const fs::path& folder) {
  const fs::path save = folder / kSaveName;
  const fs::path copy = folder / kLastGoodCopyName;

  // Without its log the save is as of its last checkpoint, and no copy is made before one.
  const bool lostLog = HasDamagedLog(save) && SetAside(save, std::span(kParts).subspan(1));
  if (IsSound(save)) return lostLog ? SaveRecovery::kFromLastGoodCopy : SaveRecovery::kNone;

  const bool hasGoodCopy = IsSound(copy);
  const bool lostSave = SetAside(save) || lostLog;
  if (hasGoodCopy) {
    CreateSave(save, copy);
    return SaveRecovery::kFromLastGoodCopy;
  }
  const bool lostCopy = SetAside(copy);
  CreateSave(save, std::nullopt);
  return lostSave || lostCopy ? SaveRecovery::kStartedEmpty : SaveRecovery::kNone;
}

void RefreshLastGoodCopy(Database& save, const fs::path& folder) {
  const fs::path copy = folder / kLastGoodCopyName;
  const fs::path draft = FreshDraft(copy);
  save.CheckIntegrity();
  save.Prepare("VACUUM INTO ?").Bind(1, draft.native()).Run();
  if (!IsSound(draft)) throw std::runtime_error("the copy came out damaged");
  MoveIntoPlace(draft, copy);
}

}  // namespace featherfield
