#include "shell/gifts.h"

#include "core/hub/dia_get.h"

namespace featherfield {

void Gifts::GiftBTN(int gift) {
  if (store().Get(kGiftClaimed(gift))) return;
  // The claim and the diamonds it owes go into one commit.
  Instance<DiamondFlight>()->DiaGet(*GiftBTN_btns.at(gift).diamond, kGiftDiamonds.at(gift));
  store().SetAndSave(kGiftClaimed(gift), true);
  ShowMarks();
}

void Gifts::ShowMarks() {
  bool anyWaits = false;
  for (int gift = 0; gift < SETTING_GIFT_COUNT; ++gift) {
    const bool claimed = store().Get(kGiftClaimed(gift));
    GiftBTN_btns[gift].Disable->SetActive(claimed);
    anyWaits |= !claimed;
  }
  for (const Handle<Node>& mark : giftMark) mark->SetActive(anyWaits);
}

}  // namespace featherfield
