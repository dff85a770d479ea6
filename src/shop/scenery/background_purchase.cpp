/*
 * Runs the popup that sells a background or assigns an owned one to a season. A bus event opens it
 * with a background, which BackgroundBuy_data keeps for the button handlers that follow. What the
 * popup offers and what a click may do both rest on IsOwned and CanBuy, which read the store each
 * time. A successful purchase or choice closes the popup.
 */
#include "shop/scenery/background_purchase.h"

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "platform/services/localization.h"
#include "shop/scenery/background_choice.h"
#include "shop/scenery/background_effects.h"

namespace featherfield {

using enum Background_CONDITION_TYPE;

std::string PriceText(const BackgroundData& background, const Prefs& counters, Language language) {
  const std::int64_t price = background.Basic_conditionValue;
  return background.Basic_conditionType == BUY_DIA ? WithThousands(price, language)
                                                   : counters.StringUnit(price);
}

std::string OwnersBonusLine(const BackgroundData& background, Localization& words) {
  const std::int64_t reward = background.Basic_rewardValue;
  // A reward of 0 is worded as none instead of being shown as a number.
  return words.Translate("보유 효과") + words.Translate(kColonTerm) +
         (reward == 0 ? words.Translate("없음")
                      : words.Translate("배경시너지설명_SLIVER_FEATHER0") + std::to_string(reward));
}

void BackgroundPurchase::Start() {
  bus().Basic_SetEvent<PANELS___BACKGROUND_BUY__POP_UP_ON>(
      *this, [this](const BackgroundData& background) { BackgroundBuy_PopUpOn(background); });
}

void BackgroundPurchase::BackgroundBuy_PopUpOn(const BackgroundData& background) {
  // Only the address is kept, so the background must outlive the popup. It is set first because
  // ShowSet and ShowOffer use it without a null check.
  BackgroundBuy_data = &background;
  popUp.node->SetActive(true);
  popUp.MyTitle->SetText(background.Basic_name);
  popUp.MySprite->picture = background.Picture();
  popUp.MyEffect->SetText(OwnersBonusLine(background, runtime().localization()));
  ShowSet();
  ShowOffer();
}

void BackgroundPurchase::ShowSet() {
  const std::string setName = Localize("BG" + BackgroundBuy_data->Synergy);
  // Keeps the part before the first '#': "Forest#2" becomes "Forest". Without a '#', find returns
  // npos and the whole name stays.
  popUp.MySynergy->SetText(Localize("시너지") + setName.substr(0, setName.find('#')));

  const BackgroundSynergyData* set =
      bus().Basic_GetEvent<RESOURCES___BACKROUND_SYNERGY__GET_DATA_FROM_BACKGROUND>(
          BackgroundBuy_data->Basic_sprite);
  popUp.synergyEffect->SetText(set ? set->Basic_synergyEx : "");
  for (std::size_t i = 0; i < popUp.members.size(); ++i) {
    const PopUpBuyBG::Member& place = popUp.members[i];
    // Places beyond the set's size are hidden, and without a set all of them are.
    const bool isUsed = set && i < set->Basic_backgrounds.size();
    place.node->SetActive(isUsed);
    if (!isUsed) continue;
    // The result is dereferenced at once, so every background named in a set must have an entry in
    // the table.
    const BackgroundData& member =
        *bus().Basic_GetEvent<RESOURCES___BACKROUND__GET_DATA_FROM_NAME>(set->Basic_backgrounds[i]);
    place.picture->picture = member.Picture();
    place.name->SetText(member.Basic_name);
    place.ownedMark->SetActive(store().Get(kBackgroundOwned(member.Basic_sprite)));
  }
}

void BackgroundPurchase::ShowOffer() {
  const bool owned = IsOwned();
  popUp.MyCost->SetText(
      owned ? Localize("보유 중")
            : CostLine(CostsDiamonds() ? "보유 다이아" : "보유 은빛 깃털", Balance()) + "\n" +
                  Localize("가격") + Localize(kColonTerm) +
                  PriceText(*BackgroundBuy_data, PF(), ShownLanguage()));
  popUp.NoMoneyText->SetText(
      Localize(CostsDiamonds() ? "다이아가 부족합니다." : "은빛 깃털이 부족합니다."));
  // CanBuy is false for an owned background too, so ownership is tested separately to keep the
  // warning away from it.
  popUp.NoMoneyText->node().SetActive(!owned && !CanBuy());
  popUp.NoHave->SetActive(CanBuy());
  // Before season 2 opens there is a single field to choose for, hence the two variants.
  popUp.HaveSeason01->SetActive(owned && !store().Get(kSeason2Open));
  popUp.HaveSeason02->SetActive(owned && store().Get(kSeason2Open));
}

void BackgroundPurchase::BackgroundBuy_Buy() {
  // The pointer is null until the popup has first been opened. CanBuy is asked again because the
  // balance may have changed since the offer was drawn.
  if (!BackgroundBuy_data || !CanBuy()) return;
  const std::int64_t price = BackgroundBuy_data->Basic_conditionValue;
  if (CostsDiamonds()) {
    PF().PayDiamonds(SaturatingInt(price));
  } else {
    PF().PayFeathers(kSilverFeathers, price);
  }

  const std::string& name = BackgroundBuy_data->Basic_sprite;
  // Ownership is saved before the calls below: the list redraws from this flag, and the set's
  // check must already count this background.
  store().SetAndSave(kBackgroundOwned(name), true);
  bus().Basic_GetEvent<ITEM___BACKGROUND__SETTING>();
  // Adds the bonus for the rest of this scene. CanBuy refuses owned backgrounds, so a second click
  // cannot add it again.
  Instance<BackgroundEffects>()->Background_BackroundCheck(name);
  Instance<BackgroundEffects>()->Background_SynergyCheck(name);
  BackgroundBuy_PopUpOff();
}

void BackgroundPurchase::ChoseSeasonBackGround(bool IsSeasonOne) {
  if (!BackgroundBuy_data || !IsOwned()) return;
  // The choice is saved before the event, so that the fields find the new names when they reload.
  ChooseBackground(store(), IsSeasonOne ? SEASON::_1 : SEASON::_2,
                   BackgroundBuy_data->Basic_sprite);
  bus().Basic_GetEvent<FIELD_MANAGER___BASIC__BACKGROUND_CHANGE_SPRITE>();
  BackgroundBuy_PopUpOff();
}

bool BackgroundPurchase::IsOwned() const {
  // Needs a chosen background, so public handlers test the pointer before calling this or CanBuy.
  return store().Get(kBackgroundOwned(BackgroundBuy_data->Basic_sprite));
}

bool BackgroundPurchase::CostsDiamonds() const {
  return BackgroundBuy_data->Basic_conditionType == BUY_DIA;
}

std::int64_t BackgroundPurchase::Balance() const {
  return CostsDiamonds() ? store().Get(kDiamonds) : store().Get(kSilverFeathers);
}

bool BackgroundPurchase::CanBuy() const {
  // Backgrounds with any other condition type cannot be bought, whatever the balance.
  const bool isSold = CostsDiamonds() || BackgroundBuy_data->Basic_conditionType == BUY_SILVER_COIN;
  return isSold && !IsOwned() && Balance() >= BackgroundBuy_data->Basic_conditionValue;
}

std::string BackgroundPurchase::CostLine(const char* term, std::int64_t amount) const {
  // Diamonds are written out with thousands separators, silver feathers in the hub's unit
  // notation, matching PriceText.
  return Localize(term) + Localize(kColonTerm) +
         (CostsDiamonds() ? WithThousands(amount, ShownLanguage()) : PF().StringUnit(amount));
}

}  // namespace featherfield
