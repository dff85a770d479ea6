/*
 * Runs an Animator through four small clips on one node and reads the outcome from the diary, the
 * step counter, the node's rotation and the current clip. The fixture adds the clips and
 * transitions, then a test sets parameters and lets frames pass.
 */
#include "platform/scene/animator.h"

#include <gtest/gtest.h>

#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

class AnimatorTest : public testing::Test, public Diary, public Stage {
 protected:
  AnimatorTest() {
    const auto turn = [this](float from) {
      return [this, from](float time) { node.rotation = from + time; };
    };
    // Each pose starts from its own multiple of ten, so a rotation tells which clip set it. The
    // name after the pose is the clip that follows: Peck returns to Idle, while Walk names itself
    // and so loops.
    animator.AddClip({"Idle", 1, turn(0), "Idle"});
    animator.AddClip({"Peck", 0.5f, turn(10), "Idle", {Mark(0, "down"), Mark(0.5f, "up")}});
    animator.AddClip({"Walk", 0.07f, turn(20), "Walk", {{0.07f, {"", node, [this] { ++steps; }}}}});
    animator.AddClip({"Sleep", 0.5f, turn(30), "", {Mark(0.5f, "snore")}});
    animator.AddTransition("Idle", "Peck", Animator::OnTrigger("Eat"));
    animator.AddTransition("Idle", "Walk", Animator::WhenInt("State", 1));
    animator.AddTransition("Walk", "Idle", Animator::WhenInt("State", 0));
    animator.AddTransition("", "Sleep", Animator::WhenBool("Tired", true));
  }

  Animator::Event Mark(float time, const char* word) {
    return {time, {word, node, [this, word] { Note(word); }}};
  }

  Node& node = root().AddChild("Dove");
  Animator& animator = node.Add<Animator>();
  int steps = 0;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce) {
  animator.SetInt("State", 1);
  Frame();
  // Walk has no transition for Eat, so the trigger stays set until State 0 brings Idle back, and
  // Peck then runs once.
  animator.SetTrigger("Eat");
  Play(1);
  EXPECT_EQ(animator.CurrentClip(), "Walk");
  animator.SetInt("State", 0);
  Play(3);
  EXPECT_EQ(Take(), "down up");
  EXPECT_EQ(animator.CurrentClip(), "Idle");
}

TEST_F(AnimatorTest, ALoopRunsItsEventsOnceAPassAtAnyFrameRate) {
  animator.SetInt("State", 1);
  for (const double rate : {30, 60}) {
    framesPerSecond = rate;
    steps = 0;
    animator.Reset();
    Play(10);
    // 10 / 0.07 is 142.86, hence 142 whole passes.
    EXPECT_EQ(steps, 142) << rate;
  }
}

TEST_F(AnimatorTest, HoldsALastPoseUntilItIsShownAgain) {
  animator.SetBool("Tired", true);
  Play(3);
  EXPECT_EQ(Take(), "snore");
  EXPECT_EQ(node.rotation, 30.5f);

  // Before any frame: a node shown late in one is drawn before the animator's next turn.
  node.SetActive(false);
  node.SetActive(true);
  // Idle's pose at time 0, set before any frame has run.
  EXPECT_EQ(node.rotation, 0);
  Frame();
  // Tired is still true, so Sleep is entered again.
  EXPECT_EQ(animator.CurrentClip(), "Sleep");
}

}  // namespace
}  // namespace featherfield
