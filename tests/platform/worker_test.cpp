/*
 * Checks that worker threads on the test clock run in step with the frames, and that stopping or
 * replacing one, or losing its owner, ends its sleep. Ticking() makes a thread that notes a word
 * at once and again after each full period, until Sleep returns false.
 */
#include "platform/scene/worker.h"

#include <gtest/gtest.h>

#include <latch>

#include "backends/desktop/system_clock.h"
#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

using namespace std::chrono_literals;

// The workers write to the diary without a lock: the test clock alone keeps them apart.
class WorkerThreads : public testing::Test, public Diary, public Stage {
 protected:
  auto Ticking(const char* word, std::chrono::milliseconds period) {
    return [this, word, period](Worker::Thread& thread) {
      do Note(word);
      while (thread.Sleep(period));
    };
  }
};

TEST_F(WorkerThreads, RunInLockstepWithTheFramesInTheSameOrderEveryTime) {
  for (int run = 0; run < 20; ++run) {
    Worker slow, quick, brief;
    slow.Start(clock, Ticking("slow", 25ms));
    quick.Start(clock, Ticking("quick", 10ms));
    brief.Start(clock, [this](Worker::Thread&) { Note("brief"); });
    EXPECT_EQ(Take(), "");
    // The three frames end at about 17, 33 and 50 ms. At 50 both are due, and slow goes first.
    Frame();
    EXPECT_EQ(Take(), "slow quick brief quick");
    Frame();
    EXPECT_EQ(Take(), "quick slow quick");
    Frame();
    EXPECT_EQ(Take(), "quick slow quick");
  }
}

TEST_F(WorkerThreads, IgnoreTheTimeScaleAndTheWallClock) {
  Worker worker;
  worker.Start(clock, Ticking("tick", 1s));
  runtime().timeScale = 5;
  clock.Skip(24h);
  Play(2);
  // The ticks fall at 0, 1 and 2 s.
  EXPECT_EQ(Take(), "tick tick tick");
  EXPECT_EQ(clock.LocalTime().time_since_epoch(), 24h + 2s);
}

TEST_F(WorkerThreads, StopAtOnceWhenReplacedOrWhenTheirOwnerGoes) {
  struct Owner : Component {
    Worker worker;
  };
  Worker& worker = root().AddChild("Owner").Add<Owner>().worker;
  worker.Start(clock, Ticking("never", 1h));
  worker.Start(clock, Ticking("first", 1h));
  Frame();
  worker.Start(clock, Ticking("second", 1s));
  // The owner goes before a second has passed, so its worker notes only once.
  runtime().LoadScene(0);
  Play(3);
  EXPECT_EQ(Take(), "first second");
}

TEST_F(WorkerThreads, StopAtOnceOnTheRealClock) {
  SystemClock real;
  std::latch begun(1);
  Worker worker;
  worker.Start(real, [&](Worker::Thread& thread) {
    begun.count_down();
    Note(thread.Sleep(24h) ? "slept" : "stopped");
  });
  // Makes sure that the thread is running before Stop() is called.
  begun.wait();
  worker.Stop();
  // Relies on Stop() returning only after the thread has made its note.
  EXPECT_EQ(Take(), "stopped");
}

}  // namespace
}  // namespace featherfield
