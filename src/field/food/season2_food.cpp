#include "field/food/season2_food.h"

#include <algorithm>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_move.h"

namespace featherfield {

int ChosenSeason2Dove(const SaveStore& store, const ResourcesManager& tables) {
  // Each level of the purchase upgrade unlocks two more doves.
  const int unlocked = 2 * tables.Season2Item(SEASON2_ITEMS::DOVEBUYLEVEL).Level(store);
  const int choice =
      std::clamp(store.Get(LevelKey(SEASON2_ITEMS::DOVEBUYLEVEL_SELECT)), 0, unlocked);
  return std::min(kFirstSeason2Dove + choice, tables.LastDoveNumber());
}

int GoldFeatherCost(int doveNumber) {
  constexpr int kFirstDearDove = 115;
  constexpr int kFirstDearestDove = 130;
  return doveNumber < kFirstDearDove ? 2 : doveNumber < kFirstDearestDove ? 4 : 6;
}

void Season2Food::Food_Season2FoodThrow() {
  if (!PF().HasRoom(SEASON::_2)) return PF().WarnOfFullField(SEASON::_2);
  // The tutorial always brings the first dove, and the very first is on the house.
  const bool inTutorial = bus().Basic_GetEvent<TUTORIAL___SEASON2__GET_IS_ON>().value_or(false);
  const bool isFree = inTutorial && !store().Get(kDoveFound(kFirstSeason2Dove));
  const int chosen = ChosenSeason2Dove(store(), RM());
  if (!isFree && !Pay(GoldFeatherCost(chosen))) return;

  const Vec2 landing =
      bus().Basic_GetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(SEASON::_2).value() +
      data().RandomFieldPoint();
  const int level = inTutorial ? kFirstSeason2Dove : DrawLevel(chosen);
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__NEW_DOVE2>(level, landing);
  PF().SM->Smoke();
  bus().Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>();
}

bool Season2Food::Pay(int cost) {
  if (store().Get(kGoldenFeathers) < cost) {
    if (ShownSeason() == SEASON::_2) bus().Basic_GetEvent<GOLD_ITEM___SEASON2__DOVE_FAIL_START>();
    return false;
  }
  PF().CountSub(kGoldenFeathers, random().Int(0, 100) < PF().GoldFeatherNoCostChance ? 0 : cost);
  return true;
}

int Season2Food::DrawLevel(int chosen) {
  // No merge gives the first dove, so this is the only way to its mutant.
  if (chosen == kFirstSeason2Dove && !HasMutant(chosen)) PF().DM->MutantDoveOpen(chosen - 1);
  return random().Int(0, 100) < PF().Season2Dove_doveBuyUpgradePer ? chosen + 1 : chosen;
}

}  // namespace featherfield
