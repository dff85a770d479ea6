#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin owner of SQLite's handles. Every failure is thrown as an Error.
namespace featherfield::sqlite {

class Error : public std::runtime_error {
 public:
  // `code` may be an extended result code; `systemError` is the errno of a failed file operation.
  Error(int code, const std::string& message, int systemError = 0)
      : std::runtime_error(message), code_(code), systemError_(systemError) {}

  // Whether the file's content is at fault (malformed, not a database, without the tables asked
  // for) rather than the disk, the permissions or a lock.
  bool IsDamage() const;
  // The disk, or the user's share of it, has no room for what was to be written.
  bool IsNoSpace() const;
  // The file or its folder may not be written to.
  bool IsDenied() const;

 private:
  int code_;
  int systemError_;
};

// Lives no longer than its database.
class Statement {
 public:
  // Parameters count from 1. Text and bytes are not copied and must outlast the run.
  Statement& Bind(int parameter, std::int64_t number);
  Statement& Bind(int parameter, std::string_view text);
  Statement& Bind(int parameter, std::span<const std::byte> bytes);

  // Moves to the next row. After the last one, or a failure, the statement can be run again.
  bool Step();
  void Run();

  // Columns count from 0. A view lasts until the next step.
  enum class Kind { kInteger, kText, kBytes, kOther };
  Kind KindOf(int column) const;
  std::int64_t Integer(int column) const;
  std::string_view Text(int column) const;
  std::span<const std::byte> Bytes(int column) const;

 private:
  friend class Database;
  explicit Statement(sqlite3_stmt* handle);

  Statement& Check(int code);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

// One connection, for one thread at a time.
class Database {
 public:
  enum class Mode { kExisting, kCreate };

  // A file that cannot be written to is an error too.
  Database(const std::filesystem::path& path, Mode mode);
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  void Execute(const char* sql);
  Statement Prepare(const char* sql);

  // Reads the whole file and throws the first damage it finds.
  void CheckIntegrity();

  // Turns automatic checkpoints off. After each commit, `observer` is told the log's length in
  // pages instead.
  void ObserveLog(std::function<void(int pages)> observer);
  // Moves what it can of the log into the file, in nobody's way. Answers the pages now moved.
  int Checkpoint();
  // Closing otherwise moves the log into the file and deletes it.
  void LeaveFilesAloneOnClose();

 private:
  friend class Transaction;

  void Check(int code) const;

  std::function<void(int)> logObserver_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

// A write transaction, rolled back unless Commit() succeeds.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void Commit();

 private:
  Database& database_;
};

}  // namespace featherfield::sqlite
