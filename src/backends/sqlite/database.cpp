/*
 * Wraps an SQLite connection, its prepared statements and its write transactions in objects that
 * release them on destruction, and turns failing result codes into Error. A Database prepares a
 * Statement, which is bound, stepped and read. Connection errors take their details from the
 * handle, so LastError has to run before another call on that connection replaces them.
 */
#include "backends/sqlite/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <utility>

namespace featherfield::sqlite {
namespace {

constexpr int kBusyTimeoutMilliseconds = 1000;

// The lower byte of an extended code is its primary code.
int Primary(int code) { return code & 0xff; }

Error LastError(sqlite3* database) {
  const int code = sqlite3_extended_errcode(database);
  // Only a failed file operation leaves an errno that belongs to this error.
  const bool isOfAFile = Primary(code) == SQLITE_IOERR || Primary(code) == SQLITE_CANTOPEN ||
                         Primary(code) == SQLITE_FULL || Primary(code) == SQLITE_READONLY;
  return {code, sqlite3_errmsg(database), isOfAFile ? sqlite3_system_errno(database) : 0};
}

}  // namespace

// SQLITE_ERROR is included because it is what SQLite answers when a statement names a table that
// does not exist.
bool Error::IsDamage() const {
  return Primary(code_) == SQLITE_CORRUPT || Primary(code_) == SQLITE_NOTADB ||
         Primary(code_) == SQLITE_ERROR;
}

bool Error::IsNoSpace() const {
  // A write that the size limit of the process cuts short fails as the full disk does.
  return Primary(code_) == SQLITE_FULL || systemError_ == ENOSPC || systemError_ == EDQUOT ||
         systemError_ == EFBIG;
}

// A refused open can arrive as SQLITE_CANTOPEN, where only the errno tells that permission was the
// cause.
bool Error::IsDenied() const {
  return Primary(code_) == SQLITE_READONLY || Primary(code_) == SQLITE_PERM ||
         systemError_ == EACCES || systemError_ == EPERM || systemError_ == EROFS;
}

Statement::Statement(sqlite3_stmt* handle) : handle_(handle, sqlite3_finalize) {}

Statement& Statement::Check(int code) {
  if (code != SQLITE_OK) throw Error(code, sqlite3_errstr(code));
  return *this;
}

// SQLite refuses to bind while a statement stands at a row, so bind before the first step or after
// Step has answered false. Values stay bound from one run to the next.
Statement& Statement::Bind(int parameter, std::int64_t number) {
  return Check(sqlite3_bind_int64(handle_.get(), parameter, number));
}

// An empty view may have a null pointer, which SQLite would bind as NULL.
Statement& Statement::Bind(int parameter, std::string_view text) {
  return Check(sqlite3_bind_text64(handle_.get(), parameter, text.empty() ? "" : text.data(),
                                   text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

Statement& Statement::Bind(int parameter, std::span<const std::byte> bytes) {
  // A null pointer would bind NULL; a zeroblob of length 0 stays an empty blob.
  if (bytes.empty()) return Check(sqlite3_bind_zeroblob(handle_.get(), parameter, 0));
  return Check(
      sqlite3_bind_blob64(handle_.get(), parameter, bytes.data(), bytes.size(), SQLITE_STATIC));
}

bool Statement::Step() {
  if (sqlite3_step(handle_.get()) == SQLITE_ROW) return true;
  // Resetting answers how the step ended.
  if (sqlite3_reset(handle_.get()) != SQLITE_OK) throw LastError(sqlite3_db_handle(handle_.get()));
  return false;
}

void Statement::Run() {
  while (Step()) {
  }
}

// Ask before reading the column, because SQLite leaves the type undefined once a read has
// converted the value. NULL and floating-point values are kOther.
Statement::Kind Statement::KindOf(int column) const {
  switch (sqlite3_column_type(handle_.get(), column)) {
    case SQLITE_INTEGER: return Kind::kInteger;
    case SQLITE_TEXT: return Kind::kText;
    case SQLITE_BLOB: return Kind::kBytes;
    default: return Kind::kOther;
  }
}

std::int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(handle_.get(), column);
}

std::string_view Statement::Text(int column) const {
  const std::span<const std::byte> bytes = Bytes(column);
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> Statement::Bytes(int column) const {
  // The pointer is fetched before the length, since fetching it may convert the value and change
  // its length. NULL gives an empty span.
  const auto* first = static_cast<const std::byte*>(sqlite3_column_blob(handle_.get(), column));
  return {first, static_cast<std::size_t>(sqlite3_column_bytes(handle_.get(), column))};
}

Database::Database(const std::filesystem::path& path, Mode mode)
    : handle_(nullptr, sqlite3_close_v2) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX |
                    (mode == Mode::kCreate ? SQLITE_OPEN_CREATE : 0);
  sqlite3* opened = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
  // SQLite usually hands out a handle even when opening fails. It is owned before the check so
  // that it gets closed, and so that Check can read the error from it.
  handle_.reset(opened);
  Check(code);
  // SQLite quietly falls back to reading only when a file is write-protected, so a successful open
  // is not proof enough.
  if (sqlite3_db_readonly(opened, "main")) throw Error(SQLITE_READONLY, "the file is read-only");
  sqlite3_busy_timeout(opened, kBusyTimeoutMilliseconds);
}

void Database::Check(int code) const {
  if (code != SQLITE_OK) throw LastError(handle_.get());
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

Statement Database::Prepare(const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  // Only the first statement in sql is compiled; Execute runs several.
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &prepared, nullptr));
  return Statement(prepared);
}

void Database::CheckIntegrity() {
  Statement check = Prepare("PRAGMA integrity_check(1)");
  // A sound file yields the single row "ok"; any other row describes a problem.
  if (!check.Step() || check.Text(0) != "ok") {
    throw Error(SQLITE_CORRUPT, sqlite3_errstr(SQLITE_CORRUPT));
  }
}

void Database::ObserveLog(std::function<void(int)> observer) {
  logObserver_ = std::move(observer);
  const auto hook = [](void* self, sqlite3*, const char*, int pages) {
    static_cast<Database*>(self)->logObserver_(pages);
    return SQLITE_OK;
  };
  // The hook keeps this address, which holds because a Database can be neither copied nor moved.
  sqlite3_wal_hook(handle_.get(), hook, this);
}

int Database::Checkpoint() {
  int moved = 0;
  // Passive mode waits for no reader or writer. The count includes pages moved by earlier
  // checkpoints of the same log, so it compares directly with the length given to the observer.
  Check(
      sqlite3_wal_checkpoint_v2(handle_.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, &moved));
  return moved;
}

void Database::LeaveFilesAloneOnClose() {
  Check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
}

Transaction::Transaction(Database& database) : database_(database) {
  // IMMEDIATE takes the write lock now, so a busy database fails here and not at a later write.
  database_.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
  // Some failures, a full disk among them, have rolled back already.
  sqlite3* handle = database_.handle_.get();
  // Autocommit is off only while a transaction is open, so nothing happens after a successful
  // Commit, while a failed one that left it open is rolled back. Execute is avoided because it
  // could throw from a destructor.
  if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() { database_.Execute("COMMIT"); }

}  // namespace featherfield::sqlite
