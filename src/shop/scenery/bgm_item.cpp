/*
 * Gives the first two tracks away and sells the others for diamonds. The buttons are drawn from
 * the save, so each change is stored before BGMStart redraws them.
 */
#include "shop/scenery/bgm_item.h"

#include "core/hub/prefs.h"

namespace featherfield {

void BGMItem::Start() {
  constexpr int kFreeTracks = 2;
  for (int num = 0; num < kFreeTracks; ++num) store().SetAndSave(kTrackOwned(num), true);
  BGMStart();
}

void BGMItem::BGMStart() {
  for (int num = 0; num < std::ssize(tracks); ++num) {
    const bool isCurrent = num == PF().SM->ChosenTrack();
    tracks[num].ShowOwned(store().Get(kTrackOwned(num)));
    tracks[num].ShowChoice(isCurrent, Localize(isCurrent ? "현재 배경음악" : "적용하기"));
  }
}

void BGMItem::BuyBtn(int num) {
  // Ownership is tested first, so a second press on an owned track takes no diamonds.
  if (store().Get(kTrackOwned(num)) || !PF().PayDiamonds(kOfferDiamonds)) return;
  store().SetAndSave(kTrackOwned(num), true);
  BGMStart();
  PF().SM->BuyBTN();
}

void BGMItem::SelectBtn(int num) {
  store().SetAndSave(kMusicTrack, num);
  PF().SM->PlayChosenTrack();
  BGMStart();
}

}  // namespace featherfield
