#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string_map.h"
#include "platform/services/save_key.h"

namespace featherfield {

// What opening the save had to do about a damaged file. The damaged file is always kept.
enum class SaveRecovery { kNone, kFromLastGoodCopy, kStartedEmpty };

// Why a commit failed: what the player can put right, or else the error in its own words.
struct SaveFailure {
  enum class Cause { kNoSpace, kNoPermission, kOther };
  Cause cause = Cause::kOther;
  std::string words;

  bool operator==(const SaveFailure&) const = default;
};

struct SaveChanges {
  struct Change {
    std::string_view key;
    const SaveValue* value;  // Null removes the key.
  };
  bool wipeFirst = false;
  std::vector<Change> changes;
};

// Where the save store lasts between runs.
class SaveFile {
 public:
  virtual ~SaveFile() = default;

  virtual StringMap<SaveValue> ReadAll() = 0;
  // Writes all of the changes or none. Answers what went wrong, or nothing on success.
  virtual std::optional<SaveFailure> Commit(const SaveChanges& changes) = 0;
  virtual SaveRecovery Recovery() const = 0;
};

}  // namespace featherfield
