/*
 * Puts backgrounds on the fields from the book's page. A press remembers the name, and applying
 * uses it, either at once or from the season popup.
 */
#include "progression/backgrounds/dogam_background_manager.h"

namespace featherfield {

void DogamBackground_Manager::Basic_Click(const std::string& name) {
  Basic_selectName = name;
  // Until season 2 is open there is just one field, so nothing has to be asked.
  if (store().Get(kSeason2Open)) {
    bus().Basic_GetEvent<PANELS___PANEL__ACTIVE_PANEL>(PANEL_NAME::POP_UP__BACKGROUND_SELECT);
  } else {
    Basic_ApplySeason1();
  }
}

void DogamBackground_Manager::Basic_Apply(const SaveKey<std::string>& field) {
  // Comes before the ownership test, so the popup closes either way.
  bus().Basic_GetEvent<PANELS___PANEL__DEACTIVE_PANEL>(PANEL_NAME::POP_UP__BACKGROUND_SELECT);
  if (!store().Get(kBackgroundOwned(Basic_selectName))) return;
  store().SetAndSave(field, Basic_selectName);
  // Reads the new choice back from the store, so it follows the save.
  Basic_Setting();
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
}

void DogamBackground_Manager::Basic_Setting() {
  for (const Choice& choice : Basic_btns) {
    choice.badges.ShowFor(choice.name, store());
    choice.button->interactable = store().Get(kBackgroundOwned(choice.name));
  }
}

}  // namespace featherfield
