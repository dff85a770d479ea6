/*
 * These tests play whole runs of the game and check what outlasts them. A test seeds the store,
 * starts a run or enters the field, lets time pass, ends the run by Quit or Kill, and then reads
 * the store again. The store is the state that links one run to the next, so it has to be filled
 * before the start that is meant to read it. Prompts builds on the same fixture and records in
 * which minutes of play three panels open.
 */
#include "core/app/game_manager.h"
#include "support/field_journey.h"

namespace featherfield {
namespace {

class Lifetime : public FieldJourney {
 protected:
  GameManager& manager() { return *runtime().Instance<GameManager>(); }
};

TEST_F(Lifetime, TheStoredLanguageHoldsOverTheSystemsAndAnythingUnofferedIsEnglish) {
  using enum Language;
  // A stored number is looked at first, and one that is not offered gives English rather than the
  // system's language: with a German device, 23 gives Korean, while 6 and -1 give English.
  const std::tuple<Language, std::optional<int>, Language> cases[] = {
      {kTurkish, std::nullopt, kTurkish},
      {kChinese, std::nullopt, kEnglish},
      {kUnknown, std::nullopt, kEnglish},
      {kGerman, 23, kKorean},
      {kGerman, 6, kEnglish},
      {kGerman, -1, kEnglish}};
  for (const auto& [system, stored, chosen] : cases) {
    driver().device().language = system;
    // Each row ends by storing its language, so a row without a stored number must remove the one
    // left by the row before.
    stored ? store().Set(kLanguage, *stored) : store().Remove("Language");
    Start();
    EXPECT_EQ(runtime().localization().CurrentLanguage(), chosen);
    driver().Quit();
    // The number written back is that of the language in use, so an unoffered one such as 6 does
    // not survive the run.
    EXPECT_EQ(store().Get(kLanguage), static_cast<int>(chosen));
  }
}

TEST_F(Lifetime, ALanguageSwitchStartsOverWithNewTablesAndLosesNothing) {
  store().Set(kFeathers, 12'345);
  EnterField();
  // "Elvish" names no language and keeps the one in use. It follows Korean so that staying Korean
  // can be told from falling back to English.
  const std::pair<const char*, const char*> cases[] = {{"Chinese(Simplified)", "1万2345"},
                                                       {"Korean", "1만2345"},
                                                       {"Elvish", "1만2345"},
                                                       {"ChineseTraditional", "1萬2345"}};
  const std::string englishName = tables().Dove_GetDove(0).Basic_name;
  for (const auto& [name, feathers] : cases) {
    // The handle turns empty once its object is gone, which shows that the switch built a new
    // DataManager. The row's name in lastSaveTime is a marker set just before the switch; finding
    // it again shows that the switch saved unsaved data first.
    const Handle<DataManager> old = data();
    data().lastSaveTime = name;
    manager().OnLanguageSelectBtnClick(name);
    driver().Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(runtime().SceneIndex(), kLogoScene);

    EnterField();
    EXPECT_EQ(data().lastSaveTime, name);
    EXPECT_TRUE(Sees(feathers)) << name;
    if (data().sl == Language::kKorean) {
      EXPECT_NE(tables().Dove_GetDove(0).Basic_name, englishName);
    }
  }
  EXPECT_EQ(store().Get(kLanguage), 41);
}

TEST_F(Lifetime, EnteringTheLogoSceneAgainKeepsTheOneLifetimeObject) {
  EnterField();
  const Handle<DataManager> first = data();
  // The step is copied out before the scene changes, so the stored value is compared with what was
  // held in play.
  const int tutorial = first->tutorial;
  first->LoadScene(kLogoScene);
  driver().Frame();
  EXPECT_EQ(store().Get(kTutorialStep), tutorial);
  ASSERT_TRUE(runtime().Instance<CloudBackup>());
  EnterField();
  EXPECT_EQ(&data(), first.get());
}

TEST_F(Lifetime, OnceTheMainSceneIsLeftItsHubAndItsKeysAreAbsent) {
  EnterField();
  data().LoadScene(kLoadingScene);
  driver().Frame();
  EXPECT_FALSE(runtime().Instance<Prefs>());
  EXPECT_FALSE(data().isGameScene);
  // A key without a handler answers nullopt. The season key goes with the main scene, while the
  // table key below still answers, so leaving the scene must not clear the whole bus.
  EXPECT_EQ(bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_SEASON>(), std::nullopt);
  EXPECT_EQ(bus().Basic_GetEvent<RESOURCES___DOVE__GET_SEASON2_DATA_COUNT>(), 80);
}

TEST_F(Lifetime, PlayTimeCountsOnlyInPlayAndIsSavedByAPauseAndByQuitting) {
  store().Set(kTotalPlaySeconds, 100);
  Start();
  Wait(3);
  EXPECT_EQ(data().totalPlayTime, 100);

  EnterField();
  // Entering the field may itself add some play time, so the five seconds are measured from here
  // and not from the stored 100.
  const std::int64_t onEntry = data().totalPlayTime;
  Wait(5);
  runtime().Pause();
  driver().Kill();
  EXPECT_EQ(store().Get(kTotalPlaySeconds), onEntry + 5);

  EnterField();
  const std::int64_t onReturn = data().totalPlayTime;
  Wait(2);
  driver().Quit();
  EXPECT_EQ(store().Get(kTotalPlaySeconds), onReturn + 2);
}

TEST_F(Lifetime, AKillCostsAtMostTheSecondOfPlayUnderWay) {
  EnterField();
  const std::int64_t onEntry = data().totalPlayTime;
  // Five whole seconds have been stored by the time of the kill; the half second after them is the
  // part that is lost.
  Wait(5.5);
  driver().Kill();
  EXPECT_EQ(store().Get(kTotalPlaySeconds), onEntry + 5);
}

TEST_F(Lifetime, BacksUpEveryHalfHourOnceTheFirstStepsAreDone) {
  struct CountingCloud : Component, CloudBackup {
    void SaveData() override { ++backups; }
    int backups = 0;
  };
  EnterField();
  CountingCloud& cloud = data().node().Add<CountingCloud>();
  // The game asks for its backup through this slot, so the counting one has to be put there before
  // any play time passes.
  runtime().Instance<CloudBackup>() = cloud;
  // Takes a moment on the game clock, not a duration: with the clock at 1802, playUntil(3598)
  // plays 1796 seconds.
  const auto playUntil = [this](double second) { PlayAt(1, second - runtime().time().game); };

  // The first half hour, at 1800 seconds, passes at tutorial step 5 and makes no backup. Step 6 is
  // set only after it, and the missed backup is not caught up on: the count is still 0 at 3598 and
  // becomes 1 once 3600 is passed.
  data().tutorial = 5;
  playUntil(1802);
  data().tutorial = 6;
  playUntil(3598);
  EXPECT_EQ(cloud.backups, 0);
  playUntil(3602);
  EXPECT_EQ(cloud.backups, 1);
}

class Prompts : public Lifetime {
 protected:
  // The minutes of play at which the promotion, the review and the social-page prompt open. Each
  // is closed before the next minute.
  std::array<std::vector<int>, 3> MinutesShown() {
    EnterField();
    const std::array<Handle<Node>, 3> prompts{runtime().root().AddHiddenChild("Promotion"),
                                              runtime().root().AddHiddenChild("Review"),
                                              runtime().root().AddHiddenChild("Social")};
    manager().glimmorPanel = prompts[0];
    manager().reviewPanel = prompts[1];
    manager().goodPanel = prompts[2];
    std::array<std::vector<int>, 3> minutes;
    // Each turn plays 60.2 seconds. The extra fifths add up to 8.4 seconds over 42 turns, too
    // little to push the turn number out of step with the minute of play.
    for (int minute = 1; minute <= 42; ++minute) {
      PlayAt(0.2, 60);
      PlayAt(5, 0.2);  // A prompt comes up in the frame after the one that finds it due.
      for (std::size_t i = 0; i < prompts.size(); ++i) {
        if (prompts[i]->activeSelf()) minutes[i].push_back(minute);
        prompts[i]->SetActive(false);
      }
    }
    return minutes;
  }
};

TEST_F(Prompts, ComeUpByTheMinutesPlayedAndOnlySoOften) {
  const auto [promotion, review, social] = MinutesShown();
  // The run goes on to minute 42 so that the limits show: a sixth promotion would come at 36 and a
  // fourth review near 40, but neither does.
  EXPECT_THAT(promotion, testing::ElementsAre(6, 12, 18, 24, 30));
  // At minute 30 the review waits until the promotion has closed.
  EXPECT_THAT(review, testing::ElementsAre(10, 20, 31));
  EXPECT_THAT(social, testing::ElementsAre(23));
  EXPECT_EQ(store().Get(kPlayMinutes), 42);
}

TEST_F(Prompts, StayAwayOnceAnswered) {
  store().Set(kReviewed, true);
  store().Set(kPromotionRewardTaken, true);
  store().Set(kSocialPageVisited, true);
  EXPECT_THAT(MinutesShown(), testing::Each(testing::IsEmpty()));
}

TEST_F(Lifetime, SumsTheSeason1PurchasesForTheLeaderboard) {
  // Doves 1 and 60 are the two ends of season 1 and dove 61 is the first of season 2, which must
  // stay out of the sum. Two full 32-bit counts also need a 64-bit total.
  for (const int dove : {1, 60, 61}) store().Set(kDovesBoughtWithFeathers(dove), INT32_MAX);
  EnterField();
  EXPECT_EQ(store().Get(kFeatherPurchases), std::int64_t{2} * INT32_MAX);
}

}  // namespace
}  // namespace featherfield
