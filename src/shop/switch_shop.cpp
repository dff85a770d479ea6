#include "shop/switch_shop.h"

#include "core/hub/prefs.h"

namespace featherfield {

void SwitchShop::Buy(const SaveKey<bool>& owned) {
  if (!PF().PayDiamonds(kPrice)) return;
  store().SetAndSave(owned, true);
  ShowSwitches();
  PF().SM->BuyBTN();
}

void SwitchShop::ShowSwitches() {
  moveOnOffBtn->SetActive(store().Get(kWanderSwitchOwned));
  plusOnOffBtn->SetActive(store().Get(kMergeSwitchOwned));
}

}  // namespace featherfield
