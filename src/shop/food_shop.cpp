/*
 * Runs the food rows that have no level table of their own: choosing a look, raising the lowest
 * dove that hatches, switching that limit on or off, and refilling the stock. The save store holds
 * all of this state. An action checks its conditions, saves the new value and then redraws its row
 * by reading the store again, so the texts follow what was saved.
 */
#include "shop/food_shop.h"

#include <algorithm>
#include <string>

#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_odds.h"
#include "field/food/food.h"
#include "platform/services/localization.h"

namespace featherfield {

// The button's own color has to be read first, because ShowSwitch may paint the grey tint over it.
void FoodShop::Awake() {
  foodUp2OnOffBtnColor = foodUp2OnOffBtn->color;
  ShowRows();
  ShowSwitch();
}

void FoodShop::ShowRows() {
  ShowLook();
  FoodUpgrade2Text();
}

int FoodShop::TopFoodLevel() const { return RM().FoodLevels().back().effect; }

// Takes the last entry as the highest, so the table must not be empty and must end with its top
// level.
int FoodShop::LowestHatch() const {
  // A saved 0 reads as 1 and a value above the top reads as the top; the save itself is left
  // alone.
  return std::clamp(store().Get(kLowestHatch), 1, TopFoodLevel());
}

LowestHatchState FoodShop::State() const {
  return LowestHatchStateOf(LowestHatch(), FoodLevel(store(), TopFoodLevel()), TopFoodLevel());
}

void FoodShop::FoodChange(bool next) {
  const int looks = FoodLevel(store(), TopFoodLevel());
  const int index = FoodLook(store(), TopFoodLevel()) - 1;
  // Wraps at both ends. With 5 looks, next from look 5 is (4 + 1) % 5 + 1 = 1, and back from look
  // 1 is (0 + 4) % 5 + 1 = 5. Adding looks - 1 avoids a negative operand, for which % would give a
  // negative result.
  store().SetAndSave(kFoodLook, (index + (next ? 1 : looks - 1)) % looks + 1);
  ShowLook();
}

void FoodShop::ShowLook() {
  const std::string look = std::to_string(FoodLook(store(), TopFoodLevel()));
  foodUpgradeImg->picture = "food/" + look;
  FoodUpgrade_shopSelectText->SetText("No." + look);
}

void FoodShop::FoodUpgrade2() {
  // The state is tested first, so no diamonds are taken unless the step is for sale.
  if (State() != LowestHatchState::kBuyable || !PF().PayDiamonds(kLowestHatchPrice)) return;
  store().SetAndSave(kLowestHatch, LowestHatch() + 1);
  FoodUpgrade2Text();
  PF().SM->BuyBTN();
}

void FoodShop::FoodUpgrade2Text() {
  using enum LowestHatchState;
  const LowestHatchState state = State();
  switch (state) {
    case kTop: foodUp2.ShowTopLevel(); break;
    case kLocked: foodUp2.ShowCovered(Localize("먹이15단계부터구매가능")); break;
    case kBuyable: foodUp2.ShowPrice(std::to_string(kLowestHatchPrice)); break;
    case kWaiting: foodUp2.ShowCovered(Localize("먹이업그레이드필요")); break;
  }
  foodUp2Lock->SetActive(state == kLocked);

  // Until the food reaches its level, there is no range to narrow: the cover says why.
  const int lowest = LowestHatch();
  std::string figures;
  if (state != kLocked) {
    std::string from = std::to_string(lowest);
    if (state != kTop) from += " -> " + std::to_string(lowest + 1);
    // With a lowest of 3 and a food level of 20, the two ends are filled in as "3 -> 4" and "20";
    // at the top the lower end is a single number.
    figures = FillIn(FillIn(Localize("먹이 업그레이드2 범위"), "lowest", from), "highest",
                     std::to_string(FoodLevel(store(), TopFoodLevel()))) +
              "\n";
  }
  foodUp2.ShowText(Localize("먹이 업그레이드") + " 2",
                   figures + Localize("먹이에서 초반 둘기가 나오지 않는다."));
  foodUp2.ShowLevel(lowest + 1);
}

void FoodShop::FoodUpgrade2_OnOff() {
  store().SetAndSave(kLowestHatchOn, !store().Get(kLowestHatchOn));
  ShowSwitch();
}

void FoodShop::ShowSwitch() {
  constexpr Color kOffTint{0.5f, 0.5f, 0.5f, 1};
  const bool isOn = store().Get(kLowestHatchOn);
  foodUp2OnOffBtn->color = isOn ? foodUp2OnOffBtnColor : kOffTint;
  foodUp2OnOffText->SetText(isOn ? "O N" : "O F F");
}

void FoodShop::FoodFull() {
  const int cap = store().Get(kFoodCap);
  // Someone without a diamond is told so, even with a full stock.
  if (store().Get(kFoodStock) >= cap && store().Get(kDiamonds) >= kRefillPrice) return;
  // With a full stock this is reached only when the diamonds are short of the price, so it ends in
  // a refused payment.
  if (!PF().PayDiamonds(kRefillPrice)) return;
  store().SetAndSave(kFoodStock, cap);
  PF().FoodTextUpdate();
  PF().FD->FoodReset();
  PF().SM->BuyBTN();
}

}  // namespace featherfield
