/*
 * Collects the backgrounds that can be bought and keeps the shop's entries up to date. Start draws
 * covers and prices once and then subscribes both redraws to the bus, so that opening season 2 or
 * buying a background refreshes the list. Tapping an entry only asks for the purchase popup;
 * nothing is paid here.
 */
#include "shop/scenery/background_list.h"

namespace featherfield {

using enum Background_CONDITION_TYPE;

std::vector<const BackgroundData*> BackgroundsOnSale(const ScriptBridge& bus) {
  std::vector<const BackgroundData*> onSale;
  // The order of these two types is the order of the list: diamonds first.
  for (const Background_CONDITION_TYPE type : {BUY_DIA, BUY_SILVER_COIN}) {
    const auto indices = bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATAS_FROM_TYPE>(type);
    // A type that gets no answer contributes nothing.
    for (const int index : indices.value_or(std::vector<int>())) {
      onSale.push_back(bus.Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NUMBER>(index));
    }
  }
  return onSale;
}

void BackgroundList::Start() {
  Background_CoverCheck();
  Background_Setting();
  bus().Basic_SetEvent<ITEM___BACKGROUND__COVER_CHECK>(*this, [this] { Background_CoverCheck(); });
  bus().Basic_SetEvent<ITEM___BACKGROUND__SETTING>(*this, [this] { Background_Setting(); });
}

void BackgroundList::Background_Buy(const std::string& name) {
  const BackgroundData* background =
      bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>(name);
  // An unknown name opens no popup.
  if (background) bus().Basic_GetEvent<PANELS___BACKGROUND_BUY__POP_UP_ON>(*background);
}

void BackgroundList::Background_CoverCheck() {
  for (const Entry& entry : Background_elements) {
    // Diamond backgrounds are never covered; those for silver feathers are, until season 2 opens.
    entry.cover->SetActive(entry.background->Basic_conditionType == BUY_SILVER_COIN &&
                           !store().Get(kSeason2Open));
  }
}

void BackgroundList::Background_Setting() {
  for (const Entry& entry : Background_elements) {
    // BackgroundPurchase saves this same flag just before it raises the event that leads here.
    const bool owned = store().Get(kBackgroundOwned(entry.background->Basic_sprite));
    entry.sell->SetActive(!owned);
    entry.soldOut->SetActive(owned);
  }
}

}  // namespace featherfield
