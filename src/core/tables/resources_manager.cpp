/*
 * Loads the game's tables into lists at the start and answers other features' questions about them
 * over the event bus. Doves come first, then backgrounds and their sets, then the upgrade tables.
 * Many answers are pointers into the lists, so a list must not grow or be reordered once others
 * may hold them. A row that breaks a rule between tables, such as a set naming an unknown
 * background, is failed while loading, so the handlers need not check for it.
 */
#include "core/tables/resources_manager.h"

#include <algorithm>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/tables/table.h"
#include "platform/services/resources.h"

namespace featherfield {
namespace {

template <typename T>
const T* EntryOrNull(const std::vector<T>& list, int index) {
  // A negative index and one past the end both give null.
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

template <typename T, typename Predicate>
const T* FirstOrNull(const std::vector<T>& list, Predicate matches) {
  // Without a match find_if returns the end, whose index equals the size, so EntryOrNull turns it
  // into null.
  return EntryOrNull(list, static_cast<int>(std::ranges::find_if(list, matches) - list.begin()));
}

}  // namespace

void ResourcesManager::Start() {
  bus().Basic_SetEvent<RESOURCES___TRANSLATE__COUNT>(*this, [this](std::int64_t n, bool lineBreak) {
    // The language is looked up at each request, unlike the texts in the tables, which are fixed
    // when read.
    return Translate_Count(n, lineBreak, data().sl);
  });
  ReadDoves();
  ReadBackgrounds();
  AnswerForBackgrounds();
  ReadUpgrades();
}

void ResourcesManager::ReadDoves() {
  const Resources& resources = runtime().services().resources;
  std::vector<TableRow> rows = ReadTable(resources, "doves_season1", MAX_DOVE_COUNT);
  if (std::ssize(rows) > MAX_DOVE_COUNT) {
    // Dove numbers run on through both seasons, so a 61st row here would take the number of season
    // 2's first dove. Index 60 is the first row too many.
    rows[MAX_DOVE_COUNT].Fail("reward_feather", "belongs to a dove after the final one");
  }
  std::ranges::move(ReadTable(resources, "doves_season2"), std::back_inserter(rows));
  for (const TableRow& row : rows) {
    // A dove's number comes from its row's place. This counts on LastDoveNumber() growing with the
    // list: after 60 season-1 rows, the first season-2 row becomes dove 61.
    Dove_datas.push_back(
        DoveData::Basic_DataSetting(LastDoveNumber() + 1, row, runtime().localization()));
  }

  bus().Basic_SetEvent<RESOURCES___DOVE__GET_SEASON2_DATA_COUNT>(
      *this, [this] { return LastDoveNumber() - MAX_DOVE_COUNT; });
  bus().Basic_SetEvent<RESOURCES___DOVE__GPGS_MUTANT>(*this, [this] { ApplyMutantAbilities(); });
}

void ResourcesManager::ReadBackgrounds() {
  const Resources& resources = runtime().services().resources;
  Localization& localization = runtime().localization();
  // Looks at the list as it stands at the call: while backgrounds load it finds duplicates, and
  // afterwards it checks the sets against the full list. The backgrounds must therefore be read
  // before the sets.
  const auto isKnown = [this](const std::string& name) {
    return std::ranges::count(Background_datas, name, &BackgroundData::Basic_sprite) > 0;
  };

  for (const TableRow& row : ReadTable(resources, "backgrounds")) {
    BackgroundData background = BackgroundData::Read(row, localization);
    // Tested before the push, or each background would find itself and count as a duplicate.
    if (isKnown(background.Basic_sprite) ||
        !resources.Exists("art/" + background.Picture() + ".svg")) {
      row.Fail("sprite_name", "must name a picture of its own");
    }
    Background_datas.push_back(std::move(background));
  }
  for (const TableRow& row : ReadTable(resources, "background_synergies")) {
    // Taken before the push, so the first set gets 1 and its name comes from "배경시너지1".
    const int number = static_cast<int>(Background_synergyDatas.size()) + 1;
    Background_synergyDatas.push_back(BackgroundSynergyData::Read(number, row, localization));
    if (!std::ranges::all_of(Background_synergyDatas.back().Basic_backgrounds, isKnown)) {
      row.Fail("background", "names a background that is not in the background table");
    }
  }

  store().SetAndSave(kBackgroundOwned(kSeason1Background.fallback), true);
  // Covers saves in which season 2 is already open; the SEASON2_OPEN event covers an opening
  // during play.
  GrantSeason2Background();
}

void ResourcesManager::AnswerForBackgrounds() {
  bus().Basic_SetEvent<RESOURCES___BACKROUND__GET_DATA_COUNT>(
      *this, [this] { return static_cast<int>(Background_datas.size()); });
  bus().Basic_SetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(
      *this, [this](int index) { return EntryOrNull(Background_datas, index); });
  bus().Basic_SetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>(
      *this, [this](std::string_view name) {
        return FirstOrNull(Background_datas,
                           [name](const auto& entry) { return entry.Basic_sprite == name; });
      });
  bus().Basic_SetEvent<RESOURCES___BACKROUND__GET_DATAS_FROM_TYPE>(
      *this, [this](Background_CONDITION_TYPE type) {
        std::vector<int> indices;
        // The result holds places in the list, as GET_DATA_FROM_NUMBER takes them, and is empty
        // when no background has the type.
        for (int i = 0; i < std::ssize(Background_datas); ++i) {
          if (Background_datas[i].Basic_conditionType == type) indices.push_back(i);
        }
        return indices;
      });
  bus().Basic_SetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATAS>(
      *this, [this] { return &Background_synergyDatas; });
  bus().Basic_SetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>(
      *this, [this](std::string_view name) {
        // A background that stands in several sets gives the first of them in table order.
        return FirstOrNull(Background_synergyDatas, [name](const auto& set) {
          return set.Basic_BackgroundNumber(name) >= 0;
        });
      });
  bus().Basic_SetEvent<RESOURCES___BACKROUND__SEASON2_OPEN>(*this,
                                                            [this] { GrantSeason2Background(); });
}

void ResourcesManager::ReadUpgrades() {
  const Resources& resources = runtime().services().resources;
  for (int item = 0; item < std::ssize(kSeason2ItemNames); ++item) {
    // The loop's index becomes the enum value, so kSeason2ItemNames must keep the order of
    // SEASON2_ITEMS.
    Season2Item_datas.push_back(Season2Item_Data::Read(resources, SEASON2_ITEMS{item}));
  }

  for (const TableRow& row : ReadTable(resources, "capacity_levels")) {
    capacityLevels_.push_back(
        {row.Integer("feather_consumption"), row.Int32("possesion_max_increase")});
  }
  for (const TableRow& row : ReadTable(resources, "food_levels")) {
    const int level = row.Int32("order");
    // Level 61 is refused even if a picture for it exists, since food levels stop at season 1's
    // last dove.
    if (level > MAX_DOVE_COUNT || !resources.Exists("art/food/" + std::to_string(level) + ".svg")) {
      row.Fail("order", "must be a season-1 level that has a food picture");
    }
    foodLevels_.push_back({row.Integer("feather_consumption"), level});
  }
}

void ResourcesManager::ApplyMutantAbilities() {
  // Counted anew from the saved mutants instead of added to the old figure, so that a repeated run
  // gives the same count.
  int found = 0;
  for (int number = 1; number <= LastDoveNumber(); ++number) {
    if (!HasMutant(number)) continue;
    ++found;
    PF().abilities->AbilitySwitch(number);
  }
  store().SetAndSave(kMutantsFound, found);
}

void ResourcesManager::GrantSeason2Background() {
  // Does nothing until the flag is stored, so whoever sends the SEASON2_OPEN event must set
  // kSeason2Open first.
  if (store().Get(kSeason2Open)) {
    store().SetAndSave(kBackgroundOwned(kSeason2Background.fallback), true);
  }
}

}  // namespace featherfield
