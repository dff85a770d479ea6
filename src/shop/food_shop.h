#pragma once

#include "core/game_component.h"
#include "core/shop_card.h"
#include "shop/upgrade_levels.h"

namespace featherfield {

// The shop's other food rows: the look of the food, the lowest dove that it hatches, and a refill.
class FoodShop : public GameComponent {
 public:
  static constexpr int kLowestHatchPrice = 50;  // Diamonds.
  static constexpr int kRefillPrice = 1;

  Handle<Image> foodUpgradeImg;
  Handle<Text> FoodUpgrade_shopSelectText;
  ShopCard foodUp2;
  Handle<Node> foodUp2Lock;
  Handle<Image> foodUp2OnOffBtn;
  Handle<Text> foodUp2OnOffText;

  void FoodChange(bool next);
  void FoodUpgrade2();
  void FoodUpgrade2_OnOff();
  void FoodFull();

  // They all depend on the food level.
  void ShowRows();

 private:
  void Awake() override;

  int TopFoodLevel() const;
  int LowestHatch() const;
  LowestHatchState State() const;
  void ShowLook();
  void FoodUpgrade2Text();
  void ShowSwitch();

  Color foodUp2OnOffBtnColor;
};

}  // namespace featherfield
