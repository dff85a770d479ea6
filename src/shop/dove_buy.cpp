/*
 * Shows the dove shop's rows, prices and hint, and carries out purchases. The highest dove found
 * decides how many rows show, and a row's feather price comes from the purchases counted so far
 * and the present discount. Buy checks discovery, then room, then payment; only after that does it
 * count the purchase, redraw the row and ask for the dove over the bus. Doves are numbered from 1
 * but rows and tables are indexed from 0, hence the - 1 in several calls.
 */
#include "shop/dove_buy.h"

#include <algorithm>
#include <string>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "core/numbers/saturating.h"
#include "core/shop_card.h"
#include "core/tables/resources_manager.h"
#include "shop/dove_prices.h"

namespace featherfield {

void DoveBuy::Awake() {
  DoveBuyTextAll();
  DoveBuyPanel();

  // The shop sees season 1 only, so it may raise the record but never lower it.
  const int highest = HighestFound();
  PF().nowDoveCount = std::max(PF().nowDoveCount, highest);
  if (highest > store().Get(kHighestDove)) PF().GPGSChange(kHighestDove, highest);

  if (store().Get(kDoveRefundDue)) {
    // The key defaults to true, so a save without it gets the refund once. It is cleared first, so
    // that a restart in between cannot pay twice.
    store().SetAndSave(kDoveRefundDue, false);
    DiaReturn();
  }
}

// Gaps do not matter: with doves 1, 2 and 7 found it gives 7, and with none it gives 0.
int DoveBuy::HighestFound() const {
  int number = MAX_DOVE_COUNT;
  while (number > 0 && !store().Get(kDoveFound(number))) --number;
  return number;
}

void DoveBuy::DoveBuyPanel() {
  const int last = LastDoveOffered(HighestFound());
  for (int index = 0; index < last; ++index) dove_Panel.at(index).node->SetActive(true);

  // With dove 10 as the best, 4 are on sale and the hint names 11, which brings dove 5. Once the
  // last dove is found this is one past the end, and the hint is hidden.
  const int awaited = last + 1 + kDoveShopLag;
  hintRow->SetActive(awaited <= MAX_DOVE_COUNT);
  hintText->SetText(
      ShopText(Localize("다음 둘기 입고 예정"),
               FillIn(Localize("단계 둘기가 필요합니다."), "dove", std::to_string(awaited)) + "\n" +
                   Localize("새 둘기를 발견하면 살 수 있는 둘기가 늘어나요.")));
}

std::int64_t DoveBuy::FeatherPrice(int doveNumber) {
  // Written back, because the golden shop shows this as the present discount.
  PF().doveBuyMinus = std::min(PF().doveBuyMinus, kTopDoveDiscount);
  return DoveFeatherPrice(doveNumber, RM().Dove_GetDove(doveNumber - 1).Basic_feather,
                          store().Get(kDovesBoughtWithFeathers(doveNumber)), PF().doveBuyMinus);
}

void DoveBuy::DoveBuyTextAll() {
  for (int index = 0; index < MAX_DOVE_COUNT; ++index) DoveBuyText(index);
}

void DoveBuy::DoveBuyText(int doveIndex) {
  const DoveData& dove = RM().Dove_GetDove(doveIndex);
  const auto times = [&](const SaveKeyFamily<int>& bought, std::string_view unit) {
    return std::to_string(std::max(store().Get(bought(dove.number)), 0)) + Localize(unit);
  };
  const Row& row = dove_Panel.at(doveIndex);
  row.Txt_Explain->SetText(ShopText(dove.Basic_name + " " + Localize("구매"),
                                    Localize("구매횟수") + Localize(kColonTerm) +
                                        times(kDovesBoughtWithFeathers, "깃털로 산 회") + " + " +
                                        times(kDovesBoughtWithDiamonds, "다이아로 산 회")));
  row.Txt_Price_Coin->SetText(PF().StringUnit(FeatherPrice(dove.number)));
  row.Txt_Price_Dia->SetText(WithThousands(dove.Basic_diaPrice, ShownLanguage()));
}

// The dove always lands on the season-1 field, so only its room counts, whichever field is shown.
// Feathers still wait for the fields to be ready.
bool DoveBuy::HasRoom(Currency currency) const {
  if (currency == Currency::kFeathers && !ShownSeason()) return false;
  return PF().HasRoom(SEASON::_1);
}

void DoveBuy::Buy(int doveNumber, Currency currency) {
  const Vec2 point = data().RandomFieldPoint();
  // Brings the shown price up to date even if the purchase is then refused.
  DoveBuyText(doveNumber - 1);
  if (!store().Get(kDoveFound(doveNumber))) return NDB->NoPickUpOn();
  if (!HasRoom(currency)) return PF().WarnOfFullField(SEASON::_1);

  const bool withFeathers = currency == Currency::kFeathers;
  const bool paid = withFeathers
                        ? PF().PayFeathers(kFeathers, FeatherPrice(doveNumber))
                        : PF().PayDiamonds(RM().Dove_GetDove(doveNumber - 1).Basic_diaPrice);
  if (!paid) return;

  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::BuyDove, 1);
  const SaveKey<int> bought =
      (withFeathers ? kDovesBoughtWithFeathers : kDovesBoughtWithDiamonds)(doveNumber);
  // For feathers this count sets the next price, so the row is redrawn after it.
  store().SetAndSave(bought, SaturatingAdd(std::max(store().Get(bought), 0), 1));
  DoveBuyText(doveNumber - 1);

  const bool isLucky = random().Int(0, 101) < PF().doveBuyUpPercent;
  // A lucky purchase of dove 5 delivers dove 6, while the price and the count stay with 5.
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(doveNumber + (isLucky ? 1 : 0), point);
}

// Gives back half of the diamonds ever spent here.
void DoveBuy::DiaReturn() {
  std::int64_t spent = 0;
  for (int number = 1; number < MAX_DOVE_COUNT; ++number) {
    // Held in 64 bits, as are the product and the sum; only the half is capped to an int. With 3
    // doves at 50 and 1 at 25, the 175 spent gives back 87.
    const std::int64_t bought = std::max(store().Get(kDovesBoughtWithDiamonds(number)), 0);
    spent += bought * RM().Dove_GetDove(number - 1).Basic_diaPrice;
  }
  PF().CountPlus(kDiamonds, SaturatingInt(spent / 2));
}

// Doves may have been found, or the discount changed, while the panel was closed.
void NewDoveBuy::OnEnable() {
  NoPickUpOff();
  DB->DoveBuyPanel();
  DB->DoveBuyTextAll();
}

void NewDoveBuy::NoPickUpOff() {
  if (PopUpNoPickUp) PopUpNoPickUp->SetActive(false);
}

}  // namespace featherfield
