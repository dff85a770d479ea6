// What a frame pays for saving: three keys of a well-played save, in one commit.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "backends/sqlite/sqlite_save_file.h"
#include "platform/services/save_store.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

constexpr int kKeysInSave = 2000;
constexpr SaveKeyFamily<int> kKey{"KEY"};
// All three lie among the 2000 keys that both writers fill in first, so a commit replaces rows and
// the save keeps its size.
const std::array kChangedKeys{kKey(100), kKey(500), kKey(900)};

class ThroughStore {
 public:
  ThroughStore() {
    for (int i = 0; i < kKeysInSave; ++i) store_.Set(kKey(i), 0);
    store_.Commit();
  }

  // Answers whether the commit went well, as BareSqlite::Commit does, so that the templates below
  // can drive either writer.
  bool Commit(int value) {
    for (const SaveKey<int>& key : kChangedKeys) store_.SetAndSave(key, value);
    store_.EndFrame(0);
    return !store_.Failure();
  }

 private:
  // The order matters: the file is built from the folder's path and the store from the file, and
  // they are destroyed in reverse.
  TempFolder folder_;
  SqliteSaveFile file_{folder_.Path()};
  SaveStore store_{file_};
};

// The same table and durability, with prepared statements and SQLite's automatic checkpoints.
class BareSqlite {
 public:
  BareSqlite() {
    sqlite3_open((folder_ / "bare.db").c_str(), &database_);
    sqlite3_exec(database_,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE save(key TEXT PRIMARY KEY, type TEXT NOT NULL, value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(database_, "BEGIN", -1, &begin_, nullptr);
    sqlite3_prepare_v2(database_, "REPLACE INTO save VALUES(?, 'int', ?)", -1, &write_, nullptr);
    sqlite3_prepare_v2(database_, "COMMIT", -1, &commit_, nullptr);
    // One transaction around the whole fill; without it each of the 2000 writes would be a commit
    // of its own.
    Run(begin_);
    for (int i = 0; i < kKeysInSave; ++i) Write(kKey(i).name, 0);
    Run(commit_);
  }
  ~BareSqlite() {
    // Statements go first: sqlite3_close refuses to close a connection that still has any.
    for (sqlite3_stmt* statement : {begin_, write_, commit_}) sqlite3_finalize(statement);
    sqlite3_close(database_);
  }

  bool Commit(int value) {
    bool ok = Run(begin_);
    // &= does not short-circuit, so a failed write does not keep the others from being tried.
    for (const SaveKey<int>& key : kChangedKeys) ok &= Write(key.name, value);
    // COMMIT stands before ok so that it runs even after a failed write; otherwise the transaction
    // could stay open and the next BEGIN would fail.
    return Run(commit_) && ok;
  }

 private:
  static bool Run(sqlite3_stmt* statement) {
    // The result of the step can be dropped because sqlite3_reset returns the error of the last
    // step, and it also readies the statement for its next run.
    sqlite3_step(statement);
    return sqlite3_reset(statement) == SQLITE_OK;
  }
  bool Write(std::string_view key, int value) {
    // SQLITE_STATIC makes no copy of the text, so the key must live until Run() has stepped the
    // statement, before this call returns.
    sqlite3_bind_text(write_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(write_, 2, value);
    return Run(write_);
  }

  TempFolder folder_;
  sqlite3* database_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};

// Back to back, so the checkpoints' share is in the figure whoever makes them.
template <typename Writer>
void ThreeKeyCommit(benchmark::State& state) {
  Writer writer;
  // The fill wrote 0 and the first commit writes 1, so each commit brings values that differ from
  // the stored ones.
  int value = 0;
  for (auto _ : state) {
    if (!writer.Commit(++value)) return state.SkipWithError("a commit failed");
  }
}
BENCHMARK(ThreeKeyCommit<BareSqlite>)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ThreeKeyCommit<ThroughStore>)->UseRealTime()->Unit(benchmark::kMicrosecond);

// At the game's pace and through two checkpoints, to show the worst that a frame meets.
template <typename Writer>
void CommitEveryFrame(benchmark::State& state) {
  const auto now = std::chrono::steady_clock::now;
  Writer writer;
  int value = 0;
  double worst = 0;
  for (auto _ : state) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
    const auto start = now();
    if (!writer.Commit(++value)) return state.SkipWithError("a commit failed");
    const double seconds = std::chrono::duration<double>(now() - start).count();
    // Only the commit is reported; the sleep stays out of the figure.
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
  }
  state.counters["worst_us"] = worst * 1e6;
}
void AtFramePace(benchmark::internal::Benchmark* run) {
  // The count is fixed because the sleeps are not in the manual time, by which the library would
  // otherwise choose it. 700 sleeps of 16 ms take at least 11.2 seconds.
  run->Iterations(700)->UseManualTime()->Unit(benchmark::kMicrosecond);
}
BENCHMARK(CommitEveryFrame<BareSqlite>)->Apply(AtFramePace);
BENCHMARK(CommitEveryFrame<ThroughStore>)->Apply(AtFramePace);

}  // namespace
}  // namespace featherfield
