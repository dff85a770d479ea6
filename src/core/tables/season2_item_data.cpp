/*
 * Turns an item's enum value into its save key and its table, and holds the saved level within the
 * rows that the table has.
 */
#include "core/tables/season2_item_data.h"

#include <algorithm>
#include <string>

#include "core/save_keys.h"
#include "core/tables/table.h"
#include "platform/services/save_store.h"

namespace featherfield {
namespace {

std::string TableName(SEASON2_ITEMS item) {
  std::string name = "season2_item_";
  for (const char c : kSeason2ItemNames[static_cast<int>(item)]) {
    // Works only for names of capitals and underscores: DOVEBUYLEVEL_SELECT becomes
    // season2_item_dovebuylevel_select.
    name += c == '_' ? c : static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

}  // namespace

SaveKey<int> LevelKey(SEASON2_ITEMS item) {
  return kSeason2ItemLevel(kSeason2ItemNames[static_cast<int>(item)]);
}

Season2Item_Data Season2Item_Data::Read(const Resources& resources, SEASON2_ITEMS item) {
  // Both effect columns are optional, except to the items whose rules read them.
  const bool needsValues =
      item == SEASON2_ITEMS::DOVEMAXCOUNT || item == SEASON2_ITEMS::MOREFEATHER;
  const bool needsFloat = item == SEASON2_ITEMS::DOVETIME;

  Season2Item_Data data{.item = item};
  for (const TableRow& row : ReadTable(resources, TableName(item))) {
    Season2Item_CsvData& level = data.Basic_datas.emplace_back();
    // A needed column that is absent throws here, while the table is read, instead of leaving an
    // empty list for Basic_GetValue to fail on later.
    if (needsValues || row.Find("values")) level.Basic_values = row.Integers("values");
    if (needsFloat || row.Find("value_float")) level.Basic_float = row.Float("value_float");
    level.Basic_moneyValue = row.Integer("money_consumption");
  }
  return data;
}

int Season2Item_Data::Level(const SaveStore& store) const {
  // ReadTable insists on at least one row, so the upper bound is never below 0. With 5 rows, a
  // saved 9 gives level 4.
  return std::clamp(store.Get(LevelKey(item)), 0, Basic_datasCount() - 1);
}

}  // namespace featherfield
