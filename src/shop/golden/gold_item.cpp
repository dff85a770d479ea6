/*
 * Sells the golden-feather upgrades and puts their effects on the shared hub. StartShop sends the
 * saved levels through ApplyLevels, and Buy sends a single new level the same way, so loading and
 * buying share one set of rules. Row texts and prices are rebuilt from the upgrade's data and the
 * saved level, and the balance is read from the store whenever it is drawn.
 */
#include "shop/golden/gold_item.h"

#include <cmath>

#include "core/hub/prefs.h"
#include "core/numbers/count_text.h"
#include "field/doves/dove_eat.h"
#include "field/food/season2_food.h"

namespace featherfield {

void GoldItem::StartShop() {
  // Registered before the rows are written, so that ParameterValue can already answer for their
  // texts.
  runtime().localization().AddProvider(*this, *this);
  bus().Basic_SetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>(*this, [this] { GoldCountCreate(); });
  bus().Basic_SetEvent<GOLD_ITEM___SEASON2__DOVE_FAIL_START>(
      *this, [this] { PF().Warning_TextFail(Season2_goldText); });

  for (int index = 0; index < kGoldUpgradeCount; ++index) {
    const auto upgrade = static_cast<GoldUpgrade>(index);
    // Here the whole saved level counts as gained. Several effects add to the hub, so a second run
    // in the same scene would count those levels twice.
    ApplyLevels(upgrade, Level(upgrade));
  }
  GoldShopTextUpdate();
  GoldCountCreate();
}

void GoldItem::Buy(GoldUpgrade upgrade) {
  const GoldUpgradeData& data = DataOf(upgrade);
  const int level = Level(upgrade);
  // Equality is enough, since Level never returns more than the top.
  if (level == data.topLevel) return;
  if (store().Get(kGoldenFeathers) < data.Price(level)) {
    PF().Warning_TextFail(goldCountText);
    return;
  }
  PF().CountSub(kGoldenFeathers, data.Price(level));
  // Must be saved before ApplyLevels, which reads the income level back from the store.
  store().SetAndSave(data.key, level + 1);
  ApplyLevels(upgrade, 1);
  // Also redraws the balance, through the event that StartShop bound to GoldCountCreate.
  PF().GI->LastDoveCount();
  ShowRow(upgrade);
  PF().SM->BuyBTN();
}

void GoldItem::ApplyLevels(GoldUpgrade upgrade, int gained) {
  Prefs& hub = PF();
  switch (upgrade) {
    case GoldUpgrade::kIncome:
      // Set, not added to, so the gained amount plays no part for income.
      hub.secondPercent = Level(upgrade);
      RecountIncome(hub, SEASON::_1);
      break;
    // A discount of 0.07 and one gained level give round(7 + 1) / 100 = 0.08.
    case GoldUpgrade::kDoveDiscount:
      // Kept to whole percents, so that buying levels and loading them give the same prices.
      hub.doveBuyMinus = std::round(hub.doveBuyMinus * 100 + static_cast<float>(gained)) / 100;
      hub.DB->DoveBuyTextAll();
      break;
    case GoldUpgrade::kChestWait: hub.mimicCoolTime += gained; break;
    case GoldUpgrade::kHamsterChance: hub.hamsterPercent += gained; break;
    // Whoever draws these chances reads the level itself.
    case GoldUpgrade::kExchangeYield:
    case GoldUpgrade::kDiamondDoubling: break;
  }
}

void GoldItem::GoldShopTextUpdate() {
  for (int index = 0; index < kGoldUpgradeCount; ++index) ShowRow(static_cast<GoldUpgrade>(index));
}

void GoldItem::ShowRow(GoldUpgrade upgrade) {
  const GoldUpgradeData& data = DataOf(upgrade);
  const ShopCard& row = RowOf(upgrade);
  const int level = Level(upgrade);
  row.ShowLevel(level);
  row.ShowText(Localize(data.titleTerm), Description(upgrade));
  if (level == data.topLevel) {
    row.ShowTopLevel();
  } else {
    row.ShowPrice(std::to_string(data.Price(level)));
  }
}

std::string GoldItem::Description(GoldUpgrade upgrade) const {
  const int level = Level(upgrade);
  const bool isTop = level == DataOf(upgrade).topLevel;
  const Language language = ShownLanguage();
  const auto percent = [language](std::int64_t value) {
    return PercentText(std::to_string(value), language);
  };
  const auto seconds = [this](std::int64_t value) {
    return std::to_string(value) + Localize("초");
  };
  // At level 7 this shows the value for 7, an arrow and the value for 8. At the top it shows the
  // current value alone, so a level that cannot be bought never appears.
  const auto figures = [level, isTop](const auto& shown) {
    const std::string now = shown(level);
    return (isTop ? now : now + " -> " + shown(level + 1)) + "\n";
  };

  switch (upgrade) {
    case GoldUpgrade::kIncome: return figures(percent) + Localize("초당 획득 깃털이 증가한다.");
    case GoldUpgrade::kExchangeYield:
      // Leaving here at the top keeps NextYieldText from describing a level beyond it.
      if (isTop) return YieldText(level, runtime().localization());
      return YieldText(level, runtime().localization()) + "\n-> " +
             NextYieldText(level, runtime().localization());
    case GoldUpgrade::kDiamondDoubling:
      // At the top this row drops its figures altogether and keeps only the sentence.
      return (isTop ? "" : figures(percent)) + Localize("다이아상장, 알, 광고시청시 확률로 2배");
    case GoldUpgrade::kDoveDiscount:
      // This figure comes from the hub's fraction, not from the level. Rounding matters because a
      // float slightly under 7 would otherwise be cut to 6.
      return figures(percent) + Localize("현재 할인율") + "(" +
             percent(std::lround(PF().doveBuyMinus * 100)) + ")";
    case GoldUpgrade::kChestWait:
      return figures(seconds) + Localize("더 빠르게 다이아 상자가 열립니다.");
    case GoldUpgrade::kHamsterChance:
      return figures(percent) + Localize("더 자주 햄스터매직이 발동합니다.");
  }
  return "";
}

void GoldItem::GoldCountCreate() {
  const std::string balance = WithThousands(store().Get(kGoldenFeathers), ShownLanguage());
  const int cost = GoldFeatherCost(ChosenSeason2Dove(store(), RM()));
  goldCountText->SetText(balance);
  // Reads as balance over cost, for example "12 / 3"; only the balance is grouped by thousands.
  Season2_goldText->SetText(balance + " / " + std::to_string(cost));
}

std::string GoldItem::ParameterValue(std::string_view name) const {
  if (name == "goldIncreasePercent") return std::to_string(Level(GoldUpgrade::kExchangeYield));
  if (name == "diaIncreasePercent") return std::to_string(Level(GoldUpgrade::kDiamondDoubling));
  // Any other name gets an empty string.
  return "";
}

}  // namespace featherfield
