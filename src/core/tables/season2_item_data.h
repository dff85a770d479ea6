#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/services/save_key.h"

namespace featherfield {

class Resources;
class SaveStore;

enum class SEASON2_ITEMS {
  DOVEMAXCOUNT,
  DOVETIME,
  MOREFEATHER,
  MUTANT,
  DOVEBUYUPGRADE,
  DOVEBUYLEVEL,
  DOVEBUYLEVEL_SELECT,  // Holds a choice, not a level: dove 61 plus the value.
};

inline constexpr auto kSeason2ItemNames =
    std::to_array<std::string_view>({"DOVEMAXCOUNT", "DOVETIME", "MOREFEATHER", "MUTANT",
                                     "DOVEBUYUPGRADE", "DOVEBUYLEVEL", "DOVEBUYLEVEL_SELECT"});

SaveKey<int> LevelKey(SEASON2_ITEMS item);

// One level of an item: its effect, and what reaching it costs.
struct Season2Item_CsvData {
  std::vector<std::int64_t> Basic_values;
  float Basic_float = 0;
  std::int64_t Basic_moneyValue = 0;

  std::int64_t Basic_GetValue(int index) const { return Basic_values.at(index); }
};

struct Season2Item_Data {
  static Season2Item_Data Read(const Resources& resources, SEASON2_ITEMS item);

  SEASON2_ITEMS item{};
  std::vector<Season2Item_CsvData> Basic_datas;  // By level; never empty.

  int Basic_datasCount() const { return static_cast<int>(Basic_datas.size()); }
  const Season2Item_CsvData& Basic_GetData(int level) const { return Basic_datas.at(level); }

  // The player's level, kept inside the table, and its row.
  int Level(const SaveStore& store) const;
  const Season2Item_CsvData& Current(const SaveStore& store) const {
    return Basic_GetData(Level(store));
  }
};

}  // namespace featherfield
