/*
 * Holds the saved values in memory and sends the file just what has changed since the last
 * successful commit. Writes and removals mark an entry once and queue a pointer to it, and Commit
 * turns the queue into one batch. A failed batch stays queued, and EndFrame, called once a frame
 * with the elapsed time, tries it again.
 */
#include "platform/services/save_store.h"

#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

SaveStore::SaveStore(SaveFile& file) : file_(file) {
  for (auto& [name, value] : file.ReadAll()) entries_[name].value = std::move(value);
}

const SaveValue* SaveStore::Find(std::string_view name) const {
  const auto found = entries_.find(name);
  return found != entries_.end() && found->second.value ? &*found->second.value : nullptr;
}

void SaveStore::Write(std::string_view name, SaveValue value) {
  auto found = entries_.find(name);
  if (found == entries_.end()) found = entries_.emplace(name, Entry{}).first;
  if (found->second.value == value) return;
  found->second.value = std::move(value);
  MarkChanged(*found);
}

void SaveStore::Remove(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end() || !found->second.value) return;
  // The entry stays in the map without a value: changed_ may point to it, and Commit passes the
  // empty value on as a removal.
  found->second.value.reset();
  MarkChanged(*found);
}

void SaveStore::Wipe() {
  // The queue points into entries_, so the two are emptied together; wiped_ alone then tells the
  // file to drop its old keys.
  changed_.clear();
  entries_.clear();
  wiped_ = true;
}

void SaveStore::MarkChanged(Entries::value_type& entry) {
  if (!std::exchange(entry.second.changed, true)) changed_.push_back(&entry);
}

void SaveStore::EndFrame(double realSeconds) {
  if (failure_) {
    unsavedSeconds_ += realSeconds;
    retryIn_ -= realSeconds;
    if (retryIn_ <= 0) Commit();
  } else if (saveAsked_) {
    Commit();
  }
}

bool SaveStore::Commit() {
  saveAsked_ = false;
  if (changed_.empty() && !wiped_) return true;

  SaveChanges pending{.wipeFirst = wiped_};
  pending.changes.reserve(changed_.size());
  for (const auto* entry : changed_) {
    const std::optional<SaveValue>& value = entry->second.value;
    // Points at the stored value itself, so entries_ must not change until the file has taken the
    // batch.
    pending.changes.push_back({entry->first, value ? &*value : nullptr});
  }

  if (std::optional<SaveFailure> failure = file_.Commit(pending)) {
    if (!failure_) Log("The game could not be saved and will keep trying: " + failure->words);
    failure_ = std::move(failure);
    retryIn_ = kRetrySeconds;
    return false;
  }

  if (failure_) Log("The game is being saved again.");
  failure_.reset();
  unsavedSeconds_ = 0;
  for (auto* entry : changed_) entry->second.changed = false;
  changed_.clear();
  wiped_ = false;
  return true;
}

}  // namespace featherfield
