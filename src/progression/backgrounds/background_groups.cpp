/*
 * Sorts the backgrounds into their sets for display and picks the badge that lies over a picture.
 * The groups hold pointers into the background table, so they must not outlive it.
 */
#include "progression/backgrounds/background_groups.h"

#include <algorithm>

#include "core/game_component.h"
#include "platform/services/localization.h"

namespace featherfield {

std::vector<BackgroundGroup> GroupBackgrounds(Runtime& runtime) {
  using enum Background_CONDITION_TYPE;
  const ScriptBridge& bus = runtime.Shared<ScriptBridge>();
  Localization& words = runtime.localization();
  // The group without a set is made up front, so it exists even when empty and stays at the
  // beginning, where the loop relies on finding it.
  std::vector<BackgroundGroup> groups{
      {words.Translate("배경시너지0"), words.Translate("배경시너지설명0"), {}}};

  for (const Background_CONDITION_TYPE type : {NONE, GET_DOVE, BUY_SILVER_COIN, BUY_DIA}) {
    const auto indices = bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATAS_FROM_TYPE>(type);
    for (const int index : *indices) {
      const BackgroundData* background =
          bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(index);
      const BackgroundSynergyData* set =
          bus.Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>(
              background->Basic_sprite);
      // Sets are matched by name, so members met under different conditions end up in one group.
      auto group =
          set ? std::ranges::find(groups, set->Basic_name, &BackgroundGroup::name) : groups.begin();
      if (group == groups.end()) {
        // Inserting may move the whole vector, so the iterator is taken anew from the result.
        group = groups.insert(group, {set->Basic_name, set->Basic_synergyEx, {}});
      }
      group->members.push_back(background);
    }
  }
  return groups;
}

// Ownership comes first: a background that is not owned shows the lock alone, even if a field's
// key names it.
void BackgroundBadges::ShowFor(const std::string& name, const SaveStore& store) const {
  const bool owned = store.Get(kBackgroundOwned(name));
  const bool onFirstField = store.Get(kSeason1Background) == name;
  LockThis->SetActive(!owned);
  NowUseSeason1->SetActive(owned && onFirstField);
  NowUseSeason2->SetActive(owned && !onFirstField && store.Get(kSeason2Background) == name);
}

}  // namespace featherfield
