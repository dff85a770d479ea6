/*
 * Keeps the season-2 page in step with two saved facts, whether the final dove is discovered and
 * whether season 2 is open, and opens the season on a click. One check redraws the whole page; it
 * runs at the start, on a bus event, after the click and from the per-frame poll.
 */
#include "shop/golden/awakening.h"

#include "core/hub/prefs.h"

namespace featherfield {

void Awakening::Start() {
  bus().Basic_SetEvent<GOLD_ITEM___AWAKING__BUTTON_ACTIVE_CHECK>(
      *this, [this] { Awakning_ButtonActiveCheck(); });
  Awakning_ButtonActiveCheck();
}

// Not every way to discover the final dove announces it.
void Awakening::Update() {
  // The cover doubles as the marker: once the check has hidden it, the poll stops redrawing.
  if (Awakning_tapCover->activeSelf() && HasFinalDove()) Awakning_ButtonActiveCheck();
}

void Awakening::Awakning_ButtonActiveCheck() {
  const bool isOpen = store().Get(kSeason2Open);
  Awakning_button->interactable = !isOpen && HasFinalDove();
  Awakning_doneCover->SetActive(isOpen);
  Awakning_fieldButton->SetActive(isOpen);
  Awakning_tapCover->SetActive(!HasFinalDove());
}

void Awakening::Awakning_Click() {
  if (store().Get(kSeason2Open)) return;
  // Saved before the events go out, because listeners such as the background list read this flag.
  store().SetAndSave(kSeason2Open, true);
  Awakning_ButtonActiveCheck();
  PF().SM->BuyBTN();
  bus().Basic_GetEvent<ITEM___BACKGROUND__COVER_CHECK>();
  bus().Basic_GetEvent<RESOURCES___BACKROUND__SEASON2_OPEN>();
}

}  // namespace featherfield
