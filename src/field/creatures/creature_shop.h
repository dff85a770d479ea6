#pragma once

#include <array>
#include <string>

#include "core/shop_card.h"
#include "field/creatures/field_creature.h"

namespace featherfield {

// The season-1 creatures' cards, where they are hired and levelled for diamonds.
class CreatureShop : public GameComponent {
 public:
  struct NPC_Data {
    Handle<FieldCreature> creature;
    ShopCard card;
    std::array<std::string, 2> Basic_spriteList;  // The card's picture: plain, evolved.
  };

  NPC_Data& OfferOf(Creature creature) { return offers_.at(static_cast<std::size_t>(creature)); }

  // The buy buttons.
  void Cupid() { Buy(OfferOf(Creature::kCupid)); }
  void Mimic() { Buy(OfferOf(Creature::kMimic)); }
  void Beaver() { Buy(OfferOf(Creature::kBeaver)); }
  void Magic() { Buy(OfferOf(Creature::kHamster)); }

 private:
  void Start() override;
  void Buy(const NPC_Data& offer);
  void ShowCard(const NPC_Data& offer);

  std::array<NPC_Data, kCreatures.size()> offers_;
};

}  // namespace featherfield
