#pragma once

#include "core/game_component.h"

namespace featherfield {

class ResourcesManager;

// The dove that a golden-feather throw is set to bring, kept inside what the player has unlocked.
int ChosenSeason2Dove(const SaveStore& store, const ResourcesManager& tables);
// In golden feathers.
int GoldFeatherCost(int doveNumber);

// The season-2 field's food button: golden feathers for a dove, at once and with no stock.
class Season2Food : public GameComponent {
 public:
  void Food_Season2FoodThrow();

 private:
  bool Pay(int cost);
  int DrawLevel(int chosen);
};

}  // namespace featherfield
