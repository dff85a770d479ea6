/*
 * Runs the collection screen: cells show their badges, and a popup explains the chosen background
 * and puts it on a field. Opening the popup remembers the name, which the season buttons then act
 * on. The store decides what is owned and in use, so the views are redrawn from it after a change.
 */
#include "progression/backgrounds/collect_background_manager.h"

#include <algorithm>

#include "progression/backgrounds/dogam_background_manager.h"
#include "shop/scenery/background_choice.h"
#include "shop/scenery/background_purchase.h"

namespace featherfield {
namespace {

const char* HowGetTerm(const BackgroundData& background) {
  using enum Background_CONDITION_TYPE;
  // Backgrounds got through doves share the explanation of the group without a set, and the two
  // ways of buying share one term. Those with no condition are given: one with the opening of
  // season 2, recognised as the default of that season's key, the others from the start.
  if (background.Basic_conditionType == GET_DOVE) return "배경시너지설명0";
  if (background.Basic_conditionType != NONE) return "상점 구매";
  return background.Basic_sprite == kSeason2Background.fallback ? "시즌 2 개방 시 지급"
                                                                : "기본 지급";
}

}  // namespace

void CollectBackGroundManager::NodesSetting() {
  for (const MiniNodeBackGround& cell : cells) {
    cell.badges.ShowFor(cell.background->Basic_sprite, store());
  }
}

void CollectBackGroundManager::PopUpOpen_ChoseBackGround(const std::string& name) {
  const auto cell = std::ranges::find(
      cells, name, [](const MiniNodeBackGround& each) { return each.background->Basic_sprite; });
  // The name must belong to one of the cells, as the search result is used without a test.
  const BackgroundData& background = *cell->background;
  ChosedBackGround = name;
  Img_BackName->picture = background.Picture();
  Txt_BackName->SetText(background.Basic_name);
  Txt_Synergy->SetText(Localize("시너지") + cell->groupTitle);
  Txt_HaveEffect->SetText(OwnersBonusLine(background, runtime().localization()));
  Txt_HowGet->SetText(Localize("획득 방법") + Localize(kColonTerm) +
                      Localize(HowGetTerm(background)));

  // The two pairs of nodes are set independently: one tells whether the background is owned, the
  // other whether season 2 is open and so which fields are on offer.
  const bool owned = store().Get(kBackgroundOwned(name));
  PopUpObj_HaveThis->SetActive(owned);
  PopUpObj_NoHave->SetActive(!owned);
  PopUpObj_OpenSeason2->SetActive(store().Get(kSeason2Open));
  PopUpObj_OnlySeason1->SetActive(!store().Get(kSeason2Open));
  PopUp_ChoseBackGround->SetActive(true);
}

void CollectBackGroundManager::ChoseSeasonBackGround(bool IsSeasonOne) {
  // Leaves the popup open and the fields as they were.
  if (!store().Get(kBackgroundOwned(ChosedBackGround))) return;
  ChooseBackground(store(), IsSeasonOne ? SEASON::_1 : SEASON::_2, ChosedBackGround);
  // The choice has to be made before this, since the cells and the book page read the fields' keys
  // from the store.
  NodesSetting();
  bookPage->Basic_Setting();
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
  PopUpOff();
}

}  // namespace featherfield
