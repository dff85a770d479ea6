/*
 * Gathers the game into a flat map from cloud path to value. The checks come first, so a refusal
 * leaves the store untouched; then the lifetime object is saved into the store, and each row of
 * the cloud table is read back from there. The dove map has no row in the table and is added last.
 */
#include "online/cloud_backup.h"

#include <algorithm>
#include <utility>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "online/cloud_table.h"
#include "online/dove_map.h"
#include "platform/base/log.h"
#include "progression/progression_keys.h"

namespace featherfield {
namespace {

// Rewards still on their way to the balance are counted in, so that the copy does not lose them. A
// negative amount counts as 0, and the sum saturates.
void AddRewardsInFlight(const SaveStore& store, const CloudRow& row, SaveValue& balance) {
  const std::int64_t owed = std::max<std::int64_t>(store.Get(kPendingReward(row.local)), 0);
  if (auto* small = std::get_if<int>(&balance)) *small = SaturatingAdd(*small, SaturatingInt(owed));
  if (auto* large = std::get_if<std::int64_t>(&balance)) *large = SaturatingAdd(*large, owed);
}

Json CarriedValue(const SaveStore& store, const CloudRow& row) {
  // A damaged value counts as absent, so that it cannot spoil the whole copy.
  const SaveValue* stored = store.Find(row.local);
  const bool isSound = stored && stored->index() == row.absent.index() && ToCloud(*stored);
  SaveValue value = isSound ? *stored : row.absent;

  // This must come before the digits are written, since it adds to numbers and would pass over a
  // string.
  if (row.Is(CloudRow::kBalance)) AddRewardsInFlight(store, row, value);
  if (row.Is(CloudRow::kDigits)) return std::to_string(std::get<std::int64_t>(value));
  // An empty quest name is carried as null, which the restore takes, at the special reward's
  // position, as that reward waiting.
  if (row.local == std::string_view(kRepeatQuestName.name) &&
      std::get<std::string>(value).empty()) {
    return {};
  }
  return ToCloud(value).value();
}

std::nullopt_t NoCopy(std::string_view why) {
  Log("No cloud copy was made: " + std::string(why));
  return std::nullopt;
}

}  // namespace

std::optional<CloudChanges> BuildCloudCopy(Runtime& runtime) {
  const Handle<Prefs>& hub = runtime.Instance<Prefs>();
  if (!hub || hub->Basic_updatePhase != UPDATE_PHASE::UPDATE) return NoCopy("there is no field");
  DataManager& data = *runtime.Instance<DataManager>();
  // In the frame of a restore the store still holds the game that is being replaced.
  if (data.node().IsBeingDestroyed()) return NoCopy("the game is restarting");
  std::optional<Json> doves = SaveDoveNumAndPos(hub->doveList);
  if (!doves) return NoCopy("a dove is missing from the field");

  data.Save();  // What it holds is newer than what the store has.
  const std::vector<CloudSection> table = CloudTable(runtime).value();
  CloudChanges copy;
  for (const CloudSection& section : table) {
    for (const CloudRow& row : section.rows) {
      if (row.Is(CloudRow::kNeverWritten)) continue;
      copy[row.Path()] = CarriedValue(runtime.services().store, row);
    }
  }
  copy[std::string(kCloudField.name) + "/" + std::string(kCloudDoveMap)] = std::move(*doves);
  return copy;
}

}  // namespace featherfield
