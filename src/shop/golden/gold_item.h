#pragma once

#include <array>
#include <string>

#include "core/game_component.h"
#include "core/shop_card.h"
#include "platform/services/localization.h"
#include "shop/golden/gold_upgrades.h"

namespace featherfield {

// The golden-feather shop: its balance and its six upgrades.
class GoldItem : public GameComponent, public ParameterProvider {
 public:
  Handle<Text> goldCountText;
  Handle<Text> Season2_goldText;  // On the season-2 food button: the balance over the cost.

  ShopCard& RowOf(GoldUpgrade upgrade) { return rows_.at(static_cast<std::size_t>(upgrade)); }

  // Once in a scene, before the field is rebuilt: puts the saved levels onto the hub.
  void StartShop();

  void SecondBuyBtn() { Buy(GoldUpgrade::kIncome); }
  void GoldDoubleBuyBtn() { Buy(GoldUpgrade::kExchangeYield); }
  void DiaDoubleBuyBtn() { Buy(GoldUpgrade::kDiamondDoubling); }
  void BuyPriceSaleBtn() { Buy(GoldUpgrade::kDoveDiscount); }
  void MimicCooltimeBtn() { Buy(GoldUpgrade::kChestWait); }
  void HamsterPercentBtn() { Buy(GoldUpgrade::kHamsterChance); }

  void GoldShopTextUpdate();
  // Rewrites both balance texts.
  void GoldCountCreate();

  std::string ParameterValue(std::string_view name) const override;

 private:
  int Level(GoldUpgrade upgrade) const { return DataOf(upgrade).Level(store()); }
  void Buy(GoldUpgrade upgrade);
  void ApplyLevels(GoldUpgrade upgrade, int gained);
  void ShowRow(GoldUpgrade upgrade);
  std::string Description(GoldUpgrade upgrade) const;

  std::array<ShopCard, kGoldUpgradeCount> rows_;
};

}  // namespace featherfield
