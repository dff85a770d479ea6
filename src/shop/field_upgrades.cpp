/*
 * Sells the field's upgrades, one row for each. The level in the save is the index into the row's
 * table of prices and effects. Buy takes the payment, stores the next level and passes its effect
 * to ApplyEffect, which for all but the feeder stores it and tells the objects that go by it.
 * ShowRow then draws the row from the level and the effect now in force. Awake loads the tables
 * and draws the rows at the start.
 */
#include "shop/field_upgrades.h"

#include <algorithm>

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "field/food/food.h"
#include "field/food/food_auto.h"
#include "shop/food_shop.h"

namespace featherfield {
namespace {

struct ItemInfo {
  SaveKey<int> levelKey;
  const char* title;
  const char* description;
};

// By ItemName.
constexpr std::array<ItemInfo, kItemCount> kItems{{
    {kCapacityLevel, "둘기 최대치 증가", "최대 개채 수가 증가한다."},
    {kPeckLevel, "쪼는 시간 감소", "더 자주 쪼아댄다."},
    {kFoodUpgradeLevel, "먹이 업그레이드", "더 좋은 비둘기가 나타난다"},
    {kFoodCapLevel, "먹이 최대치 증가", "더 많은 먹이를 모을 수 있다."},
    {kFoodTimeLevel, "먹이 생성 시간 감소", "더 빠르게 먹이가 생성된다."},
    {kFeederLevel, "자동 먹이주기", "자동으로 먹이를 줍니다."},
}};

// The item's value is the index, so kItems has to keep ItemName's order, or one item's level would
// be saved under another's key.
const ItemInfo& InfoOf(ItemName item) { return kItems.at(static_cast<std::size_t>(item)); }

}  // namespace

void FieldUpgrades::Awake() {
  for (int index = 0; index < kItemCount; ++index) {
    const auto item = static_cast<ItemName>(index);
    // Loaded before the row is drawn, as LevelOf and ShowRow read this table.
    RowOf(item).levels = ItemLevels(item, RM());
    ShowRow(item);
  }
  // The capacity follows its level, also when the table has changed since it was bought.
  store().Set(kCapacity, static_cast<int>(CurrentEffect(ItemName::doveMaxCount)));
}

int FieldUpgrades::LevelOf(ItemName item) {
  // A saved 12 in a table that tops out at 10 counts as 10, and a negative level as 0, so the
  // result can index the table.
  return std::clamp(store().Get(InfoOf(item).levelKey), 0, RowOf(item).TopLevel());
}

void FieldUpgrades::Buy(ItemName item) {
  const int level = LevelOf(item);
  if (level == RowOf(item).TopLevel()) return;
  const ItemLevel& next = RowOf(item).levels[level + 1];
  const bool paid = item == ItemName::foodAuto ? PF().PayDiamonds(static_cast<int>(next.price))
                                               : PF().PayFeathers(kFeathers, next.price);
  if (!paid) return;

  store().SetAndSave(InfoOf(item).levelKey, level + 1);
  // ShowRow has to come after this, because CurrentEffect reads several of the effects back from
  // the store.
  ApplyEffect(item, next.effect);
  ShowRow(item);
  PF().SM->BuyBTN();
}

void FieldUpgrades::ApplyEffect(ItemName item, float effect) {
  const int count = static_cast<int>(effect);
  switch (item) {
    case ItemName::doveMaxCount:
      store().SetAndSave(kCapacity, count);
      PF().DoveCountText();
      break;
    case ItemName::eatSpeed:
      store().SetAndSave(kPeckSeconds, effect);
      PF().LoadEatSpeed();
      PF().SecondText();
      break;
    case ItemName::foodUpgrade:
      store().Set(kFoodLevel, count);
      store().SetAndSave(kFoodLook, count);
      foodShop->ShowRows();
      break;
    case ItemName::foodMaxCount:
      store().SetAndSave(kFoodCap, count);
      PF().FoodTextUpdate();
      PF().FD->FoodReset();
      break;
    case ItemName::foodTime:
      store().SetAndSave(kFoodSeconds, effect);
      PF().FD->FoodReset();
      break;
    case ItemName::foodAuto: break;  // The feeder goes by its level.
  }
}

// What the field goes by, which is the stored effect where there is one.
float FieldUpgrades::CurrentEffect(ItemName item) {
  switch (item) {
    case ItemName::eatSpeed: return store().Get(kPeckSeconds);
    case ItemName::foodUpgrade: return static_cast<float>(store().Get(kFoodLevel));
    case ItemName::foodMaxCount: return static_cast<float>(store().Get(kFoodCap));
    case ItemName::foodTime: return store().Get(kFoodSeconds);
    case ItemName::doveMaxCount:
    case ItemName::foodAuto: break;
  }
  // The capacity is read from the table and not from kCapacity, which Awake fills with this
  // result: reading it back would keep the value of an old table.
  return RowOf(item).levels[LevelOf(item)].effect;
}

std::string FieldUpgrades::EffectText(ItemName item, float effect) const {
  if (item == ItemName::eatSpeed || item == ItemName::foodTime) {
    return OneDecimalText(effect, ShownLanguage()) + Localize("초");
  }
  return ShortestText(effect, ShownLanguage()) + (item == ItemName::foodAuto ? Localize("초") : "");
}

void FieldUpgrades::ShowRow(ItemName item) {
  const Row& row = RowOf(item);
  const int level = LevelOf(item);
  const bool isFeeder = item == ItemName::foodAuto;

  std::string figures = EffectText(item, CurrentEffect(item));
  if (level == row.TopLevel()) {
    row.card.ShowTopLevel();
  } else {
    const ItemLevel& next = row.levels[level + 1];
    // A feeder not yet bought shows a single figure, with no arrow to the next.
    if (!isFeeder || level > 0) figures += " -> " + EffectText(item, next.effect);
    row.card.ShowPrice(PF().StringUnit(next.price));
  }
  // Completes the feeder's figures, as in 10초 -> 8초마다.
  if (isFeeder) figures += Localize("마다");

  const ItemInfo& info = InfoOf(item);
  row.card.ShowText(Localize(info.title), figures + "\n" + Localize(info.description));
  row.card.ShowLevel(level + 1);
  // Awake draws the rows too, so a feeder bought earlier is switched on again at the start.
  if (isFeeder && level > 0) foodAutoActive->SetActive(true);
}

}  // namespace featherfield
