#include "online/cloud_restore.h"

#include <utility>

#include "core/app/data_manager.h"
#include "online/cloud_table.h"
#include "online/dove_map.h"
#include "online/online_keys.h"
#include "platform/base/log.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

using Table = std::vector<CloudSection>;

constexpr int kAccountSettled = -1;
constexpr int kSpecialRewardPosition = 7;

// Nothing for an optional value that the copy lacks.
std::optional<SaveValue> ReadRow(const Json& copy, const CloudRow& row) {
  const Json& group = copy[row.group.name];
  if (group.IsNull() && !row.group.required) return std::nullopt;
  if (!group.AsObject()) throw MalformedCopy(std::string(row.group.name) + " is not an object");

  const Json& carried = group[row.key];
  if (carried.IsNull()) {
    if (row.Is(CloudRow::kRequired)) throw MalformedCopy(row.Path() + " is missing");
    return std::nullopt;
  }
  std::optional<SaveValue> value = FromCloud(carried, row.absent);
  if (!value) throw MalformedCopy(row.Path() + " is malformed");
  return value;
}

// While the special reward waits there is no task, and a copy says so by having no name for it.
bool SpecialRewardWaits(const Json& chain) {
  return chain[kRepeatQuestName.name].IsNull() &&
         FromCloud(chain[kRepeatQuestPosition.name], 0) == SaveValue(kSpecialRewardPosition);
}

// Checks the whole copy and touches nothing. Throws MalformedCopy.
StagedWrites Stage(const Json& copy, const Table& table) {
  StagedWrites writes;
  for (const CloudSection& section : table) {
    for (const CloudRow& row : section.rows) {
      if (auto value = ReadRow(copy, row)) writes.emplace_back(row.local, std::move(*value));
    }
  }
  const Json& doves = copy[kCloudField.name][kCloudDoveMap];
  if (!doves.IsNull()) FBLoadDoveNumAndPos(doves, writes);

  if (SpecialRewardWaits(copy[kCloudRepeatQuest.name])) {
    writes.emplace_back(kRepeatQuestName.name, std::string());
  }
  writes.emplace_back(kBackgroundOwned(kSeason1Background.fallback).name, true);
  writes.emplace_back(kFirstConnect.name, kAccountSettled);
  return writes;
}

// What outlasts the wipe, unless the copy has a value of its own.
StagedWrites KeptFromThisDevice(DataManager& data, const SaveStore& store, const Table& table) {
  data.Save();
  StagedWrites kept;
  kept.emplace_back(kLanguage.name, static_cast<int>(data.sl));
  kept.emplace_back(kLastSaveTime.name, data.lastSaveTime);
  kept.emplace_back(kOwnCloudNode(data.userInfo.userID).name, true);
  for (const CloudSection& section : table) {
    for (const CloudRow& row : section.rows) {
      const SaveValue* held = row.Is(CloudRow::kHeld) ? store.Find(row.local) : nullptr;
      if (held) kept.emplace_back(row.local, *held);
    }
  }
  return kept;
}

void ReplaceSave(SaveStore& store, const StagedWrites& writes) {
  store.Wipe();
  for (const auto& [name, value] : writes) store.Write(name, value);
  store.Save();
}

void Apply(Runtime& runtime, const Table& table, const StagedWrites& fromCopy) {
  DataManager& data = *runtime.Instance<DataManager>();
  SaveStore& store = runtime.services().store;
  StagedWrites writes = KeptFromThisDevice(data, store, table);
  writes.insert(writes.end(), fromCopy.begin(), fromCopy.end());

  if (runtime.SceneIndex() < kMainScene) {
    ReplaceSave(store, writes);
    data.Load();
    return;
  }
  // The rest of this frame, and the scene as it is destroyed, go on writing the old game. The save
  // is replaced after all of that, and still before the frame's commit.
  data.Restart();
  runtime.BetweenScenes([&runtime, &store, writes = std::move(writes)] {
    ReplaceSave(store, writes);
    runtime.LoadScene(kLogoScene);  // Whatever else the old game has asked for since.
  });
}

// The status keeps its own words; standard error says it in English.
void Report(RestoreResult& result, std::string_view status, std::string_view logged) {
  Log(logged);
  result.status.append(status).append("\n");
}

RestoreResult Fail(RestoreResult result, std::string error) {
  Log("The cloud copy could not be restored: " + error);
  result.ending = RestoreResult::Ending::kFailed;
  result.error = std::move(error);
  return result;
}

}  // namespace

RestoreResult RestoreFromCloud(Runtime& runtime, const CloudAnswer& node) {
  RestoreResult result;
  if (node.error) return Fail(result, *node.error);
  Report(result, "파이어베이스 불러오기 성공", "The cloud copy has been read.");

  if (!node.value.AsObject()) return Fail(result, "the account's node is missing or not an object");
  if (node.value[kCloudData.name].IsNull()) {
    Log("The account has no game in the cloud.");
    result.ending = RestoreResult::Ending::kNoData;
    return result;
  }
  const std::optional<Table> table = CloudTable(runtime);
  if (!table) return Fail(result, "the game is restarting");

  StagedWrites writes;
  try {
    writes = Stage(node.value, *table);
  } catch (const MalformedCopy& breach) {
    return Fail(result, breach.what());
  }
  Report(result, "데이터 확인", "The cloud copy is whole.");

  Apply(runtime, *table, writes);
  Report(result, "기존 로컬 데이터 삭제", "The cloud copy has replaced the save.");
  for (const CloudSection& section : *table) {
    if (!section.line.empty()) result.status.append(section.line).append("\n");
    if (!section.logged.empty()) Log(section.logged);
  }
  result.ending = RestoreResult::Ending::kRestored;
  return result;
}

}  // namespace featherfield
