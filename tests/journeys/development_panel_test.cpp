/*
 * Holds the development tools to both sides of their contract: a player's build has none and
 * ignores a stray cheat, while a development build must run them without spoiling the save. The
 * fixture sets the build flag, prepares a returning player and enters the field, in that order.
 * The tests then tap buttons or call the cheat component directly, and judge the outcome by the
 * store, the doves and the notices.
 */
#include "core/app/data_manager.h"
#include "shell/development/cheat_btns.h"
#include "shell/development/notice_manager.h"
#include "shell/development/test_components.h"
#include "support/journey.h"

namespace featherfield {
namespace {

class DevelopmentTools : public Journey {
 protected:
  void EnterBuild(bool isDevelopment) {
    options.isDevelopmentBuild = isDevelopment;
    PrepareReturningPlayer();
    EnterField();
  }
  void OpenPanel() {
    EnterBuild(true);
    Tap("OpenDevelopmentPanel");
  }
};

TEST_F(DevelopmentTools, APlayersBuildHasNoneAndAStrayCheatDoesNothing) {
  EnterBuild(false);
  EXPECT_FALSE(CanTap("OpenDevelopmentPanel"));
  EXPECT_FALSE(runtime().Instance<CheatBtns>());
  EXPECT_FALSE(runtime().Instance<DebugMode>());

  const auto savings = [this] {
    return std::tuple(store().Get(kFeathers), store().Get(kDiamonds), store().Get(kGoldenFeathers),
                      store().Get(kMutantsFound), store().Get(kTutorialStep));
  };
  const auto before = savings();
  // A player's build has no such component, so one is added by hand and its cheats are called
  // through member pointers.
  CheatBtns& stray = hub().node().Add<CheatBtns>();
  for (const auto cheat : {&CheatBtns::Cheat_Feather, &CheatBtns::Cheat_Dia,
                           &CheatBtns::Cheat_GoldFeather, &CheatBtns::Cheat_AllMutantOpen,
                           &CheatBtns::CreateNStateDove, &CheatBtns::DeleteGameData}) {
    (stray.*cheat)();
  }
  Node& debugOnly = hub().node().AddChild("DebugOnly");
  debugOnly.Add<OnlyDebugMode>();
  // These frames give OnlyDebugMode time to switch its node off. In a development build
  // DeleteGameData ends the game, so a game that still runs here has ignored it.
  Wait(0.1);
  ASSERT_TRUE(driver().IsRunning());
  EXPECT_EQ(savings(), before);
  EXPECT_FALSE(debugOnly.activeSelf());
}

TEST_F(DevelopmentTools, OnlyTheNumberOfADoveMakesOne) {
  OpenPanel();
  TextInput& input = *runtime().Instance<CheatBtns>()->stateofN;
  // The number must fill the whole text, so 7x does not pass as 7, and 99999999999 does not even
  // fit in 32 bits.
  for (const char* text : {"", "0", "-3", "dove", "7x", "141", "99999999999"}) {
    input.SetText(text);
    Tap("CreateNStateDove");
    EXPECT_TRUE(hub().doveList.empty()) << text;
  }
  ExpectAllTextsFit();
  input.SetText("60");
  Tap("CreateNStateDove");
  EXPECT_EQ(store().Get(kDovesOnField(60)), 1);
  EXPECT_TRUE(store().Get(kDoveFound(60)));
}

TEST_F(DevelopmentTools, OpeningEveryMutantAgainCountsNoneTwice) {
  EnterBuild(true);
  runtime().Instance<CheatBtns>()->Cheat_AllMutantOpen();
  const int found = store().Get(kMutantsFound);
  EXPECT_TRUE(store().Get(kMutantFound(140)));
  runtime().Instance<CheatBtns>()->Cheat_AllMutantOpen();
  EXPECT_EQ(store().Get(kMutantsFound), found);
}

TEST_F(DevelopmentTools, AWipedSaveIsNotWrittenBackOnTheWayOut) {
  OpenPanel();
  Tap("Cheat_Dia");
  EXPECT_GE(store().Get(kDiamonds), 10'000);
  Tap("DeleteGameData");
  ASSERT_FALSE(driver().IsRunning());
  // The wipe has ended the game by now. A balance kept in memory and saved on the way out would
  // show here as 10,000 or more.
  EXPECT_EQ(store().Get(kDiamonds), 0);
  EXPECT_EQ(store().Get(kTutorialStep), 0);
}

TEST_F(DevelopmentTools, TheFiveNewestNoticesStackAndFoldAwayInRealTime) {
  EnterBuild(true);
  // Game time stands still from here on, so the notices can fold away only if they run on real
  // time.
  runtime().timeScale = 0;
  NoticeManager& notices = *runtime().Instance<NoticeManager>();
  for (int i = 0; i < 7; ++i) notices.NoticeTest();
  Wait(0.9);
  EXPECT_FALSE(Sees("Notice 2"));
  // Seven were made and five may stay, so the two oldest are already gone.
  ASSERT_EQ(notices.noticeList.size(), 5u);
  EXPECT_EQ(notices.noticeList.front()->node().position.y, -520);
  EXPECT_FLOAT_EQ(notices.noticeList.front()->node().scale.y, 0.8f);
  Wait(0.5);
  EXPECT_TRUE(notices.noticeList.empty());
  EXPECT_TRUE(notices.noticeParent->children().empty());
}

TEST_F(DevelopmentTools, ASecondPressFinishesTheTyping) {
  OpenPanel();
  const Text& typed = *runtime().Instance<NoticeManager>()->testText;
  Tap("TextTest");
  EXPECT_EQ(std::ranges::count(typed.text(), '\n'), 0);
  Tap("TextTest");
  Wait(0.2);
  // The full text has two line breaks and none was there after the first press. Finding both after
  // 0.2 seconds means the second press jumped to the end.
  EXPECT_EQ(std::ranges::count(typed.text(), '\n'), 2);
}

}  // namespace
}  // namespace featherfield
