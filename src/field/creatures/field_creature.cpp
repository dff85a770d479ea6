/*
 * Gives the creatures their table, their body's look and a cool-down count that lives in the store
 * and so carries on after a restart.
 */
#include "field/creatures/field_creature.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"

namespace featherfield {

void FieldCreature::Awake() {
  // The table must come first, because Level and ShowBody both go through it.
  table_.emplace(creature_, runtime().services().resources);
  // A level beyond the table is not taken for the top one, which stays to be bought.
  if (store().Get(table().LevelKey()) > table().TopLevel()) {
    store().Set(table().LevelKey(), table().TopLevel() - 1);
  }
  ShowBody();
}

void FieldCreature::ShowBody() {
  animator->SetInt("level", table().IsEvolved(Level()) ? 1 : 0);
  animator->SetTrigger("levelChange");
  animator->node().SetActive(Level() > 0);
}

int FieldCreature::CoolTime(int ownDiscount) const {
  return table().Row(std::max(Level(), 1)).Basic_time - ownDiscount - PF().allCoolTime;
}

bool FieldCreature::CountSecond(const SaveKey<int>& count, int coolTime) {
  const int seconds = SaturatingAdd(std::max(store().Get(count), 0), 1);
  store().Set(count, seconds);
  // Comparing before dividing also covers discounts that bring the cool-down to 0 or below: the
  // wait is over at once and nothing is divided by 0. Otherwise 15 of 60 seconds fill a quarter.
  const bool isOver = seconds >= coolTime;
  gauge->fillAmount = isOver ? 1 : static_cast<float>(seconds) / static_cast<float>(coolTime);
  return isOver;
}

}  // namespace featherfield
