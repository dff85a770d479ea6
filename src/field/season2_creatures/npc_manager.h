#pragma once

#include <string>
#include <vector>

#include "core/shop_card.h"
#include "field/season2_creatures/larva_cycle.h"
#include "field/season2_creatures/npc_levels.h"
#include "field/season2_creatures/npc_owl.h"
#include "field/season2_creatures/npc_vulture.h"

namespace featherfield {

// The three season-2 creatures' levels, shop rows and cool-downs.
class NPC_Manager : public GameComponent {
 public:
  struct Creature {
    const NpcKind& kind;
    ShopCard row = {};
    std::array<std::string, 2> itemImgDatas = {};  // The row's picture: plain, and at the top.
    Handle<Animator> animator = {};                // Its integer "level" is 1 once it has evolved.

    // The owl's and the nest bird's. The larva's cool-down is counted by its cycle.
    Handle<Node> group = {};  // The creature with its gauge.
    Handle<Image> gageBar = {};
    Handle<Text> rewardText = {};  // Its parent is the popup.
    float timer = 0;

    std::vector<Basic_Data> datas = {};
    int level = kNpcNotBought;

    // Null outside the table.
    const Basic_Data* DataAt(int atLevel) const;
  };

  Creature larva{kLarva};
  Creature owl{kOwl};
  Creature vulture{kVulture};
  Handle<LarvaCycle> larvaCycle;
  Handle<NPC_Owl> Season2Owl_owl;
  Handle<NPC_Vulture> Season2Vulture_vulture;

  void Season2Larva_Buy() { Buy(larva); }
  void Season2Owl_Buy() { Buy(owl); }
  void Season2Vulture_Buy() { Buy(vulture); }
  void Season2Vulture_RewardClear();

 private:
  void Start() override;
  void Update() override;

  void Answer();
  void Buy(Creature& creature);
  // Makes the row and the field follow the saved level.
  void Refresh(Creature& creature);
  void ShowRow(const Creature& creature) const;
  // Counts this frame, and answers whether it ended the cool-down.
  bool Count(Creature& creature);
};

}  // namespace featherfield
