#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/services/save_file.h"
#include "platform/services/save_key.h"

namespace featherfield {

// Every persistent value of the game. Reads and writes go to memory; Save() asks for a commit, and
// all that has been written reaches the file as one transaction at the end of the frame.
class SaveStore {
 public:
  explicit SaveStore(SaveFile& file);

  template <typename T>
  T Get(const SaveKey<T>& key) const {
    return Get(key, T(key.fallback));
  }
  // For the few keys whose default depends on something else.
  template <typename T>
  T Get(const SaveKey<T>& key, std::type_identity_t<T> fallback) const {
    const T* value = std::get_if<T>(Find(key.name));
    return value ? *value : std::move(fallback);
  }
  template <typename T>
  void Set(const SaveKey<T>& key, std::type_identity_t<T> value) {
    Write(key.name, SaveValue(std::in_place_type<T>, std::move(value)));
  }
  template <typename T>
  void SetAndSave(const SaveKey<T>& key, std::type_identity_t<T> value) {
    Set(key, std::move(value));
    Save();
  }

  // By name, whatever the type. Find answers null for an absent key.
  const SaveValue* Find(std::string_view name) const;
  void Write(std::string_view name, SaveValue value);
  void Remove(std::string_view name);
  // Removes every key. Like any other write it lasts only once it is committed.
  void Wipe();

  void Save() { saveAsked_ = true; }

  // Commits if Save() was called. After a failure the changes stay in memory and the commit is
  // tried again, about once a second of `realSeconds`, until it succeeds.
  void EndFrame(double realSeconds);
  // Commits whatever has been written, now. Answers whether the file is up to date.
  bool Commit();

  // Why the latest commit failed; nothing while saving works.
  const std::optional<SaveFailure>& Failure() const { return failure_; }
  // Seconds of `realSeconds` since the first of the commits that have failed; 0 while saving works.
  double UnsavedSeconds() const { return unsavedSeconds_; }
  SaveRecovery Recovery() const { return file_.Recovery(); }

 private:
  struct Entry {
    std::optional<SaveValue> value;
    bool changed = false;
  };
  using Entries = StringMap<Entry>;

  void MarkChanged(Entries::value_type& entry);

  SaveFile& file_;
  Entries entries_;
  std::vector<Entries::value_type*> changed_;
  bool wiped_ = false;
  bool saveAsked_ = false;
  double retryIn_ = 0;
  double unsavedSeconds_ = 0;
  std::optional<SaveFailure> failure_;
};

}  // namespace featherfield
