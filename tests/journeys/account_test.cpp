/*
 * Plays the loading scene and the cloud panel against a simulated cloud whose calls can be failed,
 * held or delayed. The loading scene checks the version, looks the account up in an index and
 * reads the node that the index names, and the player can start only when this is settled or
 * declined. A device marks a node as its own, and a copy on a node it does not own has to be asked
 * about before anything touches it. Cloud content outlives a quit, so many tests run the game
 * twice over one cloud.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>

#include "backends/cloud/json_text.h"
#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "online/account/backup_time.h"
#include "online/account/cloud_transfers.h"
#include "online/account/version_rule.h"
#include "online/online_keys.h"
#include "platform/services/game_services.h"
#include "progression/progression_keys.h"
#include "support/journey.h"
#include "support/loopback_cloud.h"
#include "support/test_authority.h"

namespace featherfield {
namespace {

using testing::ElementsAre;

constexpr char kStart[] = "OnStartButtonClick";
constexpr char kYes[] = "OnYesButtonClick";
constexpr char kNo[] = "OnAlertPopUpCloseBtnClick";
constexpr char kOk[] = "OnAnyButtonClick";
constexpr char kKeepWaiting[] = "OnKeepWaitingClick";
constexpr char kTryAgain[] = "OnTryAgainButtonClick";
constexpr char kIndexEntry[] = "User/GOOGLE/local";
constexpr double kIntroSeconds = 10;
constexpr double kLogoSeconds = 2;
// Of the loading scene's watchdog, for a step that never answers.
constexpr double kLongestStep = 32;

// Signs in only when the test says so.
struct SlowSignIn : GameServices {
  // The test keeps this future and the game gets a copy. Fulfilling it here answers the copy that
  // the game is already waiting on.
  Future<std::optional<SignedInPlayer>> answer;
  Future<std::optional<SignedInPlayer>> Authenticate() override { return answer; }
  void ReportScore(std::string_view, std::int64_t) override {}
  std::optional<Scores> ShowLeaderboards() override { return std::nullopt; }
};

class Account : public Journey {
 protected:
  // The folder belongs to the fixture, so what one run backs up is there for the next run of the
  // same test.
  Account() { options.cloudFolder = cloudFolder_.Path(); }

  // The tests write the settings before they start the game.
  void UseSettings(const std::string& json) {
    std::ofstream(options.dataFolder / "settings.json") << json;
  }
  void FailWhere(CloudCall::Kind kind, const std::string& prefix,
                 CloudFault fault = CloudFault::kFail) {
    // Replaces whatever fault was set before and stays until it is cleared. An empty prefix
    // matches every path. The values are captured by copy because the function outlives this call.
    driver().cloud().fault = [=](const CloudCall& call) {
      return call.kind == kind && call.path.starts_with(prefix) ? fault : CloudFault::kNone;
    };
  }
  // Needs an index entry that holds text, so an account must have been settled for the player
  // "local".
  std::string NodeKey() { return *driver().cloud().Get(kIndexEntry).AsString(); }
  Json Copy(const std::string& key) { return driver().cloud().Get("GameData/" + key + "/DATA"); }

  // Plays, backs up and quits; then forgets the save, as a new device would not have it.
  void BackUpOnAnotherDevice() {
    PrepareReturningPlayer();
    PrepareDiscoveredUpTo(12);
    PrepareDoves(12, 3);
    store().Set(kDiamonds, 4321);
    EnterField();
    OpenCloudPanel();
    TapAndConfirm("OnFBSaveBtnClick");
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(Sees("Backup complete!"));
    driver().Quit();
    // The save is wiped after the quit, while the backup stays in the cloud.
    store().Wipe();
  }
  void PlayWithoutCloud() {
    Tap("OnPlayWithoutCloudClick");
    WaitUntil([this] {
      DismissPopups();
      return CanTap("Food_ButtonUp");
    });
  }
  // The first read below the prefix is sent, and its answer waits for ReleaseHeld.
  void HoldFirstRead(const char* prefix) {
    // The flag lives inside the function and changes from call to call, so later reads pass even
    // while the first is still held.
    driver().cloud().fault = [prefix, held = false](const CloudCall& call) mutable {
      if (held || call.kind != CloudCall::Kind::kRead || !call.path.starts_with(prefix)) {
        return CloudFault::kNone;
      }
      held = true;
      return CloudFault::kHold;
    };
  }
  void AwaitLoadPrompt(double seconds = 2 * kIntroSeconds) {
    WaitUntil([this] { return Sees("There is a saved game"); }, seconds);
    // The game must not be startable while the offer is open, or the player could pass the
    // question by.
    EXPECT_FALSE(CanTap(kStart));
    EXPECT_FALSE(Sees("Connecting..."));  // The game waits for the player, not for the cloud.
  }

 private:
  TempFolder cloudFolder_;
};

TEST(VersionRule, ComparesInOrderAndSkipsTheSecondComponent) {
  // The first argument is the version that the server demands. 1.7.0 accepts 1.2.0 because the
  // second part is skipped, but 1.2.3 refuses 1.2.2. Missing parts count as 0. A server version of
  // 999.0.0 refuses even 1000.0.0, and 888.9.9 accepts even 0. A malformed text on either side is
  // refused.
  const struct {
    const char* server;
    const char* app;
    bool accepted;
  } kCases[] = {
      {"999.0.0", "1000.0.0", false}, {"888.9.9", "0", true},      {"1.7.0", "1.2.0", true},
      {"1.2.3", "1.2.2", false},      {"1.0.5", "2.0.3", true},    {"0.9.9", "1.0.0", true},
      {"1.0.5", "1.9.5", true},       {"1.5.0", "1.0.9", true},    {"2.0.0", "1.9.9", false},
      {"1.0.0", "1.0.0", true},       {"1.0.0.1", "1.0.0", false}, {"1.0.0.0", "1.0.0", true},
      {"1.0", "1.0.1", true},         {"1.x", "1.0", false},       {"", "1.0.0", false},
      {"1.0.", "1.0.0", false},       {"1.0.0", "", false}};
  for (const auto& [server, app, accepted] : kCases) {
    EXPECT_EQ(VersionCompare(server, app), accepted) << server << " against " << app;
  }
  // An empty part is malformed wherever it stands: in front, at the end or between two dots.
  for (const char* text : {"1.x", "", "1.0.", ".1", "1..0"}) EXPECT_FALSE(IsVersionText(text));
  for (const char* text : {"0", "999.0.0", "1.2.3.4"}) EXPECT_TRUE(IsVersionText(text));
}

TEST(BackupTime, IsOnTheTwentyFourHourClock) {
  using namespace std::chrono;
  const local_days day{2025y / May / 14d};
  // An afternoon hour tells the two clocks apart, as 17 would otherwise read 05. Half past
  // midnight must read 00 and not 12.
  EXPECT_EQ(BackupTimeText(day + 17h + 5min + 9s), "2025/05/14 17:05:09");
  EXPECT_EQ(BackupTimeText(day + 30min), "2025/05/14 00:30:00");
}

TEST_F(Account, ANewDeviceIsOfferedTheSavedGameAndGetsIt) {
  BackUpOnAnotherDevice();
  Start();
  AwaitLoadPrompt();
  // Declining the offer asks a second question before anything is given up.
  Tap(kNo);
  EXPECT_TRUE(Sees("Start over without it?"));
  EXPECT_FALSE(Sees("Connecting..."));
  Tap(kNo);  // Not starting over leads back to the offer.
  Tap(kYes);
  Wait(0.5);
  EXPECT_TRUE(Sees("Loading successful"));
  EXPECT_FALSE(Sees("Connecting..."));
  Tap(kOk);
  EnterField();
  EXPECT_GE(store().Get(kDiamonds), 4321);
  EXPECT_EQ(Things("DOVE12").size(), 3);

  Restart();
  EnterField();  // It is this device's own copy now: no prompt.
}

TEST_F(Account, StartingOverLeavesTheOldCopyAlone) {
  BackUpOnAnotherDevice();
  // Key and copy are noted before the new game, as the index will point elsewhere after it.
  const std::string oldKey = NodeKey();
  const Json oldCopy = Copy(oldKey);
  PrepareReturningPlayer();
  Start();
  AwaitLoadPrompt();
  // No to the saved game, then yes to starting over.
  Tap(kNo);
  Tap(kYes);
  EnterField();
  OpenCloudPanel();
  TapAndConfirm("OnFBSaveBtnClick");
  // The account has moved to a new node, the new backup went there, and the old copy is unchanged
  // to the last value.
  EXPECT_NE(NodeKey(), oldKey);
  EXPECT_FALSE(Copy(NodeKey()).IsNull());
  EXPECT_EQ(Copy(oldKey), oldCopy);
}

TEST_F(Account, AFailedOrSilentReadOfTheNodeIsNotTakenForNoSave) {
  BackUpOnAnotherDevice();
  Start();
  // One read answers with an error and the other never answers. Were either taken for an empty
  // node, the player could start and later back up over the copy.
  for (const CloudFault fault : {CloudFault::kFail, CloudFault::kHang}) {
    FailWhere(CloudCall::Kind::kRead, "GameData", fault);
    Wait(kIntroSeconds);
    EXPECT_FALSE(CanTap(kStart));
  }
  driver().cloud().fault = {};
  // The read that hangs has to run into the watchdog before the next attempt, so the limit
  // includes the longest step.
  AwaitLoadPrompt(kLongestStep + kIntroSeconds);
}

TEST_F(Account, ASignInAfterAGuestWasSettledStillAsksBeforeTouchingItsCopy) {
  const auto signIn = std::make_shared<SlowSignIn>();
  options.gameServices = signIn;
  // The first run signs in at once, so the backup belongs to the account "local".
  signIn->answer.Fulfil(SignedInPlayer{"local"});
  BackUpOnAnotherDevice();

  // A new future leaves the second run's sign-in open until the test fulfils it.
  signIn->answer = {};
  Start();
  WaitUntil([this] { return CanTap(kStart); }, 2 * kIntroSeconds);
  ASSERT_EQ(store().Get(kFirstConnect), -1);
  // The sign-in arrives when the start button is already free. It has to take that back and ask
  // about the account's copy.
  signIn->answer.Fulfil(SignedInPlayer{"local"});
  AwaitLoadPrompt();
}

TEST_F(Account, ANodeThatAnotherDeviceFilledFirstIsNotOverwritten) {
  PrepareReturningPlayer();
  EnterField();
  // Puts a value into the account's node behind the game's back, after the loading scene found no
  // copy there.
  driver().cloud().Set("GameData/" + NodeKey() + "/DATA/DIA", 4321);
  const Json theirs = Copy(NodeKey());
  OpenCloudPanel();
  // Has to start before the first refusal, as the line in the log may come with any of the
  // attempts.
  testing::internal::CaptureStderr();
  // A read that fails does not say whose the copy is.
  for (const auto& [read, why] : {std::pair{CloudFault::kNone, "another device's game"},
                                  {CloudFault::kFail, "couldn't be read"}}) {
    // With the read working the panel names the other device. With the read failing it must not
    // claim that, and says only that the cloud couldn't be read.
    FailWhere(CloudCall::Kind::kRead, "GameData", read);
    TapAndConfirm("OnFBSaveBtnClick");
    EXPECT_TRUE(Sees("The backup failed!"));
    EXPECT_TRUE(Sees(why));
    ExpectAllTextsFit();
    Tap(kOk);
  }
  driver().cloud().fault = {};
  // The panel says why each time; the log, once a run, for the backups of every half hour too.
  for (int backup = 0; backup < 3; ++backup) {
    runtime().Instance<CloudTransfers>()->SaveData();
    Wait(0.2);
  }
  const std::string log = testing::internal::GetCapturedStderr();
  // Equal first and last positions mean at most one mention. The next check rules out none at all,
  // for which both searches would give the same result.
  EXPECT_EQ(log.find("another device"), log.rfind("another device")) << log;
  EXPECT_NE(log.find("another device"), std::string::npos) << log;
  // Five attempts to back up have left the other device's copy as it was, and the next start
  // offers it to the player.
  EXPECT_EQ(Copy(NodeKey()), theirs);
  Restart();
  AwaitLoadPrompt();
}

// The node holds only the account's own record: once it can be read, nothing stands in the way.
TEST_F(Account, AFailedReadBeforeTheFirstBackupIsNoOtherDevicesGame) {
  PrepareReturningPlayer();
  EnterField();
  OpenCloudPanel();
  FailWhere(CloudCall::Kind::kRead, "GameData");
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("The backup failed!"));
  EXPECT_TRUE(Sees("The cloud couldn't be read."));
  EXPECT_FALSE(Sees("another device"));
  ExpectAllTextsFit();
  Tap(kOk);
  // The refused backup has written nothing, and the panel goes on saying that there is none.
  EXPECT_TRUE(Copy(NodeKey()).IsNull());
  EXPECT_TRUE(Sees("No backup yet"));

  driver().cloud().fault = {};
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
  EXPECT_FALSE(Copy(NodeKey()).IsNull());
}

TEST_F(Account, ASignInWithdrawsTheQuestionAboutTheGuestsCopy) {
  const auto signIn = std::make_shared<SlowSignIn>();
  options.gameServices = signIn;
  // The sign-in is still unanswered here, so both the backup and the later question belong to the
  // guest.
  BackUpOnAnotherDevice();
  Start();
  AwaitLoadPrompt();
  Tap(kNo);
  // Arrives while the player is being asked whether to start over, and closes that question.
  signIn->answer.Fulfil(SignedInPlayer{"local"});
  Wait(1);
  EXPECT_FALSE(CanTap(kYes));  // It would start the signed-in account over.
  EXPECT_TRUE(CanTap(kStart));
}

TEST_F(Account, ARestoreNeverClaimsANodeThatItDidNotRead) {
  BackUpOnAnotherDevice();
  Start();
  AwaitLoadPrompt();
  // As the lookup after a late sign-in does, while the read is under way.
  driver().cloud().fault = [this](const CloudCall&) {
    runtime().Instance<DataManager>()->userInfo.userID = "other";
    return CloudFault::kNone;
  };
  // Yes accepts the offer and begins the read, during which the function above changes the account
  // and lets the call succeed. The restore must notice that the data came from another node: it
  // reports a failure and does not mark "other" as this device's own.
  Tap(kYes);
  Wait(0.5);
  EXPECT_TRUE(Sees("Loading failed"));
  EXPECT_FALSE(store().Get(kOwnCloudNode("other")));
}

TEST_F(Account, TheStartAfterARestoreRetriesAFailedRead) {
  PrepareReturningPlayer();
  EnterField();
  OpenCloudPanel();
  TapAndConfirm("OnFBSaveBtnClick");
  Tap(kOk);
  // The version can no longer be read when the restore leads back to the loading scene.
  FailWhere(CloudCall::Kind::kRead, "System");
  TapAndConfirm("OnFBLoadBtnClick");
  Wait(kIntroSeconds);
  ASSERT_FALSE(CanTap(kStart));
  // No tap is needed: the scene repeats the read by itself and gets through once the fault is
  // gone.
  driver().cloud().fault = {};
  WaitUntil([this] { return CanTap(kStart); }, kIntroSeconds);
}

TEST_F(Account, WhenTheIndexWriteFailsThePlayerGetsInAndALaterBackupSettlesTheAccount) {
  PrepareReturningPlayer();
  // Only writes to the index fail. Reads still work, and the node's own record can still be
  // written.
  FailWhere(CloudCall::Kind::kUpdate, "User");
  EnterField();
  OpenCloudPanel();
  EXPECT_TRUE(Sees("Not linked to the cloud"));
  // Without an index entry no other device could find the copy, so the backup is refused and the
  // reason given.
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("isn't linked to the cloud yet"));
  ExpectAllTextsFit();
  Tap(kOk);
  EXPECT_TRUE(CanTap("OnFBSaveBtnClick"));
  EXPECT_TRUE(Sees("No backup yet"));

  driver().cloud().fault = {};
  // The same button now writes the missing index entry and the backup in one go.
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
  EXPECT_FALSE(Copy(NodeKey()).IsNull());
  EXPECT_FALSE(Sees("Not linked to the cloud"));
  Restart();
  EnterField();  // The node is this device's own: no question.
}

TEST_F(Account, ABackupThatTheServerDidNotKeepIsNotThanked) {
  LoopbackCloud server;
  UseSettings(R"({"cloud": {"url": ")" + server.Url() + R"("}})");
  PrepareReturningPlayer();
  EnterField();
  // The key is noted now because the checks below ask whether this very node is marked as the
  // device's own.
  const std::string key = runtime().Instance<DataManager>()->userInfo.userID;
  OpenCloudPanel();
  // The server answers the update with an empty object instead of what was sent. The game must
  // take that for a failure and must not mark the node as its own.
  server.Behave({.updateBody = "{}"});
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("The backup failed!"));
  EXPECT_TRUE(Sees("No backup yet"));
  EXPECT_FALSE(store().Get(kOwnCloudNode(key)));
  Tap(kOk);

  server.Behave({});
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
  EXPECT_TRUE(store().Get(kOwnCloudNode(key)));
}

// A new account sends its node's record and then its index entry, which waits for the first.
TEST_F(Account, AnIndexEntrySentBehindASlowAnswerIsWaitedForAndTheAccountIsLinked) {
  using namespace std::chrono_literals;
  LoopbackCloud server;
  UseSettings(R"({"cloud": {"url": ")" + server.Url() +
              R"("}, "gameServices": {"player": "local"}})");
  // One answer takes 200 ms and two in a row take 400 ms, which is more than the limit of 350 ms.
  // The entry gets through only if its time in the queue does not count against it.
  options.cloudTimeout = 350ms;
  server.Behave({.delay = 200ms});
  PrepareReturningPlayer();
  EnterField();
  server.Behave({});
  OpenCloudPanel();
  EXPECT_FALSE(Sees("Not linked to the cloud"));
  const Json entry = driver().cloud().Get(kIndexEntry);
  ASSERT_TRUE(entry.AsString()) << JsonText(entry);
  // The game and the index must agree on the node, or the next start would look in the wrong
  // place.
  EXPECT_EQ(runtime().Instance<DataManager>()->userInfo.userID, *entry.AsString());
  server.Behave({.delay = 200ms});
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
}

TEST_F(Account, AnIdIsEscapedAndAnIllegalNodeKeyIsAFailedLookup) {
  UseSettings(R"({"gameServices": {"player": "a.b/c"}})");
  // The dot and the slash of the id are escaped, so it stays a single step of the path. The stored
  // key would lead out of the node's own place and has to be treated as a failed lookup.
  driver().cloud().Set("User/GOOGLE/a%2Eb%2Fc", "../other");
  Start();
  Wait(kIntroSeconds + 2);
  EXPECT_FALSE(CanTap(kStart));
  // Once the index holds a usable key the player gets in with it.
  driver().cloud().Set("User/GOOGLE/a%2Eb%2Fc", "sound");
  EnterField();
  EXPECT_EQ(runtime().Instance<DataManager>()->userInfo.userID, "sound");
}

TEST_F(Account, ARefusedVersionOpensTheStorePageOnceAndNeverTheGame) {
  driver().cloud().Set("System/Version", "999.0.0");
  Start();
  // Long enough for the check to be repeated many times, yet the page may open only once.
  Wait(3 * kIntroSeconds);
  EXPECT_TRUE(Sees("Update needed"));
  EXPECT_FALSE(Sees("Connecting..."));
  EXPECT_FALSE(CanTap(kStart));
  EXPECT_THAT(driver().device().openedAddresses, ElementsAre("https://example.org/featherfield"));
  driver().cloud().Set("System/Version", "888.0.0");
  EnterField();
}

TEST_F(Account, ACloudThatKeepsFailingLetsThePlayerPlayTheLocalSaveAndBackUpLater) {
  PrepareReturningPlayer();
  store().Set(kDiamonds, 4321);
  // These two build the fault for a case, which is set only when that case is run.
  const auto valueAt = [this](const char* path, const Json& value) {
    return [this, path, value] { driver().cloud().Set(path, value); };
  };
  const auto failing = [this](CloudCall::Kind kind, const char* prefix, CloudFault fault) {
    return [=, this] { FailWhere(kind, prefix, fault); };
  };
  const struct {
    std::function<void()> fault;
    // The defaults fit a cloud that fails. The slow case below overrides both the title and the
    // button.
    const char* title = "Cloud unavailable";
    const char* goOn = kTryAgain;
  } kCases[] = {
      {failing(CloudCall::Kind::kRead, "System", CloudFault::kFail)},
      {failing(CloudCall::Kind::kRead, "User", CloudFault::kFail)},
      // Nothing has failed: the cloud is only slow, as far as anyone can tell.
      {failing(CloudCall::Kind::kRead, "", CloudFault::kHang), "Cloud is slow", kKeepWaiting},
      {valueAt("System/Version", Json())},
      {valueAt("System/Version", Json(5))},
      {valueAt("System/Version", "1.x")},
      {valueAt(kIndexEntry, Json(5))},
  };
  for (const auto& [fault, title, goOn] : kCases) {
    SCOPED_TRACE(title + std::to_string(&fault - &kCases[0].fault));
    fault();
    Start();
    WaitUntil([this, title = title] { return Sees(title); }, kIntroSeconds + 8);
    EXPECT_FALSE(Sees("Connecting..."));
    ExpectAllTextsFit();
    // Asking again or waiting on closes the notice, but the fault is still there, so it must come
    // back within 12 s.
    Tap(goOn);
    EXPECT_FALSE(Sees(title));
    WaitUntil([this, title = title] { return Sees(title); }, 12);
    PlayWithoutCloud();
    EXPECT_EQ(store().Get(kDiamonds), 4321);
    // Puts the cloud right for the next case: no fault, a version that accepts any app, and an
    // empty index.
    driver().cloud().fault = {};
    driver().cloud().Set("System/Version", "0.0.0");
    driver().cloud().Set("User", Json());
    driver().Quit();
  }
  // Seven games played without the cloud have not created a single node.
  EXPECT_TRUE(driver().cloud().Get("GameData").IsNull());

  // Here the fault ends while the player is in the field. The backup then settles the account by
  // itself and carries the diamonds of the local save.
  FailWhere(CloudCall::Kind::kRead, "User", CloudFault::kFail);
  Start();
  WaitUntil([this] { return Sees("Cloud unavailable"); }, kIntroSeconds + 8);
  PlayWithoutCloud();
  OpenCloudPanel();
  EXPECT_TRUE(Sees("Not linked to the cloud"));
  driver().cloud().fault = {};
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
  EXPECT_EQ(Copy(NodeKey())["DIA"], Json(4321));
}

TEST_F(Account, ASlowAnswerIsWaitedForAndALateOneChangesNothing) {
  PrepareReturningPlayer();
  const auto reads = [this](const char* prefix) {
    return std::ranges::count_if(driver().cloud().calls, [prefix](const CloudCall& call) {
      return call.kind == CloudCall::Kind::kRead && call.path.starts_with(prefix);
    });
  };

  // The answer comes after 8 s, which is slow but within the step's limit. A single read shows
  // that the game waited and did not ask again.
  HoldFirstRead("System");
  Start();
  Wait(8);
  driver().cloud().ReleaseHeld();
  WaitUntil([this] { return CanTap(kStart); }, kIntroSeconds);
  EXPECT_EQ(reads("System"), 1);

  // A lookup that answers after the chain gave up on it finds no account, as the one before did.
  driver().Quit();
  driver().cloud().Set("User", Json());
  // This lookup is held until the chain has given up on it and a later one has let the player in.
  HoldFirstRead("User");
  Start();
  WaitUntil([this] { return CanTap(kStart); }, kLongestStep + kIntroSeconds);
  driver().cloud().ReleaseHeld();
  // Looks at every frame, since the late answer could take the start button away for just a
  // moment.
  for (int frame = 0; frame < 60; ++frame) {
    driver().Frame();
    ASSERT_TRUE(CanTap(kStart)) << frame;
  }
  Wait(5);
  EXPECT_TRUE(CanTap(kStart));
  EXPECT_EQ(driver().cloud().Get("GameData").AsObject()->size(), 2);  // The first run's, and one.
}

// A new player's account takes four answers in turn: the minimum version, the lookup, and then the
// new node and its index entry, which waits for it.
TEST_F(Account, ASlowCloudIsCalledSlowAndGetsThePlayerInHoweverOftenThePlayerWaitsOn) {
  // At 3 s the four answers take 12 s, at 4 s 16 s and at 10 s 40 s. Each delay is tried with a
  // player who taps the notice away and with one who leaves it open.
  for (const double late : {3.0, 4.0, 10.0}) {
    for (const bool tapsOn : {false, true}) {
      SCOPED_TRACE(testing::Message() << late << " s late, " << (tapsOn ? "tapped on" : "left"));
      // Without its index entry the account counts as new again, so every round needs all four
      // answers.
      driver().cloud().Set("User", Json());
      driver().cloud().lateBy = late;
      Start();
      bool wasCalledSlow = false;
      std::optional<double> connecting;
      while (!CanTap(kStart) && runtime().time().real < 60) {
        ASSERT_FALSE(Sees("can't be reached"));
        if (!connecting && Sees("Connecting...")) connecting = runtime().time().real;
        if (CanTap(kKeepWaiting)) {
          // Counted from when the player begins to wait, not through the intro.
          ASSERT_TRUE(connecting);
          EXPECT_GT(runtime().time().real, *connecting + 8);
          EXPECT_TRUE(Sees("slow to answer"));
          EXPECT_FALSE(Sees("Connecting..."));
          // The text is measured the first time the notice appears, not at every sample.
          if (!std::exchange(wasCalledSlow, true)) ExpectAllTextsFit();
          if (tapsOn) Tap(kKeepWaiting);
        }
        Wait(0.25);
      }
      // The logo and four answers in a row are all that may pass, with half a second to spare. For
      // 10 s that is 42.5 s, so neither the notice nor a tap on it may cause an answer to be asked
      // for again.
      EXPECT_LE(runtime().time().real, kLogoSeconds + 4 * late + 0.5);
      // Four answers 3 s late are in before the player has waited 8 s.
      EXPECT_EQ(wasCalledSlow, late > 3);
      driver().Quit();
    }
  }
}

// One failure early on says nothing of a cloud that answers, only slowly, ever after.
TEST_F(Account, ACloudThatAnswersAfterAFailureIsCalledSlowAndNotUnreachable) {
  driver().cloud().Set("User", Json());
  driver().cloud().lateBy = 4;
  driver().cloud().fault = [failed = false](const CloudCall& call) mutable {
    // The path is tested first, so only a read of the version uses up the single failure.
    // Everything after it succeeds, 4 s late.
    return call.path.starts_with("System") && !std::exchange(failed, true) ? CloudFault::kFail
                                                                           : CloudFault::kNone;
  };
  Start();
  bool wasCalledSlow = false;
  while (!CanTap(kStart) && runtime().time().real < 60) {
    // Checked at every sample, as the wrong notice could be gone again by the end.
    ASSERT_FALSE(Sees("can't be reached"));
    wasCalledSlow = wasCalledSlow || Sees("slow to answer");
    Wait(0.25);
  }
  EXPECT_TRUE(CanTap(kStart));
  EXPECT_TRUE(wasCalledSlow);
}
// Neither can be mended by asking again, and neither ends the game.
TEST_F(Account, ARefusedCertificateOrAMissingAuthoritiesFileIsSaidAndThePlayerPlaysOn) {
  TestAuthority authority;
  // The certificate is issued for a host name that is not the server's address. It is refused even
  // in the first case, where the settings name its own authority.
  LoopbackCloud server(authority.Issue("DNS:doves.example.org"));
  PrepareReturningPlayer();
  const struct {
    std::filesystem::path authorities;
    const char* said;
  } kCases[] = {
      {authority.Certificate(), "certificate was rejected"},
      {authority.Certificate().parent_path() / "missing.pem", "certificate file named in the"},
  };
  for (const auto& [authorities, said] : kCases) {
    SCOPED_TRACE(said);
    UseSettings(R"({"cloud": {"url": ")" + server.Url() + R"(", "authorities": )" +
                JsonText(Json(authorities.string())) + "}}");
    Start();
    WaitUntil([this, said = said] { return Sees(said); }, kIntroSeconds);
    ExpectAllTextsFit();
    // Asking again would bring the same answer, so the button is not offered, and the reason stays
    // on the screen instead.
    EXPECT_FALSE(CanTap(kTryAgain));
    EXPECT_FALSE(Sees("Connecting..."));
    Wait(kIntroSeconds);
    EXPECT_TRUE(Sees(said));
    PlayWithoutCloud();

    // The field's backup and restore cannot get through either, and say why.
    OpenCloudPanel();
    for (const char* button : {"OnFBSaveBtnClick", "OnFBLoadBtnClick"}) {
      TapAndConfirm(button);
      EXPECT_TRUE(Sees(said)) << button;
      // The panel must not advise another attempt either.
      EXPECT_FALSE(Sees("try again")) << button;
      ExpectAllTextsFit();
      Tap(kOk);
    }
    driver().Quit();
  }
}

TEST_F(Account, AServerThatFailsAtOnceIsAskedAboutOnceASecondAndEachReasonIsLoggedOnce) {
  PrepareReturningPlayer();
  FailWhere(CloudCall::Kind::kRead, "User");
  testing::internal::CaptureStderr();
  Start();
  WaitUntil([this] { return Sees("Cloud unavailable"); }, 2 * kIntroSeconds);
  // Counted from the moment the notice appears. Twenty seconds at one attempt a second, with a
  // little room, allow 22 calls.
  const std::size_t asked = driver().cloud().calls.size();
  Wait(20);
  EXPECT_LE(driver().cloud().calls.size() - asked, 22);
  const std::string log = testing::internal::GetCapturedStderr();
  const std::string reason = "Looking the account up failed";
  EXPECT_NE(log.find(reason), std::string::npos) << log;
  // The first and the last mention are the same one, although the lookup failed many times.
  EXPECT_EQ(log.find(reason), log.rfind(reason)) << log;

  // Asked to, it asks again at once.
  driver().cloud().fault = {};
  Tap(kTryAgain);
  // Half a second is shorter than the pause between attempts, so the tap itself must have caused
  // this one.
  WaitUntil([this] { return CanTap(kStart); }, 0.5);
}

TEST_F(Account, ALookupThatAnswersAfterTheChainGaveUpOnItLeavesTheAccountAlone) {
  BackUpOnAnotherDevice();
  const std::string oldKey = NodeKey();
  PrepareReturningPlayer();
  // The first look at the old node stays open. The chain gives up on it, looks again and finds the
  // copy, which leads to the prompt.
  HoldFirstRead("GameData");
  Start();
  AwaitLoadPrompt(kLongestStep + kIntroSeconds);
  Tap(kNo);
  Tap(kYes);  // Starting over gives the account a new node.
  EnterField();
  driver().cloud().ReleaseHeld();  // The first look at the old node, which holds a copy.
  Wait(1);
  // The late answer speaks of the old node. Taking it over would set the account back and send the
  // next backup onto the old copy.
  EXPECT_EQ(runtime().Instance<DataManager>()->userInfo.userID, NodeKey());
  OpenCloudPanel();
  TapAndConfirm("OnFBSaveBtnClick");
  EXPECT_TRUE(Sees("Backup complete!"));
  EXPECT_NE(NodeKey(), oldKey);
  EXPECT_FALSE(Copy(NodeKey()).IsNull());
}

TEST_F(Account, OfflineWaitsForTheNetworkAndARefusedSignInPlaysAsAGuest) {
  UseSettings(R"({"gameServices": {"signIn": false}})");
  driver().device().reachable = false;
  Start();
  Wait(kIntroSeconds);
  // A try without a network leads nowhere, and the start button stays away.
  Tap("OnTryAgainButtonClick");
  EXPECT_FALSE(CanTap(kStart));
  driver().device().reachable = true;
  Tap("GPGSLogin");
  EnterField();
  // With sign-in refused, the account is kept under the device's own identity among the guests.
  EXPECT_FALSE(driver().cloud().Get("User/GUEST/" + driver().device().Identity()).IsNull());
}

TEST_F(Account, OfflineThePlayerMayQuitInstead) {
  driver().device().reachable = false;
  Start();
  Wait(kIntroSeconds);
  Tap("Quit");
  EXPECT_FALSE(driver().IsRunning());
}

TEST_F(Account, EveryEndingOfATransferFreesTheButtonsAndOnlyARestoreChangesTheSave) {
  PrepareReturningPlayer();
  EnterField();
  // This value goes into the backup. It is changed to 99 later to tell a restore from a save that
  // was left alone.
  store().Set(kGoldenFeathers, 7);
  driver().clock().Skip(std::chrono::hours(1));
  OpenCloudPanel();
  EXPECT_FALSE(hub().isFoodAutoOnOff);
  // Runs one transfer to its message, closes it and checks that both buttons can be used again.
  // The load button counts in either of its two forms.
  const auto expectEnding = [this](const char* button, const char* message) {
    TapAndConfirm(button);
    EXPECT_TRUE(Sees(message));
    ExpectAllTextsFit();
    Tap(kOk);
    EXPECT_TRUE(CanTap("OnFBSaveBtnClick") &&
                (CanTap("OnFBLoadBtnClick") || CanTap("OnLoadBtnClickNoData")))
        << message;
  };
  expectEnding("OnFBLoadBtnClick", "There is no backup yet.");
  FailWhere(CloudCall::Kind::kUpdate, "");
  expectEnding("OnFBSaveBtnClick", "The backup failed!");
  EXPECT_TRUE(Sees("No backup yet"));
  // This replaces the fault on writes, so the backup completes now although every read fails.
  FailWhere(CloudCall::Kind::kRead, "");
  expectEnding("OnFBSaveBtnClick", "Backup complete!");
  EXPECT_TRUE(Sees("Last backup: 2025/05/14 13:00:"));

  // The failed restore has to leave the 99 in place. The later one brings back the 7 and returns
  // to the logo scene.
  store().Set(kGoldenFeathers, 99);
  expectEnding("OnFBLoadBtnClick", "Loading failed");
  EXPECT_EQ(store().Get(kGoldenFeathers), 99);
  driver().cloud().fault = {};
  TapAndConfirm("OnFBLoadBtnClick");
  EXPECT_EQ(runtime().SceneIndex(), kLogoScene);
  EnterField();
  EXPECT_EQ(store().Get(kGoldenFeathers), 7);
}

TEST_F(Account, ABackupIsMadeByItselfAfterHalfAnHour) {
  PrepareReturningPlayer();
  EnterField();
  // At a hundredfold speed, 17.5 s are 1,750 s of play, just short of the 1,800 s of half an hour.
  // One second more passes it.
  runtime().timeScale = 100;
  Wait(17.5);
  EXPECT_TRUE(Copy(NodeKey()).IsNull());
  Wait(1);
  EXPECT_FALSE(Copy(NodeKey()).IsNull());
}

TEST_F(Account, TheHalfHourlyBackupLeavesSettlingTheAccountToTheLoadingScene) {
  PrepareReturningPlayer();
  // The loading scene stays at its first step, before it has touched the index or a node.
  FailWhere(CloudCall::Kind::kCheck, "");
  Start();
  runtime().timeScale = 100;
  // 1,900 s of play pass in the loading scene, so the half-hourly backup has come due there.
  Wait(19);
  // Beside the loading scene's own, it could give the account a second node.
  EXPECT_TRUE(std::ranges::none_of(driver().cloud().calls, [](const CloudCall& call) {
    return call.path.starts_with("User") || call.path.starts_with("GameData");
  }));
  driver().cloud().fault = {};
  runtime().timeScale = 1;
  EnterField();
  // Exactly one node: the loading scene settled the account, and the backup that came due did not
  // add another.
  EXPECT_EQ(driver().cloud().Get("GameData").AsObject()->size(), 1);
}

TEST_F(Account, TheLeaderboardsShowFreshScores) {
  UseSettings(R"({"gameServices": {"player": "Mina"}})");
  PrepareReturningPlayer();
  EnterField();
  store().Set(kMergesMade, 12345);
  // The board shows one sum over all doves: 600 and 78 make 678.
  store().Set(kDovesBoughtWithDiamonds(3), 600);
  store().Set(kDovesBoughtWithDiamonds(4), 78);
  Tap("SettingActivePanel");
  Tap("OnLeaderboardBtnClick");
  Wait(0.5);
  for (const char* text : {"Mina", "12,345", "678"}) EXPECT_TRUE(Sees(text));
  ExpectAllTextsFit();
}

TEST_F(Account, EachPromptOpensItsPageAndTheSocialDiamondsOutliveAKill) {
  PrepareReturningPlayer();
  store().Set(kEggSeconds, 100'000);
  EnterField();
  const int diamonds = store().Get(kDiamonds);
  for (const auto& [minute, button] :
       {std::pair{6, "GlimmorReWard"}, {10, "ReviewReward"}, {23, "GoodReWard"}}) {
    // Sets the count one minute short, so that the prompt comes with the next full minute of play,
    // within 61 s.
    store().Set(kPlayMinutes, minute - 1);
    WaitUntil([this, minute = minute] { return store().Get(kPlayMinutes) == minute; }, 61);
    Wait(0.5);
    ExpectAllTextsFit();
    Tap(button);
  }
  // The kill follows the last tap directly. The diamonds must still arrive after the next entry,
  // 10 in all for the three prompts.
  driver().Kill();
  EXPECT_EQ(driver().device().openedAddresses.size(), 3);
  EnterField();
  Wait(1);
  EXPECT_EQ(store().Get(kDiamonds), diamonds + 10);
  for (const auto& answered : {kReviewed, kSocialPageVisited, kPromotionRewardTaken}) {
    EXPECT_TRUE(store().Get(answered));
  }
}

TEST_F(Account, AfterFindingNoBackupTheLoadButtonSaysSoUntilABackupOrTheNextVisit) {
  PrepareReturningPlayer();
  EnterField();
  OpenCloudPanel();
  // Finding nothing swaps the load button for one that only reports this.
  const auto findNothing = [this] {
    TapAndConfirm("OnFBLoadBtnClick");
    EXPECT_TRUE(Sees("There is no backup yet."));
    Tap(kOk);
  };
  findNothing();
  Tap("OnLoadBtnClickNoData");
  EXPECT_TRUE(Sees("There is no backup in the cloud."));
  // The other button asks no question, as there is nothing to restore.
  EXPECT_FALSE(CanTap(kYes));
  Tap(kOk);
  EXPECT_FALSE(CanTap("OnFBLoadBtnClick"));

  // Leaving the panel and opening it again brings the ordinary button back, and so does a backup,
  // which is checked next.
  Back();
  OpenCloudPanel();
  findNothing();
  TapAndConfirm("OnFBSaveBtnClick");
  Tap(kOk);
  EXPECT_TRUE(CanTap("OnFBLoadBtnClick"));
  EXPECT_FALSE(CanTap("OnLoadBtnClickNoData"));
}

TEST_F(Account, ADeclinedPromptPaysNothingAndItsGamesOpenTheirOwnPages) {
  PrepareReturningPlayer();
  store().Set(kEggSeconds, 100'000);
  EnterField();
  const int diamonds = store().Get(kDiamonds);
  struct Prompt {
    int minute;
    const char* decline;
    const char* game;
    int games;
  };
  // The first prompt shows six games and the last one three, while the review prompt has none to
  // tap.
  for (const Prompt& prompt : {Prompt{6, "GlimmorPanelActiveFalse", "OtherGameLink:", 6},
                               {10, "ReviewPanelActiveFalse", "", 0},
                               {23, "FaceBookPanelActiveFalse", "CrossPromoLink:", 3}}) {
    store().Set(kPlayMinutes, prompt.minute - 1);
    WaitUntil([&] { return store().Get(kPlayMinutes) == prompt.minute; }, 61);
    for (int game = 1; game <= prompt.games; ++game) Tap(prompt.game + std::to_string(game));
    Tap(prompt.decline);
    EXPECT_TRUE(CanTap("Food_ButtonUp")) << prompt.decline;
  }
  const auto& opened = driver().device().openedAddresses;
  // The set drops repeated addresses, so nine entries mean that no two of the buttons lead to the
  // same page.
  EXPECT_EQ(std::set(opened.begin(), opened.end()).size(), 9);
  Wait(1);
  // Opening the pages of the games earns nothing and does not count as an answer, so none of the
  // three marks may be set.
  EXPECT_EQ(store().Get(kDiamonds), diamonds);
  for (const auto& answered : {kReviewed, kSocialPageVisited, kPromotionRewardTaken}) {
    EXPECT_FALSE(store().Get(answered));
  }
}

}  // namespace
}  // namespace featherfield
