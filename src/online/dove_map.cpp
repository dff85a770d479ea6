/*
 * Turns the flock into a flat JSON object with up to two entries a dove, and such an object back
 * into staged writes. Reading first gathers the entries by index, then stages a place for each
 * index and a count for each level. Both directions pass their doves through a SeasonRoom in index
 * order, so the same limit cuts off the same end of the list.
 */
#include "online/dove_map.h"

#include <array>
#include <limits>
#include <map>

#include "core/save_keys.h"
#include "core/season.h"
#include "platform/base/log.h"

namespace featherfield {
namespace {

constexpr int kMostDovesOfASeason = 61;
constexpr std::string_view kPrefix = "DOVE";
constexpr std::string_view kTag = "_TAG";
constexpr std::string_view kPosition = "_POS";

// Counts the doves of one pass, so each save or restore makes its own. Admit counts on every call,
// refused doves included: call it once per dove, in index order. SeasonOf has to give 0 or 1 to
// stay within the array.
class SeasonRoom {
 public:
  bool Admit(int level) {
    const int seen = ++seen_[static_cast<int>(SeasonOf(level))];
    if (seen <= kMostDovesOfASeason) return true;
    // Once a field: every further dove would say the same.
    if (seen == kMostDovesOfASeason + 1) {
      Log("The cloud copy has more doves than a field holds, from " + DoveName(level) +
          " on; the rest are left out.");
    }
    return false;
  }

 private:
  std::array<int, 2> seen_{};
};

// The index in an entry's key, as text because it may be of any length. Empty for another key.
std::string_view IndexIn(std::string_view key, std::string_view suffix) {
  if (!key.starts_with(kPrefix) || !key.ends_with(suffix)) return {};
  // "DOVE3_TAG" has 9 characters, less 4 and 4, which leaves "3". Prefix and suffix cannot
  // overlap, so the length never drops below zero.
  const auto index = key.substr(kPrefix.size(), key.size() - kPrefix.size() - suffix.size());
  // Leading zeros are refused, so "DOVE03_TAG" cannot stand for the same dove as "DOVE3_TAG".
  // ByNumber relies on this too.
  const bool isNumber = index.find_first_not_of("0123456789") == std::string_view::npos &&
                        (index == "0" || !index.starts_with('0'));
  return isNumber ? index : std::string_view();
}

struct ByNumber {
  bool operator()(std::string_view a, std::string_view b) const {
    // Without leading zeros, the shorter text is the smaller number: "9" comes before "10", which
    // plain text order would reverse.
    return std::pair(a.size(), a) < std::pair(b.size(), b);
  }
};

struct Entry {
  int level = 0;  // Stays 0 where there is only a position.
  std::optional<Vec2> position;
};

// The keys of the result are views into the keys of `map`, which must outlive it.
std::map<std::string_view, Entry, ByNumber> ReadEntries(const Json::Members& map) {
  std::map<std::string_view, Entry, ByNumber> entries;
  for (const auto& [key, value] : map) {
    if (value.IsNull()) continue;
    // A nested object has no text and becomes "", which both branches below refuse.
    const std::string text = ValueText(value).value_or("");
    if (const std::string_view index = IndexIn(key, kTag); !index.empty()) {
      int& level = entries[index].level;
      if (text.starts_with(kPrefix)) level = ParseDigits(text.substr(kPrefix.size())).value_or(0);
      if (level == 0) throw MalformedCopy(key + " names no dove");
    }
    if (const std::string_view index = IndexIn(key, kPosition); !index.empty()) {
      entries[index].position = ArrayStringToVector2(text);
      if (!entries[index].position) throw MalformedCopy(key + " is no position");
    }
  }
  return entries;
}

}  // namespace

std::optional<Json> SaveDoveNumAndPos(const std::vector<Handle<Node>>& doves) {
  Json::Members map;
  SeasonRoom room;
  for (std::size_t index = 0; index < doves.size(); ++index) {
    const int level = doves[index] ? NameCut(doves[index]->name) : 0;
    // A single bad dove gives up the whole map.
    if (level == 0) return std::nullopt;
    // A dove that is left out still uses up its index, so the numbers in the map may have gaps.
    if (!room.Admit(level)) continue;

    const std::string entry = std::string(kPrefix) + std::to_string(index);
    map[entry + std::string(kTag)] = DoveName(level);
    // A position that a restore would refuse is left out, and the dove is given a new one.
    const std::string position = Vector2ToArrayString(doves[index]->position);
    if (ArrayStringToVector2(position)) map[entry + std::string(kPosition)] = position;
  }
  return map;
}

void FBLoadDoveNumAndPos(const Json& map, StagedWrites& writes) {
  if (!map.AsObject()) throw MalformedCopy("the dove map is not an object");
  Log("The cloud copy places " + std::to_string(map.AsObject()->size() / 2) + " doves.");

  std::map<int, int> countOfLevel;
  SeasonRoom room;
  // ReadEntries checks the whole map before the loop starts, so a malformed one throws with
  // nothing staged from it.
  for (const auto& [indexText, entry] : ReadEntries(*map.AsObject())) {
    // A position without a tag is dropped before Admit and takes up no room.
    if (entry.level == 0 || !room.Admit(entry.level)) continue;
    // Counted before the position is looked at, so a dove without a usable place still counts.
    ++countOfLevel[entry.level];
    // No field has a place for an index that is too large for an int.
    const std::optional<int> index = ParseDigits(indexText);
    // Save keys count from 1: index 3 goes to kDovePosition(4). The largest int is excluded
    // because adding 1 would overflow.
    if (entry.position && index && *index < std::numeric_limits<int>::max()) {
      writes.emplace_back(kDovePosition(*index + 1).name, *entry.position);
    }
  }
  for (const auto& [level, count] : countOfLevel)
    writes.emplace_back(kDovesOnField(level).name, count);
}

}  // namespace featherfield
