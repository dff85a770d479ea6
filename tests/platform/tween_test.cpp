/*
 * Plays animations on nodes and checks where they stand after a known time. Animate() queues steps
 * that run one after another, Play and Step let time pass, and callbacks write to the diary, so
 * Take() shows which of them ran.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/probe.h"
#include "support/stage.h"

namespace featherfield {
namespace {

class TweenTest : public testing::Test, public Diary, public Stage {
 protected:
  Node& node = root().AddChild("Node");
};

TEST_F(TweenTest, EasesOutInGameTimeWhileHiddenAndEndsExactlyOnItsTarget) {
  node.SetActive(false);
  node.Animate().MoveLocal({8, 0.1f}, 2);
  runtime().timeScale = 2;
  // At double speed this is 1 of the 2 seconds: 8 × (1 − 0.5²) = 6.
  Play(0.5);
  EXPECT_NEAR(node.position.x, 6, 1e-4);
  Play(0.5);
  EXPECT_EQ(node.position, (Vec2{8, 0.1f}));
}

TEST_F(TweenTest, EachStepSetsOutFromWhatItFindsWithTheTimeLeftOver) {
  node.Animate()
      .Wait(0.25f)
      .Then(node, [this] { node.rotation = 100; })
      .RotateTo(200, 1, Ease::kLinear)
      .ThenDestroy();
  // The wait uses 0.25 s of this single step. The rotation begins at the 100 just set, and the
  // 0.25 s left turn it a quarter of the way to 200.
  runtime().Step(0.5);
  EXPECT_FLOAT_EQ(node.rotation, 125);

  const Handle<Node> handle = node;
  Play(0.75);
  EXPECT_FALSE(handle);
}

TEST_F(TweenTest, DiesWithItsTargetAndSkipsCallbacksWhoseOwnerIsGone) {
  Node& doomed = root().AddChild("Doomed");
  doomed.Animate().FadeTo(0, 0.5f).Then(node, [this] { Note("target"); });
  // Skipping the callback of a lost owner must not hold up the next one.
  node.Animate().Wait(0.5f).Then(doomed, [this] { Note("owner"); }).Then(node, [this] {
    node.Animate().Then(node, [this] { Note("chained"); });
  });
  doomed.Destroy();
  Play(1);
  EXPECT_EQ(Take(), "chained");
}

TEST_F(TweenTest, FliesFromTheWorldToAWidgetAndBack) {
  renderer.window = {500, 1200};
  runtime().camera = {{3, -2}, 5};
  Frame();
  Node& canvas = root().AddCanvas("Canvas", 0);
  Node& counter = canvas.AddChild("Bar", {Stretch(), Top(0, 200)})
                      .AddChild("Counter", {Right(20, 100), Center(100)});
  Node& coin = canvas.AddChild("Coin", {Left(0, 50), Bottom(0, 50)});
  node.position = {1, 1};
  node.scale = {-2, 2};
  node.rotation = 30;
  Node& feather = node.AddChild("Feather");

  // The parent is mirrored, scaled and turned, so the world target has to be converted through all
  // three.
  feather.Animate().MoveTo(counter.WorldPosition(), 0.5f);
  coin.Animate().MoveTo(node.WorldPosition(), 0.5f);
  Play(0.5);
  EXPECT_LT((feather.WorldPosition() - counter.WorldPosition()).Length(), 1e-4);
  EXPECT_LT((coin.WorldPosition() - Vec2{1, 1}).Length(), 1e-4);
}

TEST_F(TweenTest, TintingANodeThatDrawsNothingIsAnErrorAndNoCrash) {
  EXPECT_THROW(node.Animate().TintTo(kRed, 1), std::logic_error);
}

}  // namespace
}  // namespace featherfield
