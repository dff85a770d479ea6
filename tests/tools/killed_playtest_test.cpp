#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include "core/app/data_manager.h"
#include "core/save_keys.h"
#include "core/tables/resources_manager.h"
#include "field/burning/burning.h"
#include "progression/progression_keys.h"
#include "support/journey.h"

namespace featherfield {
namespace {

// The playtest program is killed again and again while burning mode merges and the player buys
// doves and burning time with diamonds. Every save must open, and no purchase or merge may be
// half on disk: the diamonds and what they bought add up, and no dove comes from nowhere.
// FEATHERFIELD_KILLS sets how many times.
constexpr int kCheckKills = 8;
constexpr int kRoom = 30;
constexpr int kDiamondsGiven = 1'000'000;
constexpr int kLastBought = 4;  // Doves 1 to this are bought.
constexpr std::string_view kStart = "OnStartButtonClick";

std::optional<Vec2> Find(Driver& driver, std::string_view action) {
  for (const Screen::Spot& button : ButtonsOnScreen(driver.runtime())) {
    if (button.name == action) return button.point;
  }
  return std::nullopt;
}

bool PlayUntil(Driver& driver, const std::function<bool()>& done) {
  constexpr int kLongestLoad = 30 * Driver::kFramesPerSecond;
  for (int frame = 0; !done(); ++frame) {
    if (frame > kLongestLoad) return false;
    driver.Frame();
  }
  return true;
}

std::string TapLine(Vec2 point) {
  return "tap " + std::to_string(point.x) + " " + std::to_string(point.y) + "\n";
}

class KilledPlaytest : public testing::Test {
 protected:
  // Where the buttons are, found by playing the same save in this process.
  std::string Script() {
    Driver driver({.dataFolder = folder_ / "probe"});
    PrepareSave(driver.store());
    driver.Start();
    const auto shows = [&driver](std::string_view action) {
      return [&driver, action] { return Find(driver, action).has_value(); };
    };
    EXPECT_TRUE(PlayUntil(driver, shows(kStart)));
    std::string script = "start\nwait 15\n" + TapLine(*Find(driver, kStart)) + "wait 3\n";
    driver.Tap(*Find(driver, kStart));
    EXPECT_TRUE(PlayUntil(driver, shows("DovebuyActivePanel")));
    driver.Wait(1);

    std::string round = TapLine(*Find(driver, "DovebuyActivePanel")) + "wait 0.5\n";
    driver.Tap(*Find(driver, "DovebuyActivePanel"));
    driver.Wait(0.5);
    for (int dove = 1; dove <= kLastBought; ++dove) {
      const std::optional<Vec2> buy = Find(driver, "DoveCreateDia:" + std::to_string(dove));
      EXPECT_TRUE(buy) << DoveName(dove);
      if (buy) round += TapLine(*buy) + TapLine(*buy);
    }
    driver.Back();
    driver.Wait(0.5);
    round += "back\nwait 0.5\n" + TapLine(*Find(driver, "BurningAcativePanel")) + "wait 0.5\n";
    driver.Tap(*Find(driver, "BurningAcativePanel"));
    driver.Wait(0.5);
    const std::optional<Vec2> burn = Find(driver, "Burning_OnButtonUp");
    EXPECT_TRUE(burn);
    if (burn) round += TapLine(*burn);
    round += "back\nwait 1\n";
    driver.Quit();
    for (int repeat = 0; repeat < 1000; ++repeat) script += round;
    return script;
  }

  static void PrepareSave(SaveStore& store) {
    store.Set(kFirstConnect, -1);
    store.Set(kTutorialStep, 31);
    store.Set(kMutantFound(1), true);
    store.Set(kFirstFoodDue, false);
    store.Set(kAttendanceAutomatic, false);
    for (int dove = 1; dove <= 12; ++dove) store.Set(kDoveFound(dove), true);
    store.Set(kHighestDove, 12);
    store.Set(kCapacity, kRoom);
    store.Set(kDovesOnField(2), 8);
    store.Set(kDovesOnField(3), 6);
    store.Set(kDiamonds, kDiamondsGiven);
    store.Set(kBurningSeconds, 1'000'000);
  }

  // What the diamonds bought, and the doves that are not on the field although they were made.
  struct Ledger {
    std::int64_t diamonds = 0;  // Held and spent.
    std::int64_t missingDoves = 0;
    std::int64_t purchases = 0;
    std::int64_t merges = 0;
  };

  static Ledger Figures(Driver& driver) {
    const SaveStore& store = driver.store();
    const ResourcesManager& tables = *driver.runtime().Instance<DataManager>()->RM;
    Ledger ledger;
    ledger.diamonds = store.Get(kDiamonds) +
                      std::int64_t{Burning::burningDiaPrice} * store.Get(kBurningPurchases);
    std::int64_t made = store.Get(kTrophyFoodCount);
    for (int dove = 1; dove <= tables.LastDoveNumber(); ++dove) {
      const int bought = store.Get(kDovesBoughtWithDiamonds(dove));
      ledger.diamonds += std::int64_t{bought} * tables.Dove_GetDove(dove - 1).Basic_diaPrice;
      made += bought;
      ledger.purchases += bought;
      ledger.missingDoves -= store.Get(kDovesOnField(dove));
    }
    // A merge turns two into one.
    ledger.purchases += store.Get(kBurningPurchases);
    ledger.merges = store.Get(kMergesMade);
    ledger.missingDoves += made - ledger.merges;
    return ledger;
  }

  // Kills the program after that long, and answers whether it was still running. The script comes
  // through a pipe that stays open, so a program that has played it all waits to be killed instead
  // of quitting, however fast this build is.
  bool RunAndKill(const std::string& script, int milliseconds) {
    const std::string program = (FileResources().Folder().parent_path() / "playtest").string();
    const std::string data = (folder_ / "save").string();
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    const pid_t child = fork();
    if (child == 0) {
      const int nothing = open("/dev/null", O_WRONLY);
      dup2(pipeEnds[0], STDIN_FILENO);
      dup2(nothing, STDOUT_FILENO);
      dup2(nothing, STDERR_FILENO);
      close(pipeEnds[1]);
      execl(program.c_str(), program.c_str(), "--data", data.c_str(), nullptr);
      _exit(127);
    }
    close(pipeEnds[0]);
    // Writing stops with an error once the program is gone; the default would end this test.
    const auto previous = signal(SIGPIPE, SIG_IGN);
    std::thread writer([&script, end = pipeEnds[1]] {
      for (std::size_t sent = 0; sent < script.size();) {
        const ssize_t written = write(end, script.data() + sent, script.size() - sent);
        if (written <= 0) return;
        sent += static_cast<std::size_t>(written);
      }
    });
    usleep(static_cast<useconds_t>(milliseconds) * 1000);
    const bool running = kill(child, SIGKILL) == 0;
    int status = 0;
    waitpid(child, &status, 0);
    writer.join();
    close(pipeEnds[1]);
    signal(SIGPIPE, previous);
    return running && WIFSIGNALED(status);
  }

  // Opens the save, goes onto the field and back out, and answers its figures.
  Ledger Reopen(int kill) {
    Driver driver({.dataFolder = folder_ / "save"});
    EXPECT_EQ(driver.store().Recovery(), SaveRecovery::kNone) << "after kill " << kill;
    driver.Start();
    EXPECT_TRUE(PlayUntil(driver, [&driver] { return Find(driver, kStart).has_value(); }))
        << "after kill " << kill;
    const Ledger ledger = Figures(driver);
    driver.Tap(*Find(driver, kStart));
    EXPECT_TRUE(PlayUntil(driver, [&driver] { return Find(driver, "Food_ButtonUp").has_value(); }))
        << "after kill " << kill;
    driver.Quit();
    return ledger;
  }

  TempFolder folder_;
};

TEST_F(KilledPlaytest, EverySaveOpensAndNoPurchaseOrMergeIsHalfDone) {
  const char* given = std::getenv("FEATHERFIELD_KILLS");
  const int kills = given ? std::atoi(given) : kCheckKills;
  {
    Driver driver({.dataFolder = folder_ / "save"});
    PrepareSave(driver.store());
    driver.Start();
    driver.Quit();
  }
  const std::string script = Script();
  ASSERT_FALSE(HasFailure());

  std::mt19937 moments(7);
  Ledger before = Reopen(0);
  ASSERT_EQ(before.diamonds, kDiamondsGiven);
  int killedRunning = 0;
  for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
    killedRunning += RunAndKill(script, std::uniform_int_distribution(300, 3000)(moments));
    const Ledger after = Reopen(kill);
    EXPECT_EQ(after.diamonds, kDiamondsGiven) << "after kill " << kill;
    // Food that has not hatched yet is lost with the game, and takes a place on the field.
    EXPECT_GE(after.missingDoves, before.missingDoves) << "after kill " << kill;
    EXPECT_LE(after.missingDoves - before.missingDoves, kRoom) << "after kill " << kill;
    before = after;
  }
  EXPECT_EQ(killedRunning, kills);
  // Or the kills have tried nothing.
  EXPECT_GT(before.purchases, kills);
  EXPECT_GT(before.merges, kills);
  std::cerr << before.purchases << " purchases, " << before.merges << " merges\n";
}

}  // namespace
}  // namespace featherfield
