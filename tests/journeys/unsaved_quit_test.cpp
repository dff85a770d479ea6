/*
 * Plays the game with a disk that refuses writes and checks what leaving it then says and saves.
 * The fixture buys doves that stay unsaved, and each test leaves by another route: the Back popup,
 * the window's close button, or a quit in spite of the warning. The feather count tells the
 * outcome: below 1000 the purchases were kept, at 1000 they were lost.
 */
#include "core/app/data_manager.h"
#include "core/app/scene_index.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class UnsavedQuit : public Journey {
 protected:
  void SetUp() override {
    PrepareReturningPlayer();
    PrepareDiscoveredUpTo(2);
    store().Set(kFeathers, 1000);
  }

  // Two doves bought while nothing reaches the disk.
  void BuyTwoDovesUnsaved() {
    EnterField();
    // The disk fills up only after the field has loaded, so the 1000 feathers are already saved
    // and just the purchases are at stake.
    driver().SetDiskFull(true);
    Tap("DovebuyActivePanel");
    Tap("DoveCreate:1");
    Tap("DoveCreate:1");
    Back();
  }
};

TEST_F(UnsavedQuit, TheQuitQuestionWarnsWhileTheSaveFailsInEitherPopup) {
  BuyTwoDovesUnsaved();
  const std::int64_t feathers = store().Get(kFeathers);
  // If nothing had been bought, the comparison at the end would prove nothing.
  ASSERT_LT(feathers, 1000);
  for (const Language language : {Language::kEnglish, Language::kKorean}) {
    runtime().Instance<DataManager>()->sl = language;
    Back();
    Wait(0.5);
    // The two languages open different popups, told apart here by the name of their quit button.
    EXPECT_TRUE(CanTap(language == Language::kKorean ? "GameExitBtn" : "ExitBtn"));
    EXPECT_TRUE(Sees("aren't saved yet"));
    EXPECT_TRUE(Sees("Quit anyway"));
    EXPECT_FALSE(Sees("Going already?"));
    ExpectAllTextsFit();
    Tap("Panel_BackArrowBtn");
  }

  // Once the game has caught up, the question is the usual one, and nothing was lost.
  driver().SetDiskFull(false);
  Wait(1.1);
  runtime().Instance<DataManager>()->sl = Language::kEnglish;
  Back();
  Wait(0.5);
  EXPECT_TRUE(Sees("Going already?"));
  EXPECT_FALSE(Sees("aren't saved yet"));
  Tap("ExitBtn");
  EXPECT_FALSE(driver().IsRunning());
  EXPECT_EQ(store().Get(kFeathers), feathers);
}

TEST_F(UnsavedQuit, ClosingTheWindowAsksWhileUnsavedAndElseQuitsAtOnce) {
  BuyTwoDovesUnsaved();
  driver().Close();
  Wait(0.5);
  ASSERT_TRUE(driver().IsRunning());
  EXPECT_TRUE(Sees("aren't saved yet"));
  Tap("Panel_BackArrowBtn");

  driver().SetDiskFull(false);
  Wait(1.1);
  driver().Close();
  // There is no Wait after Close, so a popup or a delayed quit would fail here.
  EXPECT_FALSE(driver().IsRunning());
}

// The games of their own scene, and the loading scene, have no quit popup of their own.
TEST_F(UnsavedQuit, ClosingTheWindowAsksAwayFromTheFieldToo) {
  BuyTwoDovesUnsaved();
  const std::int64_t feathers = store().Get(kFeathers);
  for (const SceneIndex scene : {kMergeGameScene, kChallengeScene, kLoadingScene}) {
    SCOPED_TRACE(scene);
    runtime().Instance<DataManager>()->LoadScene(scene);
    Wait(1);
    driver().Close();
    Wait(0.5);
    ASSERT_TRUE(driver().IsRunning());
    EXPECT_TRUE(Sees("aren't saved yet"));
    ExpectAllTextsFit();
    Tap("KeepPlaying");
    EXPECT_FALSE(Sees("aren't saved yet"));
  }

  // The question opens while the save still fails, and the disk recovers behind it, so the open
  // popup has to change its own text.
  driver().Close();
  Wait(0.5);
  driver().SetDiskFull(false);
  Wait(1.1);
  EXPECT_TRUE(Sees("Going already?"));
  Tap("QuitAnyway");
  EXPECT_FALSE(driver().IsRunning());
  EXPECT_EQ(store().Get(kFeathers), feathers);
}

TEST_F(UnsavedQuit, AQuitAnywayTriesOnceMoreAndSaysWhatWasLost) {
  for (const bool diskComesBack : {true, false}) {
    SCOPED_TRACE(diskComesBack);
    // The first round ends with the purchases saved, so the second needs its 1000 back.
    store().Set(kFeathers, 1000);
    BuyTwoDovesUnsaved();
    // Just over two minutes unsaved are reported as 3, so a begun minute counts as a whole one.
    Wait(125);
    Back();
    Wait(0.5);
    // Between two of the game's tries.
    if (diskComesBack) driver().SetDiskFull(false);
    const std::int64_t feathers = store().Get(kFeathers);
    // Capturing starts after the long wait, so messages from earlier failed saves can't satisfy or
    // spoil the checks.
    testing::internal::CaptureStderr();
    Tap("ExitBtn");
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(driver().IsRunning());
    if (diskComesBack) {
      EXPECT_EQ(store().Get(kFeathers), feathers);
      EXPECT_THAT(said, testing::Not(testing::HasSubstr("lost")));
    } else {
      EXPECT_EQ(store().Get(kFeathers), 1000);
      EXPECT_THAT(said, testing::HasSubstr("without saving its last 3 minutes of play, which are "
                                           "lost: the disk is full"));
    }
  }
}

}  // namespace
}  // namespace featherfield
