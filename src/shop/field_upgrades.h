/*
 * Sells the season-1 upgrades through one path: each button method passes its own ItemName to Buy,
 * and whatever concerns an item is found in rows_ under the enum's value. A row pairs the card
 * that shows the upgrade with the table of levels behind it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_component.h"
#include "core/shop_card.h"
#include "shop/upgrade_levels.h"

namespace featherfield {

class FoodShop;

// The season-1 upgrades that are bought level by level.
class FieldUpgrades : public GameComponent {
 public:
  Handle<FoodShop> foodShop;
  Handle<Node> foodAutoActive;  // Shown once the feeder has been bought.
  ShopCard& Card(ItemName item) { return RowOf(item).card; }

  void DoveMaxCount() { Buy(ItemName::doveMaxCount); }
  void EatSpeed() { Buy(ItemName::eatSpeed); }
  void FoodUpgrade() { Buy(ItemName::foodUpgrade); }
  void FoodMaxCount() { Buy(ItemName::foodMaxCount); }
  void FoodCreateTime() { Buy(ItemName::foodTime); }
  void FoodAuto() { Buy(ItemName::foodAuto); }

 private:
  struct Row {
    ShopCard card;
    std::vector<ItemLevel> levels;

    // Levels count from 0: a table of five entries has top level 4, and an empty one gives -1.
    int TopLevel() const { return static_cast<int>(levels.size()) - 1; }
  };

  void Awake() override;

  // An item outside the array makes at() throw.
  Row& RowOf(ItemName item) { return rows_.at(static_cast<std::size_t>(item)); }
  int LevelOf(ItemName item);
  void Buy(ItemName item);
  void ApplyEffect(ItemName item, float effect);
  float CurrentEffect(ItemName item);
  std::string EffectText(ItemName item, float effect) const;
  void ShowRow(ItemName item);

  std::array<Row, kItemCount> rows_;
};

}  // namespace featherfield
