/*
 * Checks the cloud copy of a save in both directions: BuildCloudCopy turns the running field into
 * a flat list of paths and values, and RestoreFromCloud checks such a tree and replaces the save
 * with it. Most tests take a real copy, change single entries, restore it and compare the store.
 * Two rules run through them: a faulty copy changes nothing, and a good one is committed only in
 * the next frame, after which nothing from the old scene may show in the save. The last tests
 * exercise the map of the doves on its own.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "backends/cloud/json_text.h"
#include "core/app/data_manager.h"
#include "core/hub/pending_reward.h"
#include "field/doves/pair_merger.h"
#include "online/cloud_backup.h"
#include "online/cloud_restore.h"
#include "online/cloud_table.h"
#include "online/dove_map.h"
#include "platform/base/log.h"
#include "progression/progression_keys.h"
#include "support/journey.h"
#include "support/loopback_cloud.h"

namespace featherfield {
namespace {

using Ending = RestoreResult::Ending;
using testing::HasSubstr;
using Values = std::map<std::string, SaveValue>;

constexpr char kNode[] = "GameData/player";

Json Parsed(std::string_view text) { return ParseJson(text).value(); }

// Put splits a path at its slashes, so "DATA/DIA" ends up as tree["DATA"]["DIA"], the nested form
// that a restore reads.
Json TreeOf(const CloudChanges& changes) {
  Json tree;
  for (const auto& [path, value] : changes) tree.Put(path, value);
  return tree;
}

// Works on its own copy, so the faults that a loop tries one after another don't pile up.
Json With(Json copy, std::string_view path, Json value) {
  copy.Put(path, std::move(value));
  return copy;
}

// What the store has for the keys that a copy carries, the counts of the doves included.
Values Carried(Runtime& runtime, const std::vector<CloudRow>& rows) {
  const SaveStore& store = runtime.services().store;
  Values values;
  for (const CloudRow& row : rows) {
    // Keys missing from the store are left out instead of taking their default, so a comparison
    // also notices a key that was added or removed.
    if (const SaveValue* value = store.Find(row.local)) values[row.local] = *value;
  }
  for (int dove = 1; dove <= 2 * MAX_DOVE_COUNT; ++dove) {
    if (const int count = store.Get(kDovesOnField(dove))) values[DoveName(dove)] = count;
  }
  return values;
}

// Writes the old game to the store in every way that a scene can.
class Scribbler : public Component {
 public:
  // The reward lives in the routine's frame, so it is still pending when the old scene is torn
  // down.
  Routine Hold([[maybe_unused]] PendingReward reward) {
    while (true) co_await NextFrame();
  }

 private:
  void Update() override {
    // Saves at once and asks for another scene in each frame, competing with the restore for both
    // the save and the next scene.
    store().SetAndSave(kDovesOnField(3), 9);
    runtime().LoadScene(kMainScene);
  }
  // This and OnDestroy write during the teardown itself, later than the last Update.
  void OnDisable() override { store().SetAndSave(kDiamonds, 1); }
  void OnDestroy() override { store().SetAndSave(kDovesOnField(4), 9); }
};

class CloudCopyTest : public Journey {
 protected:
  CloudCopyTest() {
    PrepareReturningPlayer();
    // Wandering doves would move between a copy and the comparison with it.
    store().Set(kWanderingOn, false);
  }

  DataManager& data() { return *runtime().Instance<DataManager>(); }
  Json Copy() { return TreeOf(BuildCloudCopy(runtime()).value()); }
  // The empty first member means that the download had no error.
  RestoreResult Restore(Json copy) { return RestoreFromCloud(runtime(), {{}, std::move(copy)}); }

  std::vector<CloudRow> Rows() {
    std::vector<CloudRow> rows;
    // The table needs a name of its own: looping directly over value() of a temporary would leave
    // the sections dangling.
    const std::vector<CloudSection> table = CloudTable(runtime()).value();
    for (const CloudSection& section : table) {
      rows.insert(rows.end(), section.rows.begin(), section.rows.end());
    }
    return rows;
  }

  // A copy of the running game, which goes back to the start screen.
  Json CopyAndLeaveField() {
    // The copy has to come before the restart, because none can be built until the field is
    // running again.
    Json copy = Copy();
    Restart();
    WaitUntil([this] { return CanTap("OnStartButtonClick"); }, 30);
    return copy;
  }
};

class CloudRoundTripTest : public CloudCopyTest, public testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(, CloudRoundTripTest, testing::Bool(),
                         [](const auto& rest) { return rest.param ? "Rest" : "Embedded"; });

TEST_P(CloudRoundTripTest, ALateGameComesBackOnAnotherDevice) {
  const LoopbackCloud server;
  const TempFolder otherFolder;
  // With the parameter set, both devices reach one server through their settings. Otherwise they
  // share the cloud folder that the second Driver is given below.
  if (GetParam()) {
    const std::string settings = R"({"cloud": {"url": ")" + server.Url() + R"("}})";
    WriteFileAtomically(options.dataFolder / "settings.json", settings);
    otherFolder.Write("settings.json", settings);
  }
  PrepareSeason2Open();
  PrepareDoves(41, 3);
  PrepareDoves(58);
  PrepareDoves(75, 2);
  EnterField();

  // Every number different and every flag set, so that a lost or crossed row shows.
  const std::vector<CloudRow> rows = Rows();
  int number = 0;
  for (const CloudRow& row : rows) {
    // Rows with these flags aren't filled in here, so they keep whatever the game has for them.
    if (row.Is(CloudRow::kHeld) || row.Is(CloudRow::kNeverWritten)) continue;
    // The order follows the alternatives of SaveValue, so the type of a row's default picks the
    // element. Braces evaluate from left to right, so all elements see the raised number: the
    // first row gets 1, 2^62 + 1, 1/7, true or its key with a Korean letter. A double can't hold
    // 2^62 + 1, so a detour through one would show.
    const std::array<SaveValue, 5> byType{++number, (std::int64_t{1} << 62) + number,
                                          static_cast<float>(number) / 7, true, row.key + " 글"};
    store().Write(row.local, byType.at(row.absent.index()));
  }
  data().tutorial = 33;
  data().totalPlayTime = 5000;
  const CloudChanges copy = BuildCloudCopy(runtime()).value();
  // Taken without a frame in between, so it matches the copy exactly.
  const Values backedUp = Carried(runtime(), rows);
  driver().cloud().Set(kNode, TreeOf(copy));

  // A separate data folder makes this a second device with a save of its own.
  Driver other({.dataFolder = otherFolder.Path(), .cloudFolder = options.dataFolder});
  other.Start();
  other.Frame();
  ASSERT_EQ(RestoreFromCloud(other.runtime(), {{}, other.cloud().Get(kNode)}).ending,
            Ending::kRestored);
  EXPECT_EQ(other.runtime().Instance<DataManager>()->tutorial, 33);
  EXPECT_EQ(other.runtime().Instance<DataManager>()->totalPlayTime, 5000);
  // The restore is committed in this frame; a Kill right after the restore would bring back the
  // old save.
  other.Frame();
  other.Kill();
  other.Start();
  // The second device may hold further keys of its own, so only the backed-up ones have to match.
  EXPECT_THAT(Carried(other.runtime(), rows), testing::IsSupersetOf(backedUp));
}

TEST_F(CloudCopyTest, KeepsTheLayoutThatStoredCopiesHave) {
  PrepareDoves(12);
  store().Set(kDovePosition(1), {1.5f, -2.25f});
  store().Set(kFeathers, 750);
  store().Set(kDovesBoughtWithFeathers(0), 7);
  store().Set(kReviewPromptsShown, 2);
  store().Set(kFoodSeconds, 2.9f);
  for (const char* key : {"MINIGAME0_HIGHSCORE", "SEASON2_MINIGAME__HIGH_SCORE",
                          "MINIGAME0_PLAYCOUNT", "BURNING_COUNT"}) {
    store().Write(key, 4);
  }
  Start();
  Wait(0.1);
  // The game has started but hasn't reached the field, so there is nothing to copy yet.
  EXPECT_FALSE(BuildCloudCopy(runtime()));
  EnterField();
  // Missing, non-finite and wrongly typed values must go out as defaults: the NaN becomes an
  // EAT_SPEED of 3.0 and the damaged DIA becomes 0.
  for (const char* key : {"FOODUPGRADE", "FOODUPGRADE2_ONOFF", "MUTANTOPEN1"}) store().Remove(key);
  store().Set(kPeckSeconds, std::nanf(""));
  store().Write("DIA", std::string("damaged"));

  const CloudChanges copy = BuildCloudCopy(runtime()).value();
  const Json expected = Parsed(R"({
    "DATA/COIN": "750", "DATA/SILVER_COIN": "0", "DATA/DIA": 0, "DATA/GPGS_PLUS": 1,
    "DATA/REVIEW_COUNT": 2, "DATA/ADS_TIME_COUNT_1": 600, "DATA/SEASON2_MINIGAME__HIGH_SCORE": 4,
    "DOVE/DOVE_BUY_COUNT_1": 7, "DOVE/BOOL_DOVE_12": true, "DOVE/BOOL_DOVE_13": false,
    "HAVE_DOVE/DoveNumAndPos": {"DOVE0_TAG": "DOVE12", "DOVE0_POS": "1.5,-2.25"},
    "MUTANT_DOVE/MUTANT_OPEN_1": true, "MUTANT_DOVE/MUTANT_OPEN_2": false,
    "BG/IS_BG_BUY_0": true, "BG/IS_BG_BUY_1": false, "BGM/IS_BGM_BUY_0": true,
    "FOOD/FOOD_UPGRADE": 0, "ITEM/FOOD_UPGRADE": 1, "ITEM/FOOD_UPGRADE2_ON_OFF": true,
    "ITEM/FOOD_TIME": 2.9, "ITEM/EAT_SPEED": 3.0, "ITEM/MINI_GAME_TIME_COUNT": 300,
    "ITEM/MINIGAME0_HIGHSCORE": 4, "ITEM/MINIGAME0_PLAYCOUNT": 4, "ITEM/BURNING_COUNT": 4,
    "SEASON2_NPC/SEASON2_OWL_LEVEL": -1, "SEASON2_ITEM/SEASON2_DOVEBUYLEVEL_SELECT": 0})");
  for (const auto& [path, value] : *expected.AsObject()) {
    // Comparing the JSON text also tells "750" from 750. A missing path gives an empty text, which
    // no JSON value has.
    EXPECT_EQ(copy.contains(path) ? JsonText(copy.at(path)) : "", JsonText(value)) << path;
  }
  EXPECT_FALSE(copy.contains("BG/SEASON2_BG_stage1"));
}

TEST_F(CloudCopyTest, WhatIsInFlightIsInTheCopy) {
  PrepareDoves(5, 2);
  EnterField();
  store().Set(kDiamonds, 10);
  store().Set(kFeathers, 20);
  // Both rewards stay pending until the test ends, and the copy counts them as paid: 10 + 5 = 15
  // and 20 + 7 = 27.
  const PendingReward diamonds(runtime(), Currency::kDiamonds, 5);
  const PendingReward feathers(runtime(), Currency::kFeathers, 7);
  // The copy is taken right after the merge starts, and must still show the two doves and not lose
  // one.
  ASSERT_TRUE(runtime().Instance<PairMerger>()->MergeLowestPair(1));

  const Json copy = Copy();
  EXPECT_EQ(copy["DATA"]["DIA"], Json(15));
  EXPECT_EQ(copy["DATA"]["COIN"], Json("27"));
  EXPECT_EQ(copy["HAVE_DOVE"]["DoveNumAndPos"]["DOVE0_TAG"], Json("DOVE5"));
  EXPECT_EQ(copy["HAVE_DOVE"]["DoveNumAndPos"]["DOVE1_TAG"], Json("DOVE5"));
}

TEST_F(CloudCopyTest, ACopyWithAnyFaultChangesNothing) {
  PrepareDoves(5);
  store().Set(kDiamonds, 10);
  EnterField();
  // The 99 differs from the 10 in the store, so a restore that slipped through would show.
  const Json copy = With(Copy(), "DATA/DIA", 99);
  const std::vector<CloudRow> rows = Rows();
  const Values before = Carried(runtime(), rows);
  const auto expectRefused = [&](const std::string& path, const Json& value) {
    // A failed ASSERT_EQ leaves only this lambda, so the loops go on to the next fault.
    ASSERT_EQ(Restore(With(copy, path, value)).ending, Ending::kFailed)
        << path << " = " << JsonText(value);
  };

  int required = 0;
  for (const CloudRow& row : rows) {
    if (!row.Is(CloudRow::kRequired)) continue;
    ++required;
    // Each required row is tried missing, as an object and, unless it holds text, as words that
    // aren't a number.
    expectRefused(row.Path(), {});
    expectRefused(row.Path(), Parsed(R"({"a": 1})"));
    if (!std::holds_alternative<std::string>(row.absent)) expectRefused(row.Path(), "7 doves");
  }
  EXPECT_EQ(required, 95);  // A key that became required would lock older copies out.

  // Several numbers lie just outside their type: 2147483648 is one more than an int holds,
  // 9223372036854775808 one more than 64 bits hold, and 1e39 is too large for a float.
  const Json faults = Parsed(R"({
    "": "text", "ITEM": null, "DOVE": null, "SEASON2": true, "DATA/DIA": 1.5,
    "DATA/GOLD_COIN": 2147483648, "DATA/COIN": "9223372036854775808", "DATA/REVIEW": 1,
    "ITEM/EAT_SPEED": "nan", "ITEM/FOOD_TIME": 1e39, "DOVE/BOOL_DOVE_70": "",
    "HAVE_DOVE/DoveNumAndPos": 3, "HAVE_DOVE/DoveNumAndPos/DOVE0_POS": "inf,0"})");
  for (const auto& [path, value] : *faults.AsObject()) expectRefused(path, value);
  expectRefused("", {});
  EXPECT_THAT(Restore(With(copy, "TROPHY/TROBTN_7", {})).error, HasSubstr("TROPHY/TROBTN_7"));
  // The copy itself is good here; the download error alone must stop the restore.
  EXPECT_EQ(RestoreFromCloud(runtime(), {"timed out", copy}).ending, Ending::kFailed);
  // A copy without its DATA section counts as no backup at all, not as a damaged one.
  EXPECT_EQ(Restore(With(copy, "DATA", {})).ending, Ending::kNoData);

  EXPECT_EQ(Carried(runtime(), rows), before);
  // A restore takes effect in the next frame, so the scene and the diamonds are checked again
  // after one.
  driver().Frame();
  EXPECT_EQ(runtime().SceneIndex(), kMainScene);
  EXPECT_EQ(store().Get(kDiamonds), 10);
}

TEST_F(CloudCopyTest, AnOlderCopyReplacesAllButWhatBelongsToTheDevice) {
  SpeakIn(Language::kKorean);
  store().Set(kLastSaveTime, "2025/05/01 01:05:09");
  store().Set(kRepeatQuestLevel, 3);
  store().Set(kFeatherTextsOn, false);
  store().Write("SEASON2_OWL_LEVEL", 4);
  EnterField();
  Json copy = CopyAndLeaveField();
  // These spellings are accepted: a number where text is usual, "12" for a number, 100000.0 for a
  // whole one and "TRUE" for a flag. A null stands for a section or entry that the copy lacks.
  const Json changes = Parsed(R"({
    "REPEATQUEST": null, "SEASON2_NPC": null, "DATA/TOTAL_PLAY_TIME": null, "UserInfo/Type": "GUEST",
    "DATA/COIN": 750, "DATA/DIA": "12", "DATA/GOLD_COIN": 100000.0, "DATA/REVIEW": "TRUE",
    "FOOD/FOOD_UPGRADE": 2, "ITEM/FOOD_UPGRADE": 3, "BG/SEASON2_BG_stage1": false})");
  for (const auto& [path, value] : *changes.AsObject()) copy.Put(path, value);
  // Set after the copy was made, and the copy has no play time, so the device's own 77 must
  // remain.
  data().totalPlayTime = 77;
  store().Set(kFirstConnect, 1);

  testing::internal::CaptureStderr();
  const RestoreResult result = Restore(copy);
  const std::string logged = testing::internal::GetCapturedStderr();
  ASSERT_EQ(result.ending, Ending::kRestored);
  // The status, which a development build shows, keeps its words; standard error is in English,
  // and says each thing once.
  std::istringstream lines(logged);
  std::set<std::string> seen;
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(seen.insert(line).second) << "said again: " << line;
    // The bytes are taken as unsigned char because in a signed char those of Korean letters are
    // negative and would pass as below 0x80.
    EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char c) { return c < 0x80; })) << line;
  }
  EXPECT_THAT(logged, HasSubstr("music"));
  EXPECT_THAT(result.status, HasSubstr("/REPEATQUEST 반복 퀘스트 데이터 확인 성공\n/DOVE"));
  EXPECT_THAT(result.status, HasSubstr("/BG 배경 데이터 확인 성공\n/ITEM"));
  EXPECT_EQ(store().Get(kFeathers), 750);
  EXPECT_EQ(store().Get(kDiamonds), 12);
  EXPECT_EQ(store().Get(kGoldenFeathers), 100000);
  EXPECT_TRUE(store().Get(kReviewed));
  // The level comes from ITEM/FOOD_UPGRADE, which is 3, and not from the 2 under FOOD.
  EXPECT_EQ(store().Get(kFoodLevel), 3);
  EXPECT_TRUE(store().Get(kBackgroundOwned("stage1")));
  // The owl level was only in the section set to null, and the copy doesn't bring back the feather
  // text setting, so both keys are gone and fall back to their defaults.
  EXPECT_FALSE(store().Find("SEASON2_OWL_LEVEL") || store().Find(kFeatherTextsOn.name));

  EXPECT_EQ(store().Get(kFirstConnect), -1);
  EXPECT_EQ(store().Get(kLanguage), static_cast<int>(Language::kKorean));
  EXPECT_EQ(data().lastSaveTime, "2025/05/01 01:05:09");
  EXPECT_EQ(data().totalPlayTime, 77);
  // Unlike the owl level, the quest survives the loss of its whole section.
  EXPECT_EQ(store().Get(kRepeatQuestLevel), 3);
}

TEST_F(CloudCopyTest, AWaitingSpecialRewardTravelsAsATaskWithoutAName) {
  EnterField();
  const Json firstTask = Copy();
  // The quest is changed while the game is stopped, so the next start loads it as a saved state.
  driver().Quit();
  store().Set(kRepeatQuestPosition, 7);
  store().Set(kRepeatQuestName, "");
  EnterField();
  const Json waiting = CopyAndLeaveField();
  EXPECT_TRUE(waiting["REPEATQUEST"]["REPEATQUEST_NAME"].IsNull());

  // Restoring the first task puts a name back, so the empty one below can only come from the
  // second restore.
  Restore(firstTask);
  EXPECT_EQ(store().Get(kRepeatQuestName), kRepeatQuestName.fallback);
  Restore(waiting);
  EXPECT_EQ(store().Get(kRepeatQuestName), "");
}

TEST_F(CloudCopyTest, ARestoreOnTheFieldOutlastsAllThatTheOldSceneWrites) {
  PrepareDoves(5, 2);
  EnterField();
  const Json copy = With(With(Copy(), "DATA/DIA", 99), "TUTORIAL/TUTORIAL", 33);
  Scribbler& scribbler = runtime().root().AddChild("Scribbler").Add<Scribbler>();
  scribbler.StartRoutine(scribbler.Hold(PendingReward(runtime(), Currency::kDiamonds, 5)));

  ASSERT_EQ(Restore(copy).ending, Ending::kRestored);
  // The old scene is still up, but a copy built now could mix its state with the restored save.
  EXPECT_FALSE(BuildCloudCopy(runtime()));
  driver().Frame();
  // The restore's scene wins, although Scribbler asked for kMainScene.
  EXPECT_EQ(runtime().SceneIndex(), kLogoScene);
  EXPECT_EQ(data().tutorial, 33);

  driver().Kill();
  EXPECT_EQ(store().Get(kDiamonds), 99);
  EXPECT_EQ(store().Get(kTutorialStep), 33);
  // A record left behind would pay the 5 diamonds on top of the restored 99.
  EXPECT_FALSE(store().Find(kPendingReward("DIA").name));
  EnterField();
  // Only the copy's two doves appear, and none of those that Scribbler wrote.
  EXPECT_EQ(hub().doveList.size(), 2);
  EXPECT_EQ(Things("DOVE5").size(), 2);
}

TEST_F(CloudCopyTest, ARestoreThatIsKilledBeforeItsCommitLeavesTheOldSave) {
  store().Set(kDiamonds, 10);
  store().Set(kFeatherTextsOn, false);
  EnterField();
  ASSERT_EQ(Restore(With(CopyAndLeaveField(), "DATA/DIA", 99)).ending, Ending::kRestored);
  // There is no Frame after the restore, so its writes are still uncommitted and vanish with the
  // process.
  driver().Kill();
  EXPECT_EQ(store().Get(kDiamonds), 10);
  EXPECT_FALSE(store().Get(kFeatherTextsOn));
}

// Collects the writes without a game or a store, so a test sees exactly what a map would change.
Values ReadDoveMap(const Json& map) {
  StagedWrites writes;
  FBLoadDoveNumAndPos(map, writes);
  return {writes.begin(), writes.end()};
}

TEST(DoveMapTest, SkipsGapsAndTakesAHugeIndexInItsStride) {
  const Json map = Parsed(R"({
    "DOVE0_TAG": "DOVE5", "DOVE0_POS": "1,2", "DOVE1_TAG": "DOVE5", "DOVE2_POS": "9,9",
    "DOVE3_TAG": "DOVE61", "DOVE3_POS": "0.5,-0.5,7", "DOVE_TAG": 1, "other": 1,
    "DOVE2147483647_TAG": "DOVE7", "DOVE2147483647_POS": "3,4",
    "DOVE99999999999999999999999_TAG": "DOVE7"})");
  // Positions are stored one higher than their index, so DOVE0_POS becomes DOVE1POS. The second
  // DOVE5 has no position but still counts, the position without a tag is skipped, and a third
  // coordinate is ignored. Both huge indices count as DOVE7, but neither gets a position.
  EXPECT_EQ(ReadDoveMap(map), (Values{{"DOVE5", 2},
                                      {"DOVE7", 2},
                                      {"DOVE61", 1},
                                      {"DOVE1POS", Vec2{1, 2}},
                                      {"DOVE4POS", Vec2{0.5f, -0.5f}}}));

  for (const char* tag : {"DOVE", "DOVE-1", "DOVE5x", "EGG5", "DOVE99999999999"}) {
    EXPECT_THROW(ReadDoveMap(With(map, "DOVE1_TAG", tag)), MalformedCopy) << tag;
  }
  // DOVE1 already has a tag in the map, so these positions belong to a real dove and can't be
  // skipped as a gap.
  for (const char* position : {"1", "1,", "x,2", "nan,0", "0,-inf", "1e39,0"}) {
    EXPECT_THROW(ReadDoveMap(With(map, "DOVE1_POS", position)), MalformedCopy) << position;
  }
}

TEST_F(CloudCopyTest, OnlyTheFirst61DovesOfASeasonTravel) {
  Start();
  std::vector<Handle<Node>> doves;
  Json all;
  for (int index = 0; index < 65; ++index) {
    // Indices 0 to 60 are 61 doves of the first season, index 61 is one too many, and 62 to 64
    // belong to the second season, which has its own count.
    const std::string name = DoveName(index < 61 ? 1 : index == 61 ? 2 : 70);
    doves.emplace_back(runtime().root().AddChild(name));
    all.Put(DoveName(index) + "_TAG", name);
  }
  // Written out as it is, an infinite position would make the map unreadable; reading it back
  // below shows that it isn't.
  doves[0]->position.x = std::numeric_limits<float>::infinity();

  const Json map = SaveDoveNumAndPos(doves).value();
  // The surplus dove leaves a gap, and later doves keep their index.
  EXPECT_TRUE(map["DOVE61_TAG"].IsNull());
  EXPECT_EQ(map["DOVE64_TAG"], Json("DOVE70"));
  EXPECT_EQ(ReadDoveMap(map).at("DOVE1"), SaveValue(61));
  // This map holds all 65 doves, so the reader has to apply the limit by itself and drop DOVE2.
  EXPECT_EQ(ReadDoveMap(all), (Values{{"DOVE1", 61}, {"DOVE70", 3}}));

  // One empty handle makes the whole map fail, instead of quietly saving one dove fewer.
  doves.emplace_back();
  EXPECT_FALSE(SaveDoveNumAndPos(doves));
}

}  // namespace
}  // namespace featherfield
