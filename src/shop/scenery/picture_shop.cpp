/*
 * Pays back once what a save has spent on pictures, and lets the player browse, buy and select
 * them.
 */
#include "shop/scenery/picture_shop.h"

#include "core/hub/prefs.h"

namespace featherfield {

void BackGround::Start() {
  Refund();
  store().SetAndSave(kPictureBought(0), true);
}

void BackGround::Refund() {
  if (store().Get(kPicturesRefunded)) return;
  int bought = 0;
  // Starts at 1 because Start marks picture 0 as bought although nobody paid for it.
  for (int picture = 1; picture < kPictureCount; ++picture) {
    if (store().Get(kPictureBought(picture))) ++bought;
  }
  RewardPopUp->SetActive(bought > 0);
  PF().CountPlus(kDiamonds, kOfferDiamonds * bought);
  store().SetAndSave(kPicturesRefunded, true);
}

void BackGround::BG_Btn(int arrow) {
  const int pictures = static_cast<int>(bgSpArr_0.size());
  // Adding pictures - 1 turns back without going below zero: with 15 pictures, back from 0 gives
  // 14 % 15 = 14.
  count = (count + (arrow != 0 ? 1 : pictures - 1)) % pictures;
  backImage->picture = preview->picture = bgSpArr_0[count];
  buttons.ShowOwned(store().Get(kPictureBought(count)));
}

void BackGround::BuyBtn() {
  if (!PF().PayDiamonds(kOfferDiamonds)) return;
  store().SetAndSave(kPictureBought(count), true);
  buttons.ShowOwned(true);
  buttons.ShowChoice(false, Localize("적용하기"));
  PF().SM->BuyBTN();
}

void BackGround::SelectBtn() { buttons.ShowChoice(true, Localize("현재배경")); }

}  // namespace featherfield
