/*
 * Plays runs of the game against real save files, then damages, locks, starves or kills them and
 * checks what the next run finds. An OpenSave is one run: Play commits a numbered frame through a
 * SaveStore on a SqliteSaveFile, and Frame tells which frame the values read back make up. After
 * PlayTwoRuns the save holds frame 2 and the last good copy frame 1, so the frame number shows
 * which of them a run went on from. Each run on a folder has to close before the next opens it.
 */
#include "backends/sqlite/sqlite_save_file.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <bit>
#include <csignal>
#include <fstream>
#include <limits>
#include <random>

#include "backends/desktop/data_folder.h"
#include "backends/sqlite/save_recovery.h"
#include "platform/services/save_store.h"
#include "support/expectations.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr SaveKey<int> kFrame{"FRAME", 0};
constexpr SaveKeyFamily<std::string> kFiller{"FILLER"};
constexpr int kFillers = 4;
constexpr std::size_t kPageBytes = 4096;

// One run of the game, as far as the save can tell.
struct OpenSave {
  explicit OpenSave(const TempFolder& folder, std::chrono::milliseconds copyInterval = 1h)
      : file(folder.Path(), copyInterval) {}

  // Neighbouring frames differ in every byte: frame 1 is 3000 times 'b', frame 2 is 'c'. The
  // letters repeat after 26 frames.
  static std::string Filler(int frame) { return std::string(3000, 'a' + frame % 26); }

  // A frame's writes span several pages, so a torn commit would show.
  bool Play(int frame) {
    store.Set(kFrame, frame);
    for (int i = 0; i < kFillers; ++i) store.Set(kFiller(i), Filler(frame));
    return store.Commit();
  }

  // The frame whose state this is; -1 for a mixture.
  int Frame() const {
    const int frame = store.Get(kFrame);
    for (int i = 0; i < kFillers; ++i) {
      // Frame 0 is a save in which no frame was played: kFrame reads as its default and the
      // fillers must be empty, not Filler(0), which is 3000 times 'a'.
      if (store.Get(kFiller(i)) != (frame == 0 ? "" : Filler(frame))) return -1;
    }
    return frame;
  }

  SqliteSaveFile file;
  SaveStore store{file};
};

void Overwrite(const fs::path& path, std::size_t offset, const std::string& bytes) {
  std::fstream(path, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
}

// Comparing with == would not do: a NaN differs from itself and -0.0f equals 0.0f. A string gives
// its characters, as its own object bytes hold a pointer.
std::string BitsOf(const SaveValue& value) {
  return std::visit(
      []<typename T>(const T& held) {
        if constexpr (std::is_same_v<T, std::string>) {
          return held;
        } else {
          return std::string(reinterpret_cast<const char*>(&held), sizeof held);
        }
      },
      value);
}

class SaveFileThreads : public testing::Test {
 protected:
  // Leaves frame 1 in the last good copy and frame 2 in the save.
  void PlayTwoRuns() {
    OpenSave(folder_).Play(1);
    // Nothing is committed here, so the copy this run leaves holds frame 1. The braces matter:
    // OpenSave(folder_); would declare a variable named folder_.
    OpenSave{folder_};  // NOLINT(bugprone-unused-raii): a run that only opens and closes the save.
    const std::string copy = folder_.Read(kLastGoodCopyName);
    OpenSave(folder_).Play(2);
    folder_.Write(kLastGoodCopyName, copy);  // That run's own copy raced with its commit.
  }

  // Opens the copy as the save of another folder, so that looking at it changes nothing in
  // folder_. A damaged copy has nothing to fall back on there and reads as frame 0.
  int FrameInCopy() {
    const TempFolder elsewhere;
    elsewhere.Write(kSaveName, folder_.Read(kLastGoodCopyName));
    return OpenSave(elsewhere).Frame();
  }

  TempFolder folder_;
};

TEST_F(SaveFileThreads, EveryTypeComesBackBitForBit) {
  using Floats = std::numeric_limits<float>;
  const float oddNan = std::bit_cast<float>(0xffc01234);
  // The two ones, std::int64_t{1} and true, differ only in type, and "007" would come back as 7
  // from a numeric column. The length 7 counts the zero byte, which would otherwise end the
  // string, and three UTF-8 bytes for the last letter.
  const std::vector<SaveValue> values{std::numeric_limits<int>::min(),
                                      std::numeric_limits<std::int64_t>::max(),
                                      std::int64_t{1},
                                      true,
                                      false,
                                      -0.0f,
                                      oddNan,
                                      std::string(),
                                      std::string("007"),
                                      std::string("a\0\xff'둘", 7),
                                      Vec2{Floats::denorm_min(), -Floats::infinity()},
                                      Color{0.1f, Floats::max(), oddNan, -0.0f}};
  {
    OpenSave run(folder_);
    EXPECT_EQ(run.store.Recovery(), SaveRecovery::kNone);
    run.Play(1);
    run.store.Wipe();
    run.store.Write("REMOVED", 1);
    for (std::size_t i = 0; i < values.size(); ++i) run.store.Write(std::to_string(i), values[i]);
    run.store.Commit();
    // Removed only after a commit, so a row already in the file has to go, not just a pending
    // write.
    run.store.Remove("REMOVED");
    run.store.Commit();
  }
  const StringMap<SaveValue> read = SqliteSaveFile(folder_.Path()).ReadAll();
  ASSERT_EQ(read.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(read.at(std::to_string(i)).index(), values[i].index()) << i;
    EXPECT_EQ(BitsOf(read.at(std::to_string(i))), BitsOf(values[i])) << i;
  }
}

TEST_F(SaveFileThreads, RowsThatMakeNoSenseAreSkipped) {
  OpenSave{folder_};  // NOLINT(bugprone-unused-raii): a run that only opens and closes the save.
  // Each bad row fails in its own way: an unknown type, text for a number, 2^32, which would wrap
  // to 0 in an int, one byte where a Vec2 has eight, NULL, and a bool of 2.
  sqlite::Database(folder_ / kSaveName, sqlite::Database::Mode::kExisting)
      .Execute(R"(INSERT INTO save VALUES ('good', 'int', 7), ('a', 'matrix', 1), ('b', 'int', 'x'),
        ('c', 'int', 4294967296), ('d', 'vec2', x'00'), ('e', 'string', NULL), ('f', 'bool', 2))");
  SqliteSaveFile file(folder_.Path());
  EXPECT_EQ(file.Recovery(), SaveRecovery::kNone);
  EXPECT_THAT(file.ReadAll(), testing::ElementsAre(testing::Pair("good", 7)));
}

TEST_F(SaveFileThreads, EachDamagedSaveIsKeptAndTheGameGoesOnFromTheCopy) {
  const fs::path save = folder_ / kSaveName;
  // An empty file, one cut after two pages, one five bytes short, one that is no database, one
  // with a ruined second page, and a sound database without its table, which SQLite's own
  // integrity check would let pass.
  const std::function<void()> damages[] = {
      [&] { fs::resize_file(save, 0); },
      [&] { fs::resize_file(save, 2 * kPageBytes); },
      [&] { fs::resize_file(save, fs::file_size(save) - 5); },
      [&] { folder_.Write(kSaveName, std::string(2 * kPageBytes, 'x')); },
      [&] { Overwrite(save, kPageBytes, std::string(100, '\xff')); },
      [&] { sqlite::Database(save, sqlite::Database::Mode::kExisting).Execute("DROP TABLE save"); },
  };
  std::vector<std::string> damaged;
  for (const auto& damage : damages) {
    SCOPED_TRACE(damaged.size());
    PlayTwoRuns();
    damage();
    damaged.push_back(folder_.Read(kSaveName));
    const OpenSave run(folder_);
    EXPECT_EQ(run.store.Recovery(), SaveRecovery::kFromLastGoodCopy);
    EXPECT_EQ(run.Frame(), 1);
  }
  for (std::size_t i = 0; i < damaged.size(); ++i) {
    EXPECT_TRUE(folder_.Read("save.damaged-" + std::to_string(i + 1) + ".db") == damaged[i]) << i;
  }
  EXPECT_EQ(OpenSave(folder_).store.Recovery(), SaveRecovery::kNone);
}

TEST_F(SaveFileThreads, TheLogOfACrashedRunIsSetAsideUntouchedWithItsDamagedSave) {
  OpenSave(folder_).Play(1);
  sqlite::Database crashed(folder_ / kSaveName, sqlite::Database::Mode::kExisting);
  crashed.Execute("PRAGMA user_version = 9");
  const std::string log = folder_.Read("save.db-wal");
  std::string scrambled = folder_.Read(kSaveName);
  scrambled.replace(kPageBytes, 100, 100, '\xff');

  for (const std::string& content : {scrambled, std::string()}) {
    const TempFolder after;
    after.Write(kSaveName, content);
    after.Write("save.db-wal", log);
    after.Write(kLastGoodCopyName, "damaged too");
    EXPECT_EQ(OpenSave(after).store.Recovery(), SaveRecovery::kStartedEmpty);
    EXPECT_TRUE(after.Read("save.damaged-1.db") == content);
    EXPECT_TRUE(after.Read("save.damaged-1.db-wal") == log);
    EXPECT_EQ(after.Read("save.last-good.damaged-1.db"), "damaged too");
  }
}

TEST_F(SaveFileThreads, ADamagedLogDoesNotCostASoundSave) {
  PlayTwoRuns();
  folder_.Write("save.db-wal", "not a log");
  folder_.Write("save.db-shm", "not an index");
  const OpenSave run(folder_);
  EXPECT_EQ(run.Frame(), 2);
  // The value tells that a recovery took place, not that play went back: frame 2 was in the save,
  // while the copy held frame 1.
  EXPECT_EQ(run.store.Recovery(), SaveRecovery::kFromLastGoodCopy);
  EXPECT_EQ(folder_.Read("save.damaged-1.db-wal"), "not a log");
}

TEST_F(SaveFileThreads, AMissingSaveComesBackFromTheCopy) {
  PlayTwoRuns();
  fs::remove(folder_ / kSaveName);
  EXPECT_EQ(OpenSave(folder_).Frame(), 1);
}

TEST_F(SaveFileThreads, ASaveThatMayNotBeOpenedIsNotTakenForDamaged) {
  PlayTwoRuns();
  fs::permissions(folder_.Path(), fs::perms::all);
  constexpr uid_t kNobody = 65534;
  const bool isRoot = geteuid() == 0;  // Whom permissions do not stop.
  for (const fs::perms allowed : {fs::perms::none, static_cast<fs::perms>(0444)}) {
    fs::permissions(folder_ / kSaveName, allowed);
    if (isRoot && seteuid(kNobody) != 0) GTEST_SKIP() << "There is no other user to be";
    EXPECT_THAT([&] { OpenSave{folder_}; }, FailsSaying("Cannot open the save"));
    // Only the effective user was changed, so root can be taken back, and it must be before the
    // next change of permissions on a file that root owns.
    ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  }
  fs::permissions(folder_ / kSaveName, fs::perms::owner_all);
  EXPECT_EQ(OpenSave(folder_).Frame(), 2);
}

TEST_F(SaveFileThreads, TheCopyFollowsPlay) {
  OpenSave run(folder_, 5ms);
  for (const int frame : {1, 2}) {
    run.Play(frame);
    EXPECT_TRUE(Eventually(
        [&] { return fs::exists(folder_ / kLastGoodCopyName) && FrameInCopy() == frame; }));
  }
}

TEST_F(SaveFileThreads, DamageDuringPlayNeverReachesTheCopy) {
  PlayTwoRuns();
  sqlite::Database save(folder_ / kSaveName, sqlite::Database::Mode::kExisting);
  Overwrite(folder_ / kSaveName, kPageBytes, std::string(100, '\xff'));
  EXPECT_THROW(RefreshLastGoodCopy(save, folder_.Path()), sqlite::Error);
  EXPECT_EQ(FrameInCopy(), 1);
}

TEST_F(SaveFileThreads, ACommitOnAFullDiskIsReportedWritesNothingAndWorksLater) {
  {
    OpenSave run(folder_);
    run.Play(1);

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit full{256 * kPageBytes, before.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with EFBIG instead.
    // Only the soft limit is lowered, so it can be raised again.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    // The larger outgrows SQLite's cache, so it fails in a statement instead of in the commit.
    for (const std::size_t pages : {300, 3000}) {
      run.store.Write("LARGE", std::string(pages * kPageBytes, 'x'));
      EXPECT_FALSE(run.Play(2));
      EXPECT_TRUE(run.store.Failure());
      EXPECT_EQ(SaveStore(run.file).Get(kFrame), 1);
    }
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    // Nothing is set again: the store still holds frame 2 from the failed commits, and EndFrame
    // has to commit it.
    run.store.EndFrame(1);
    EXPECT_FALSE(run.store.Failure());
  }
  EXPECT_EQ(OpenSave(folder_).Frame(), 2);
}

// No room at all for a file to grow in, as on a full disk.
class NoRoom {
 public:
  // The signal is ignored before the limit falls, and the destructor undoes both in reverse, so no
  // write meets the limit while the signal can still kill.
  NoRoom() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit none{0, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  NoRoom(const NoRoom&) = delete;
  NoRoom& operator=(const NoRoom&) = delete;
  ~NoRoom() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int);
};

TEST_F(SaveFileThreads, AFullDiskAtTheStartIsToldAsSuchAndCostsNothing) {
  const TempFolder empty;
  PlayTwoRuns();
  for (const TempFolder* folder : {&empty, static_cast<const TempFolder*>(&folder_)}) {
    const NoRoom noRoom;
    EXPECT_THAT([&] { OpenSave{*folder}; }, FailsSaying("The disk is full, so the save"));
  }
  EXPECT_EQ(OpenSave(folder_).store.Recovery(), SaveRecovery::kNone);
  EXPECT_EQ(OpenSave(folder_).Frame(), 2);
}

TEST(SqliteError, TellsANoRoomAndAForbiddenWriteFromTheRest) {
  // SQLITE_IOERR_WRITE comes with ENOSPC, EFBIG and EROFS, so there the system error has to
  // decide. The full and read-only codes tell by themselves, extended ones too:
  // SQLITE_READONLY_DBMOVED is 1032, whose low byte is 8, SQLITE_READONLY.
  const struct {
    int code;
    int systemError;
    bool isNoSpace;
    bool isDenied;
  } cases[] = {
      {SQLITE_FULL, 0, true, false},
      {SQLITE_IOERR_WRITE, ENOSPC, true, false},
      {SQLITE_IOERR_SHMSIZE, EDQUOT, true, false},
      {SQLITE_IOERR_WRITE, EFBIG, true, false},
      {SQLITE_READONLY, 0, false, true},
      {SQLITE_READONLY_DBMOVED, 0, false, true},
      {SQLITE_IOERR_WRITE, EROFS, false, true},
      {SQLITE_CANTOPEN, EACCES, false, true},
      {SQLITE_IOERR_FSYNC, EIO, false, false},
      {SQLITE_CORRUPT, 0, false, false},
  };
  for (const auto& each : cases) {
    const sqlite::Error error(each.code, "", each.systemError);
    EXPECT_EQ(error.IsNoSpace(), each.isNoSpace) << each.code << ' ' << each.systemError;
    EXPECT_EQ(error.IsDenied(), each.isDenied) << each.code << ' ' << each.systemError;
  }
}

TEST_F(SaveFileThreads, TheLogStaysBoundedWhenCommitsNeverPause) {
  OpenSave run(folder_, 20ms);
  // A frame writes at least kFillers pages, so this is the bound several times over.
  for (int frame = 1; frame <= SqliteSaveFile::kMostLogPages; ++frame) ASSERT_TRUE(run.Play(frame));
  // Measured while the run is open, since closing it would remove the log. The extra twentieth
  // leaves room for the header before each page in the log; the division comes last because 21 /
  // 20 alone is 1.
  EXPECT_LT(fs::file_size(folder_ / "save.db-wal"),
            SqliteSaveFile::kMostLogPages * kPageBytes * 21 / 20);
}

TEST_F(SaveFileThreads, AWriterKilledAtAnyMomentLeavesTheEndOfAFrame) {
  // Shared rather than copied by fork, so the count a killed child wrote can be read here.
  void* shared =
      mmap(nullptr, kPageBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto& committed = *new (shared) std::atomic<int>(0);
  std::mt19937 random(1);

  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int before = committed;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // An exception ends the child here instead of unwinding into its copy of the test runner.
      // That, or a failed Play followed by _exit, is not a death by SIGKILL, so the check of the
      // status fails.
      [&]() noexcept {
        const DataFolder lock(folder_.Path());
        OpenSave run(folder_, 5ms);
        for (int frame = run.Frame() + 1; run.Play(frame); ++frame) committed = frame;
      }();
      _exit(1);
    }
    // One writer in four may die while it opens the save; the others get to play first.
    if (round % 4 != 0) {
      EXPECT_TRUE(Eventually([&] { return committed > before; }));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (round % 4 ? 30000 : 3000)));
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Closes at the end of the round, before the next fork, as an SQLite connection must not be
    // carried across one.
    const OpenSave run(folder_);
    ASSERT_EQ(run.store.Recovery(), SaveRecovery::kNone);
    // The writer may have died between a commit and telling of it.
    ASSERT_THAT(run.Frame(), testing::AnyOf(committed.load(), committed + 1));
    // If 7 was told and the save shows 8, the next round has to count from 8.
    committed = run.Frame();
  }
  munmap(shared, kPageBytes);
}

}  // namespace
}  // namespace featherfield
