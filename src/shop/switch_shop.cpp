#include "shop/switch_shop.h"

#include "core/hub/prefs.h"

namespace featherfield {

void SwitchShop::Buy(const SaveKey<bool>& owned) {
  if (!PF().PayDiamonds(kPrice)) return;
  store().SetAndSave(owned, true);
  ShowSwitches();
  PF().SM->BuyBTN();
}

// Both are shown whatever the save says. A stored false, which a restored copy can bring, would
// otherwise take them for good: only development builds have rows that sell them.
void SwitchShop::ShowSwitches() {
  moveOnOffBtn->SetActive(true);
  plusOnOffBtn->SetActive(true);
}

}  // namespace featherfield
