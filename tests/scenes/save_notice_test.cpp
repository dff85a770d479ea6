/*
 * Damages the save or makes commits fail, and checks what the player is told and what survives.
 * Files are overwritten only while the game is down; ExpectNoticeSaying() then starts it, reads
 * the notice and dismisses it. Failing commits are met in the field, where each tap on the food
 * button uses up one food and so gives something to save.
 */
#include <fstream>

#include "core/app/game_manager.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class SaveNotice : public FieldJourney {
 protected:
  void Damage(std::string_view file) {
    // Opening the stream empties the file first, so nothing of the old save is left in it.
    std::ofstream(options.dataFolder / file) << std::string(8192, 'x');
  }
  void ExpectNoticeSaying(std::string_view words) {
    Start();
    WaitUntil([this] { return CanTap("DismissSaveNotice"); }, 30);
    Wait(0.5);
    EXPECT_TRUE(Sees(words));
    ExpectAllTextsFit();
    Tap("DismissSaveNotice");
    EXPECT_FALSE(Sees("Damaged save"));
  }
};

TEST_F(SaveNotice, TellsOnceThatTheGameGoesOnFromTheLastGoodCopy) {
  store().Set(kDiamonds, 77);
  EnterField();
  ComeBack();
  driver().Quit();
  Damage("save.db");
  ExpectNoticeSaying("last good copy");
  EnterField();
  EXPECT_EQ(store().Get(kDiamonds), 77);

  // The choice leads back to the start button within the same run. The notice must not return
  // there, nor after the restart below.
  runtime().Instance<GameManager>()->OnLanguageSelectBtnClick("English");
  driver().Frame();
  EnterField();
  EXPECT_FALSE(Sees("Damaged save"));
  ComeBack();
  EXPECT_FALSE(Sees("Damaged save"));
}

TEST_F(SaveNotice, TellsThatTheGameStartsAfreshWhenThereIsNoGoodCopy) {
  driver().Kill();
  for (const auto& file : std::filesystem::directory_iterator(options.dataFolder)) {
    if (file.path().filename().string().starts_with("save")) std::filesystem::remove(file);
  }
  Damage("save.db");
  ExpectNoticeSaying("starts afresh");
}

TEST_F(SaveNotice, ABannerStandsWhileCommitsFailAndNothingIsLostOnceTheyWork) {
  store().Set(kFoodStock, 5);
  EnterField();
  EXPECT_FALSE(Sees("can't save"));
  driver().SetDiskFull(true);
  Tap("Food_ButtonUp");
  Wait(0.1);
  EXPECT_TRUE(Sees("can't save"));
  ExpectAllTextsFit();
  Tap("Food_ButtonUp");

  driver().SetDiskFull(false);
  // No tap comes in this time, so the commit has to be retried by itself.
  Wait(1.1);
  EXPECT_FALSE(Sees("can't save"));
  driver().Kill();
  // Both taps count, 5 − 2, though they came while the disk was full.
  EXPECT_EQ(store().Get(kFoodStock), 3);
}

TEST_F(SaveNotice, TheBannerNamesTheCauseThatTheErrorGives) {
  using Cause = SaveFailure::Cause;
  const struct {
    SaveFailure failure;
    const char* told;
  } cases[] = {
      {{Cause::kNoSpace, "database or disk is full"}, "check your free disk space"},
      {{Cause::kNoPermission, "attempt to write a readonly database"}, "isn't allowed to write"},
      {{Cause::kOther, "disk I/O error"}, "Error: disk I/O error"},
  };
  store().Set(kFoodStock, 5);
  EnterField();
  for (const auto& [failure, told] : cases) {
    SCOPED_TRACE(told);
    driver().FailCommits(failure);
    // The failure is not reset between cases, so the banner has to change from one cause to the
    // next.
    Tap("Food_ButtonUp");
    Wait(1.1);
    EXPECT_TRUE(Sees(told));
    EXPECT_EQ(Sees("disk space"), failure.cause == Cause::kNoSpace);
    ExpectAllTextsFit();
  }
}

}  // namespace
}  // namespace featherfield
