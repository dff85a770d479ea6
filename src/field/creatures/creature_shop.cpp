/*
 * Draws each creature's card at the start and sells its next level for diamonds. A purchase stores
 * the new level first, because the creature's hook, its body and the redrawn card all read the
 * level back from the store.
 */
#include "field/creatures/creature_shop.h"

#include "core/hub/prefs.h"

namespace featherfield {

void CreatureShop::Start() {
  for (const NPC_Data& offer : offers_) ShowCard(offer);
}

void CreatureShop::Buy(const NPC_Data& offer) {
  FieldCreature& creature = *offer.creature;
  const CreatureTable& table = creature.table();
  const int next = creature.Level() + 1;
  // The top level is tested before Row is asked and before anything is paid: with 10 levels, level
  // 10 makes next 11 and ends here.
  if (next > table.TopLevel() || !PF().PayDiamonds(table.Row(next).Basic_dia)) return;

  store().SetAndSave(table.LevelKey(), next);
  creature.OnLevelBought();
  creature.ShowBody();
  ShowCard(offer);
  PF().SM->BuyBTN();
}

void CreatureShop::ShowCard(const NPC_Data& offer) {
  const CreatureTable& table = offer.creature->table();
  const int level = offer.creature->Level();
  Localization& words = runtime().localization();

  offer.card.picture->picture = offer.Basic_spriteList[table.IsEvolved(level) ? 1 : 0];
  offer.card.ShowLevel(level);
  offer.card.ShowText(table.Title(level, words), table.Description(level, words));
  if (level == table.TopLevel()) {
    offer.card.ShowTopLevel();
  } else {
    offer.card.ShowPrice(PF().StringUnit(table.Row(level + 1).Basic_dia, true));
  }
}

}  // namespace featherfield
