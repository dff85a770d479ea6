/*
 * Runs coroutines on a component and counts or notes what they do as frames pass. A few small
 * routines serve most tests: one repeats a call after each wait, one notes a bracket on either
 * side of a wait, one holds an object, and one waits for an answer. The tests then vary the frame
 * rate, the time scale and the way in which owner or routine ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

// Waits before each call, so starting it calls nothing yet.
Routine Repeat(Wait wait, std::function<void()> call) {
  while (true) {
    co_await wait;
    call();
  }
}

// Takes its arguments by value, since a coroutine outlives the call that made it; only the diary
// must outlive the routine.
Routine Bracket(Diary* diary, std::string name, Wait wait) {
  diary->Note(name + "(");
  co_await wait;
  diary->Note(")" + name);
}

// Waits for ever, and holds on to `local` until it is ended.
Routine Hold([[maybe_unused]] std::shared_ptr<void> local) {
  while (true) co_await NextFrame();
}

Routine NoteAnswer(Diary* diary, Future<std::string> future) { diary->Note(co_await future); }

class RoutineTest : public testing::Test, public Diary, public Stage {
 protected:
  // Owners are plain components on nodes of their own, so one can be hidden or destroyed without
  // touching another.
  Component& NewOwner() { return root().AddChild("Owner").Add<Component>(); }

  Component& owner = NewOwner();
  int count = 0;
  const std::function<void()> tick = [this] { ++count; };
};

TEST_F(RoutineTest, RunsAtOnceAndResumesAtMostOnceAFrameInTheOrderStarted) {
  owner.StartRoutine(Repeat(Seconds(0), [this] {
    Note("a");
    // Started in the middle of a frame, c notes "c(" at once but resumes in the next frame, even
    // with a wait of zero.
    if (++count == 1) owner.StartRoutine(Bracket(this, "c", Seconds(0)));
  }));
  owner.StartRoutine(Bracket(this, "b", NextFrame()));
  EXPECT_EQ(Take(), "b(");
  Frame();
  EXPECT_EQ(Take(), "a c( )b");
  Frame();
  EXPECT_EQ(Take(), "a )c");
}

TEST_F(RoutineTest, ALoopEarnsTheSameAtThirtyAndSixtyFramesASecond) {
  for (const double rate : {30, 60}) {
    for (const auto& [period, times] :
         {std::pair{0.04f, 15000}, {0.07f, 8571}, {0.1f, 6000}, {0.35f, 1714}, {1.0f, 600}}) {
      // Time left over from one wait has to count towards the next. At 30 frames a second a wait
      // of 0.07 ends on the third frame, at 0.1; without the carry-over there would be 6000 calls
      // instead of 8571.
      framesPerSecond = rate;
      count = 0;
      const RoutineId id = owner.StartRoutine(Repeat(Seconds(period), tick));
      Play(600);
      // Otherwise this loop would go on adding to the count of the next round.
      owner.StopRoutine(id);
      EXPECT_EQ(count, times) << period << " s at " << rate;
    }
  }
}

TEST_F(RoutineTest, AStallIsNotMadeUpForInABurst) {
  owner.StartRoutine(Repeat(Seconds(0.1), tick));
  runtime().Step(5);
  Play(0.5);
  // The long step holds fifty periods but may yield only a call or so, and the half second after
  // it gives about five.
  EXPECT_LE(count, 7);
}

TEST_F(RoutineTest, OnlyGameTimeHasAScale) {
  int real = 0;
  owner.StartRoutine(Repeat(Seconds(1), tick));
  owner.StartRoutine(Repeat(RealSeconds(1), [&real] { ++real; }));
  runtime().timeScale = 3;
  Play(2);
  runtime().timeScale = 0;
  Play(2);
  // Two seconds at triple speed give six; the two at scale 0 add none, while real time counts all
  // four.
  EXPECT_EQ(count, 6);
  EXPECT_EQ(real, 4);
}

TEST_F(RoutineTest, GoesOnWhileDisabledAndEndsForGoodWhenHidden) {
  owner.StartRoutine(Repeat(NextFrame(), tick));
  owner.SetEnabled(false);
  Frame();
  EXPECT_EQ(count, 1);

  owner.node().SetActive(false);
  // Refused outright on a hidden owner: not even the opening bracket is noted.
  owner.StartRoutine(Bracket(this, "hidden", NextFrame()));
  owner.node().SetActive(true);
  Frame();
  EXPECT_EQ(count, 1);
  EXPECT_EQ(Take(), "");
}

TEST_F(RoutineTest, MayEndItselfInAnyWay) {
  RoutineId id{};
  const std::function<void(Component&)> endings[] = {
      [&id](Component& self) { self.StopRoutine(id); },
      [](Component& self) { self.node().SetActive(false); },
      [](Component& self) { self.node().Destroy(); },
      [this](Component&) { runtime().LoadScene(0); }};
  for (const auto& end : endings) {
    Component& self = NewOwner();
    // The first call comes in a later frame, when id is already set. The callback uses its
    // captures and the owner after ending itself, so neither may be freed before it returns.
    id = self.StartRoutine(Repeat(NextFrame(), [&] {
      end(self);
      Note(self.node().name);
    }));
    Play(0.1);
    EXPECT_EQ(Take(), "Owner");
  }
}

TEST_F(RoutineTest, ANestedRoutineIsAPartOfItsCaller) {
  const auto twice = [](Diary* diary) -> Routine {
    co_await Bracket(diary, "a", Seconds(0.5));
    co_await Bracket(diary, "b", Seconds(0.5));
  };
  const RoutineId id = owner.StartRoutine(twice(this));
  Play(0.5);
  // The outer routine goes straight on to b in the frame in which a ends.
  EXPECT_EQ(Take(), "a( )a b(");
  // Ends the nested b as well, so its closing bracket is missing.
  owner.StopRoutine(id);
  Play(1);
  EXPECT_EQ(Take(), "");

  const auto failing = []() -> Routine {
    // The error passes up through the outer routine and out of the frame.
    co_await Repeat(NextFrame(), [] { throw std::runtime_error("broken"); });
  };
  owner.StartRoutine(failing());
  EXPECT_THROW(Frame(), std::runtime_error);
}

TEST_F(RoutineTest, ItsLocalsGoBeforeItsOwnerAndMayStopOtherRoutines) {
  const Handle<Component> leaving = NewOwner();
  RoutineId other{};
  // A shared_ptr calls its deleter even for a null pointer, so this runs when the routine's local
  // goes. The handle shows whether the owner is still there.
  leaving->StartRoutine(Hold(std::shared_ptr<void>(nullptr, [&](void*) {
    Note(leaving ? "before" : "after");
    owner.StopRoutine(other);
  })));
  other = owner.StartRoutine(Repeat(Seconds(1), tick));
  leaving->node().Destroy();
  Play(2);
  EXPECT_EQ(Take(), "before");
  EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, AnAnswerArrivesInAFrameAndNeverAtAnOwnerThatIsGone) {
  const Future<std::string> forLiving;
  // Copies of a future share one answer, so fulfilling this one reaches the copy that the routine
  // took.
  const Future<std::string> forDead;
  Component& doomed = NewOwner();
  owner.StartRoutine(NoteAnswer(this, forLiving));
  doomed.StartRoutine(NoteAnswer(this, forDead));
  doomed.node().Destroy();
  Play(1);

  forLiving.Fulfil("living");
  forDead.Fulfil("dead");
  // Fulfilling resumes nothing by itself; that happens in the next frame.
  EXPECT_EQ(Take(), "");
  Frame();
  EXPECT_EQ(Take(), "living");
}

}  // namespace
}  // namespace featherfield
