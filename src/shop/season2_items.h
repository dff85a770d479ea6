#pragma once

#include <array>
#include <string>

#include "core/game_component.h"
#include "core/shop_card.h"
#include "core/tables/season2_item_data.h"
#include "core/upward_calls.h"

namespace featherfield {

// The season-2 field's upgrades, paid in silver feathers, and the choice of the dove that golden
// feathers bring.
class Season2Items : public GameComponent, public Season2Shop {
 public:
  // Over the row of DOVEBUYLEVEL, while its next level waits for a discovery.
  Handle<Node> Img_Block;
  Handle<Text> Txt_Explain;

  // The selector's row has the chosen dove as its picture, that dove's name as its text and its
  // number as its price. Its cover is the selector itself, shown once there is a choice.
  ShopCard& RowOf(SEASON2_ITEMS item) { return rows_.at(static_cast<std::size_t>(item)); }

  // Once in a scene: puts the saved levels onto the hub.
  void Season2Item_Start();
  void Season2Item_OnEnable();
  void LevelSetting() override;

  void Season2Item_DoveMaxCount() { Buy(SEASON2_ITEMS::DOVEMAXCOUNT); }
  void Season2Item_DoveTime() { Buy(SEASON2_ITEMS::DOVETIME); }
  void Season2Item_MoreFeather() { Buy(SEASON2_ITEMS::MOREFEATHER); }
  void Season2Item_Mutant() { Buy(SEASON2_ITEMS::MUTANT); }
  void Season2Item_DoveBuyUpgrade() { Buy(SEASON2_ITEMS::DOVEBUYUPGRADE); }
  void Season2Item_DoveBuyLevel() { Buy(SEASON2_ITEMS::DOVEBUYLEVEL); }
  void Season2Item_DoveBuyLevel_Select(bool IsNext);

 private:
  int Level(SEASON2_ITEMS item) const;
  bool IsTop(SEASON2_ITEMS item) const;
  void Buy(SEASON2_ITEMS item);
  void Apply(SEASON2_ITEMS item);
  void ShowUpgrade(SEASON2_ITEMS item);
  std::string Effect(SEASON2_ITEMS item, int level) const;
  void ShowBlock();
  void ShowSelector();

  std::array<ShopCard, kSeason2ItemNames.size()> rows_;
};

}  // namespace featherfield
