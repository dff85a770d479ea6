/*
 * Plays a prepared player up to the field, backs the save up, and then restores altered copies of
 * that backup over the same running game. For each input the saved values are taken before and
 * after the restore, and the ending is compared with one worked out here from the cloud rows and
 * the dove map. The constructor must leave the game waiting at the start button, since every
 * restore happens there. One driver serves all inputs, so what a restore changed is still there
 * for the next one, and the comparison is always with a fresh snapshot.
 */
#include <chrono>
#include <map>
#include <string>

#include "backends/cloud/json_text.h"
#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/save_keys.h"
#include "fuzz/fuzz_checks.h"
#include "online/cloud_backup.h"
#include "online/cloud_restore.h"
#include "online/cloud_table.h"
#include "online/dove_map.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

using Ending = RestoreResult::Ending;
using Values = std::map<std::string, SaveValue, std::less<>>;

// Counted in frames of game time, not by the clock on the wall.
constexpr double kLoadingSeconds = 30;
// More places than two full fields have.
constexpr int kMostPlaces = 2 * 61 + 8;

void Expect(bool holds, const std::string& what) {
  if (!holds) throw CheckFailed(what);
}

void PlayUntil(Driver& driver, const std::function<bool()>& done, std::string_view what) {
  // done is asked before each frame, so a condition that already holds plays none.
  for (int frame = 0; !done(); ++frame) {
    if (frame > kLoadingSeconds * Driver::kFramesPerSecond)
      throw CheckFailed("No " + std::string(what));
    driver.Frame();
  }
}

bool CanTap(Driver& driver, std::string_view action) {
  for (const Screen::Spot& button : driver.Look().buttons) {
    if (button.name == action) return true;
  }
  return false;
}

void Tap(Driver& driver, std::string_view action) {
  for (const Screen::Spot& button : driver.Look().buttons) {
    if (button.name == action) return driver.Tap(button.point);
  }
  throw CheckFailed("Cannot tap " + std::string(action));
}

// A player some way into the first season, whom nothing greets.
void PrepareMidGame(SaveStore& store) {
  // A restore must leave this same value, whatever the copy carries; see the expected values
  // below.
  store.Set(kFirstConnect, -1);
  store.Set(kTutorialStep, 31);
  store.Set(kMutantFound(1), true);
  store.Set(kFirstFoodDue, false);
  store.Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false);
  for (int dove = 1; dove <= 12; ++dove) store.Set(kDoveFound(dove), true);
  // Agrees with the loop above, which marks doves 1 to 12 as found.
  store.Set(kHighestDove, 12);
  store.Set(kDovesOnField(5), 2);
  store.Set(kDovesOnField(12), 1);
  store.Set(kFeathers, 123456);
  store.Set(kDiamonds, 40);
  store.Set(kGoldenFeathers, 3);
}

// The rows of all sections in the table's order, which counts: where two rows share a save key,
// the later one stands.
std::vector<CloudRow> Rows(Runtime& runtime) {
  std::vector<CloudRow> rows;
  const std::vector<CloudSection> table = CloudTable(runtime).value();
  for (const CloudSection& section : table) {
    rows.insert(rows.end(), section.rows.begin(), section.rows.end());
  }
  return rows;
}

// Every key that a restore may write, as the store has it now.
Values Snapshot(Runtime& runtime, const std::vector<CloudRow>& rows) {
  const SaveStore& store = runtime.services().store;
  std::vector<std::string> names{std::string(kLanguage.name), std::string(kFirstConnect.name),
                                 std::string(kLastSaveTime.name)};
  for (const CloudRow& row : rows) names.push_back(row.local);
  for (int index = 1; index <= kMostPlaces; ++index) {
    names.emplace_back(kDovesOnField(index).name);
    names.emplace_back(kDovePosition(index).name);
  }
  Values values;
  for (const std::string& name : names) {
    // A key that the store lacks is left out rather than given a default, so a key that appears or
    // goes makes two snapshots differ.
    if (const SaveValue* value = store.Find(name)) values[name] = *value;
  }
  const DataManager& data = *runtime.Instance<DataManager>();
  // DataManager holds these in memory beside the store. With them in the snapshot, a refused copy
  // that altered only the memory is caught too.
  values["held tutorial"] = data.tutorial;
  values["held play time"] = data.totalPlayTime;
  values["held backup time"] = data.lastSaveTime;
  return values;
}

// Names the first difference. Callers build the message before Expect looks at the condition, so
// it is also called with equal snapshots and needs an answer for them.
std::string Describe(const Values& before, const Values& after) {
  for (const auto& [name, value] : after) {
    const auto old = before.find(name);
    if (old == before.end() || old->second != value) return name + " changed";
  }
  for (const auto& [name, value] : before) {
    if (!after.contains(name)) return name + " went";
  }
  return "nothing changed";
}

// Whether the rows alone refuse the copy, read without the restore's own code.
bool RowsRefuse(const Json& copy, const std::vector<CloudRow>& rows) {
  for (const CloudRow& row : rows) {
    const Json& group = copy[row.group.name];
    // A missing group is skipped only when it is optional. A required one goes on to the next
    // line, where null is no object and refuses the copy.
    if (group.IsNull() && !row.group.required) continue;
    if (!group.AsObject()) return true;
    const Json& carried = group[row.key];
    // A missing cell refuses the copy only if its row is required; one that is there must convert,
    // required or not.
    if (carried.IsNull() ? row.Is(CloudRow::kRequired) : !FromCloud(carried, row.absent)) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The clock starts at a fixed moment, so each check begins on the same day whenever it is run.
RestoreCheck::RestoreCheck(const std::filesystem::path& dataFolder)
    : driver_({.dataFolder = dataFolder,
               .wallClock = std::chrono::local_days(std::chrono::year(2025) / 5 / 14)}) {
  PrepareMidGame(driver_.store());
  driver_.Start();
  PlayUntil(
      driver_, [this] { return CanTap(driver_, "OnStartButtonClick"); }, "start button");
  Tap(driver_, "OnStartButtonClick");
  PlayUntil(
      driver_, [this] { return driver_.runtime().SceneIndex() == kMainScene; }, "field");
  driver_.Wait(2);
  const CloudChanges copy = BuildCloudCopy(driver_.runtime()).value();
  for (const auto& [path, value] : copy) copy_.Put(path, value);

  // Started again on the same data, the game comes back to the title with the save already played.
  // The start button is awaited but not tapped.
  driver_.Quit();
  driver_.Start();
  PlayUntil(
      driver_, [this] { return CanTap(driver_, "OnStartButtonClick"); }, "start button");
}

void RestoreCheck::operator()(std::string_view input) {
  const std::optional<Json> parsed = ParseJson(input);
  // Text that is no JSON has nothing to restore and counts as passed.
  if (!parsed) return;
  // Changes go into a new node, so each input begins with the backup as the constructor made it.
  Json node = copy_;
  if (const Json::Members* changes = parsed->AsObject()) {
    for (const auto& [path, value] : *changes) node.Put(path, value);
  } else {
    node = *parsed;
  }

  Runtime& runtime = driver_.runtime();
  // Read once, before the restore, so that both snapshots cover the same keys.
  const std::vector<CloudRow> rows = Rows(runtime);
  const Values before = Snapshot(runtime, rows);
  const RestoreResult result = RestoreFromCloud(runtime, {{}, node});
  const Values after = Snapshot(runtime, rows);

  // The order of these cases matters: each relies on those before it having been ruled out, and
  // the rows are only read in an object that has its data.
  if (!node.AsObject()) {
    Expect(result.ending == Ending::kFailed, "took a copy that is no object");
  } else if (node[kCloudData.name].IsNull()) {
    Expect(result.ending == Ending::kNoData, "found data in a node without any");
  } else if (RowsRefuse(node, rows)) {
    Expect(result.ending == Ending::kFailed, "took a copy with a faulty row");
  } else if (result.ending == Ending::kFailed) {
    // Only the dove map is left to refuse it.
    const Json& map = node[kCloudField.name][kCloudDoveMap];
    // Takes the staged writes only to drop them; what counts is whether the map throws. If it
    // does, the refusal was right and must have changed nothing. If it does not, or there is no
    // map, nothing was left to refuse.
    StagedWrites ignored;
    try {
      if (!map.IsNull()) FBLoadDoveNumAndPos(map, ignored);
    } catch (const MalformedCopy&) {
      return Expect(before == after, "a refused copy changed " + Describe(before, after));
    }
    throw CheckFailed("refused a sound copy: " + result.error);
  }

  if (result.ending != Ending::kRestored) {
    return Expect(before == after, "a refused copy changed " + Describe(before, after));
  }

  // The later of two rows with one save key stands, and then the doves on the field.
  Values expected;
  // Only cells that the copy carries are expected. value() cannot come up empty, since RowsRefuse
  // has already converted each of them.
  for (const CloudRow& row : rows) {
    const Json& carried = node[row.group.name][row.key];
    if (!carried.IsNull()) expected[row.local] = FromCloud(carried, row.absent).value();
  }
  StagedWrites doves;
  const Json& map = node[kCloudField.name][kCloudDoveMap];
  if (!map.IsNull()) FBLoadDoveNumAndPos(map, doves);
  for (const auto& [name, value] : doves) expected[name] = value;
  expected.erase(
      std::string(kRepeatQuestName.name));  // Stands for the special reward when it has none.
  // These three hold whatever the copy says: the stage1 background is owned, the first connect is
  // -1, and the language stays the one set before the restore.
  expected[std::string(kBackgroundOwned("stage1").name)] = true;
  expected[std::string(kFirstConnect.name)] = -1;
  expected[std::string(kLanguage.name)] = before.at(std::string(kLanguage.name));

  const SaveStore& store = runtime.services().store;
  for (const auto& [name, value] : expected) {
    const SaveValue* stored = store.Find(name);
    Expect(stored && *stored == value, "the restore left out " + name);
  }
  // The store was held against the copy above, so comparing the values in memory with the store
  // ties them to the copy as well.
  const DataManager& data = *runtime.Instance<DataManager>();
  Expect(data.tutorial == store.Get(kTutorialStep), "the tutorial step is not the copy's");
  Expect(data.totalPlayTime == store.Get(kTotalPlaySeconds), "the play time is not the copy's");
  // Runs the game's logic once on the restored values, so that trouble there shows up with the
  // input that caused it.
  driver_.Frame();
}

}  // namespace featherfield
