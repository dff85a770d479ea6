/*
 * Backs up and restores a game over the network by taps, once for each kind of server. The fixture
 * starts the server and writes its address into the settings file before the game runs, so the
 * game finds it as it would any other. A test prepares a known game, backs it up, then changes the
 * save or moves to another device and checks that the backup wins. What the server holds is also
 * read directly, past the game.
 */
#include <optional>
#include <string>
#include <vector>

#include "backends/cloud/json_text.h"
#include "core/app/scene_index.h"
#include "core/save_keys.h"
#include "support/journey.h"
#include "support/rest_server.h"

namespace featherfield {
namespace {

constexpr char kYes[] = "OnYesButtonClick";
constexpr char kOk[] = "OnAnyButtonClick";
constexpr char kBackUp[] = "OnFBSaveBtnClick";
constexpr char kRestore[] = "OnFBLoadBtnClick";
constexpr char kPlayer[] = "Mina";
// Ends in the player name that the settings give to the game services; the two must stay the same
// or the copy is not found.
constexpr char kIndexEntry[] = "User/GOOGLE/Mina";
constexpr double kIntroSeconds = 10;
// More than a double holds exactly, so a server that keeps it as a number would change it.
constexpr std::int64_t kManyFeathers = 123'456'789'012'345'678;

// The game's backups and restores over the network, against each kind of server, by taps alone.
class CloudServerJourney : public Journey, public testing::WithParamInterface<RestServerKind> {
 protected:
  void SetUp() override {
    // A server that cannot run here skips the test, or fails it where every server is required.
    // Both macros return at once, so server_ stays empty and the test body does not run.
    if (const std::optional<std::string> missing = Unavailable(GetParam())) {
      if (EveryServerRequired()) FAIL() << *missing;
      GTEST_SKIP() << *missing;
    }
    server_.emplace(GetParam());
    const std::optional<std::filesystem::path> authorities = server_->Authorities();
    // Written as JSON text because a path may hold backslashes or quotes, which would break the
    // settings if pasted in raw.
    const std::string trust =
        authorities ? R"(, "authorities": )" + JsonText(Json(authorities->string())) : "";
    const std::string settings = R"({"cloud": {"url": ")" + server_->Url() + R"(")" + trust +
                                 R"(}, "gameServices": {"player": ")" + kPlayer + R"("}})";
    WriteFileAtomically(options.dataFolder / "settings.json", settings);
  }

  RestServer& server() { return *server_; }

  // A returning player with three doves 12, some diamonds, and more feathers than a double holds.
  void PrepareGame() {
    PrepareReturningPlayer();
    PrepareDoves(12, 3);
    store().Set(kDiamonds, 4321);
    store().Set(kFeathers, kManyFeathers);
  }

  // The caller is passed along so that a failure is reported at the test's own line and not in
  // this helper.
  void BackUp(Caller caller = Caller()) {
    EnterField(caller);
    OpenCloudPanel();
    TapAndConfirm(kBackUp);
    if (const testing::AssertionResult seen = Sees("Backup complete!"); !seen) {
      ADD_FAILURE_AT(caller.file, caller.line) << seen.message();
    }
    Tap(kOk, caller);
  }

  // Takes two steps: the index entry holds the name under which the game's data is kept. With no
  // such entry the result is a null Json, which is how a test sees that nothing was backed up yet.
  Json CopyOnServer() {
    const Json node = server().Get(kIndexEntry);
    return node.AsString() ? server().Get("GameData/" + *node.AsString()) : Json();
  }

 private:
  // Empty until SetUp knows that this kind of server can run.
  std::optional<RestServer> server_;
};

INSTANTIATE_TEST_SUITE_P(, CloudServerJourney,
                         testing::Values(RestServerKind::kLoopback, RestServerKind::kSecureLoopback,
                                         RestServerKind::kPeer),
                         [](const auto& kind) { return NameOf(kind.param); });

TEST_P(CloudServerJourney, ABackupFromTheCloudPanelIsHeldByTheServer) {
  PrepareGame();
  ASSERT_TRUE(CopyOnServer().IsNull());
  BackUp();

  const Json copy = CopyOnServer();
  EXPECT_EQ(copy["DATA"]["DIA"], Json(store().Get(kDiamonds)));
  // Feathers travel as text. As a double, 123456789012345678 would come back as
  // 123456789012345680.
  EXPECT_EQ(copy["DATA"]["COIN"], Json(std::to_string(kManyFeathers)));
  const Json::Members* doveMap = copy["HAVE_DOVE"]["DoveNumAndPos"].AsObject();
  ASSERT_TRUE(doveMap) << JsonText(copy);
  std::vector<Json> tags;
  for (const auto& [key, value] : *doveMap) {
    if (key.ends_with("_TAG")) tags.push_back(value);
  }
  EXPECT_EQ(tags, std::vector<Json>(3, "DOVE12"));
  EXPECT_TRUE(Sees("Last backup: 2025/05/14"));
}

TEST_P(CloudServerJourney, ARestoreFromTheCloudPanelBringsTheBackupBack) {
  PrepareGame();
  BackUp();
  // Both values are overwritten first, so the figures checked later can come only from the backup.
  store().Set(kDiamonds, 7);
  store().Set(kFeathers, 8);
  TapAndConfirm(kRestore);
  EXPECT_EQ(runtime().SceneIndex(), kLogoScene);

  EnterField();
  EXPECT_GE(store().Get(kDiamonds), 4321);
  EXPECT_EQ(store().Get(kFeathers), kManyFeathers);
  EXPECT_EQ(Things("DOVE12").size(), 3);
}

TEST_P(CloudServerJourney, TheSecondDeviceOfAnAccountIsOfferedTheFirstOnesGameAndGetsIt) {
  PrepareGame();
  BackUp();
  // Read before the move, as the new device has a save of its own.
  const int diamonds = store().Get(kDiamonds);

  MoveToNewDevice();
  Start();
  WaitUntil([this] { return Sees("There is a saved game"); }, 2 * kIntroSeconds);
  Tap(kYes);
  Wait(0.5);
  EXPECT_TRUE(Sees("Loading successful"));
  Tap(kOk);
  EnterField();
  EXPECT_GE(store().Get(kDiamonds), diamonds);
  EXPECT_EQ(store().Get(kFeathers), kManyFeathers);
  EXPECT_EQ(Things("DOVE12").size(), 3);

  Restart();
  EnterField();  // The copy is this device's own now: no question.
}

}  // namespace
}  // namespace featherfield
