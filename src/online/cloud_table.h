#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/save_key.h"

// The layout of the cloud copy, for both backup and restore. Stored copies rely on every name in
// it.

namespace featherfield {

class Runtime;

struct CloudGroup {
  std::string_view name;
  bool required = true;
};

// One value of the copy, and the save key that it mirrors.
struct CloudRow {
  enum Trait : unsigned {
    kOptional = 0,
    kRequired = 1,       // Whenever its group is there.
    kHeld = 2,           // The lifetime object holds it, and keeps it when a copy has none.
    kBalance = 4,        // Rewards still in flight count into it.
    kDigits = 8,         // Travels as a string: servers round numbers that large.
    kNeverWritten = 16,  // Only read from a copy.
  };

  CloudGroup group;
  std::string key;
  std::string local;
  SaveValue absent;  // What the copy carries when the save has no such key. It also gives the type.
  unsigned traits = kOptional;

  bool Is(Trait trait) const { return traits & trait; }
  std::string Path() const { return std::string(group.name) + "/" + key; }
};

// Rows that are restored together, and what a restore says once they are in: a status line, which
// a development build shows, and an English line for standard error. Either may be empty.
struct CloudSection {
  std::vector<CloudRow> rows;
  std::string_view line{};
  std::string_view logged{};
};

// In the order of a restore: where two rows mirror one save key, the later one stands. Nothing
// until the game's tables have been read.
std::optional<std::vector<CloudSection>> CloudTable(Runtime& runtime);

inline constexpr CloudGroup kCloudData{"DATA"};  // A node without it has never been backed up to.
inline constexpr CloudGroup kCloudRepeatQuest{"REPEATQUEST", false};
inline constexpr CloudGroup kCloudField{"HAVE_DOVE"};
// In kCloudField, and optional: the one value that is no row. See dove_map.h.
inline constexpr std::string_view kCloudDoveMap = "DoveNumAndPos";

}  // namespace featherfield
