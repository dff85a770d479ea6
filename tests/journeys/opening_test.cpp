/*
 * Plays the game from its start through the logo and the intro until the start button can be
 * tapped. PlayLogo leaves the runtime on the loading scene, and intro() may be called from then
 * on, since it dereferences what it finds there. The tests then sample the camera as it zooms,
 * hold back the version check, or leave partway.
 */
#include <vector>

#include "core/app/data_manager.h"
#include "core/timeline/scene1.h"
#include "platform/services/device.h"
#include "support/journey.h"

namespace featherfield {
namespace {

constexpr const char* kStart = "OnStartButtonClick";

class OpeningThreadTest : public Journey {
 protected:
  void PlayLogo() {
    Start();
    WaitUntil([this] { return runtime().SceneIndex() == kLoadingScene; });
  }
  scene1& intro() { return *runtime().root().Find("Intro")->Get<scene1>(); }
};

TEST_F(OpeningThreadTest, TheLogoLastsTwoSeconds) {
  Start();
  Wait(1.9);
  EXPECT_EQ(runtime().SceneIndex(), kLogoScene);
  Wait(0.3);
  EXPECT_EQ(runtime().SceneIndex(), kLoadingScene);
}

TEST_F(OpeningThreadTest, TheIntroZoomsStepByStepAndOnlyThenOffersTheStart) {
  PlayLogo();
  std::vector<float> sizes{runtime().camera.size};
  float leftmost = 0;
  int frames = 0;
  // The condition doubles as a probe: each poll records a changed camera size and checks both
  // rules, up to the poll that finds the button ready.
  WaitUntil([&] {
    const Camera& camera = runtime().camera;
    if (camera.size != sizes.back()) sizes.push_back(camera.size);
    leftmost = std::min(leftmost, camera.position.x);
    EXPECT_TRUE(camera.size == 6.5f || !intro().meadow->activeSelf());
    EXPECT_TRUE(intro().isEnd || !CanTap(kStart));
    ++frames;
    return CanTap(kStart);
  });

  // Index 0 is the size at the outset, so 20 changes lead to 1, 8 more to 2.9, and one last change
  // makes 30. The polls must number 300 to 348, which is 5.0 to 5.8 seconds at 60 a second.
  ASSERT_EQ(sizes.size(), 21 + 8 + 1);
  EXPECT_NEAR(sizes[20], 1, 1e-4);
  EXPECT_NEAR(sizes[28], 2.9, 1e-4);
  EXPECT_FLOAT_EQ(leftmost, -0.4f);
  EXPECT_NEAR(frames / 60.0, 5.4, 0.4);
  EXPECT_EQ(intro().black->node().opacity, 0);
  EXPECT_NEAR(intro().nameImage->node().WorldPosition().y, 3.5, 1e-3);
  EXPECT_TRUE(Sees("version " + runtime().services().device.AppVersion()));
  ExpectAllTextsFit();
}

TEST_F(OpeningThreadTest, ARefusedVersionHoldsTheStartButtonBack) {
  PlayLogo();
  Wait(1);  // For the account to be settled, which accepts the version.
  intro().VersionCheck = false;
  Wait(7);
  EXPECT_TRUE(intro().isEnd);
  EXPECT_FALSE(CanTap(kStart));

  intro().VersionCheck = true;
  driver().Frame();
  EXPECT_TRUE(CanTap(kStart));
}

TEST_F(OpeningThreadTest, TheTitleDovesKeepToTheLawn) {
  PlayLogo();
  Wait(7);
  const auto& meadow = intro().meadow->children();
  for (int second = 0; second < 200; ++second) {
    Wait(1);
    for (const auto& dove : meadow) {
      if (dove->name.starts_with("DOVE")) {
        ASSERT_LT(dove->position.y, -0.2f);
      }
    }
  }
}

TEST_F(OpeningThreadTest, CanBeCutShortAtAnyPoint) {
  // The first two moments fall within the logo, the last two after it.
  for (const double seconds : {0.0, 1.05, 2.3, 4.9}) {
    Start();
    Wait(seconds);
    driver().Quit();
  }
  PlayLogo();
  Wait(0.2);
  runtime().Instance<DataManager>()->Restart();
  EnterField();
}

}  // namespace
}  // namespace featherfield
