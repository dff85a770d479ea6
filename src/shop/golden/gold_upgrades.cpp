/*
 * Holds the table behind the golden-feather shop and words the yield of an exchange. The shop
 * looks up an upgrade's key, top level and pricing through DataOf, while the yield texts turn a
 * level into a certain number of feathers and a chance of one more, both taken from YieldAt.
 */
#include "shop/golden/gold_upgrades.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/save_keys.h"
#include "platform/services/localization.h"
#include "platform/services/save_store.h"

namespace featherfield {

const GoldUpgradeData& DataOf(GoldUpgrade upgrade) {
  // The enum's value is the index, so these entries must stay in the order of GoldUpgrade.
  static constexpr std::array<GoldUpgradeData, kGoldUpgradeCount> kUpgrades{{
      {kIncomeBonusPercent, 100, false, "초당 획득 깃털 증가"},
      {kExchangeYieldLevel, 200, false, "황금깃털 획득량 증가"},
      {kDiamondDoublingPercent, 100, false, "다이아 획득량 증가"},
      {kDoveDiscountLevel, 20, true, "둘기구매 가격 할인"},
      {kChestWaitLevel, 20, true, "다이아 상자 쿨타임 감소"},
      {kHamsterChanceLevel, 20, true, "햄스터 매직 확률 증가"},
  }};
  return kUpgrades.at(static_cast<std::size_t>(upgrade));
}

int GoldUpgradeData::Level(const SaveStore& store) const {
  // With a top of 20, a saved 25 reads as 20 and a saved -1 as 0.
  return std::clamp(store.Get(key), 0, topLevel);
}

namespace {

std::string ChanceText(std::string_view term, ExchangeYield yield, Localization& localization) {
  const std::string text =
      FillIn(localization.Translate(term), "chance", std::to_string(yield.oneMorePercent));
  return FillIn(text, "more", std::to_string(yield.feathers + 1));
}

}  // namespace

std::string YieldText(int level, Localization& localization) {
  const ExchangeYield yield = YieldAt(level);
  std::string certain = yield.feathers == 1
                            ? localization.Translate("황금깃털 1개")
                            : FillIn(localization.Translate("황금깃털 {feathers}개"), "feathers",
                                     std::to_string(yield.feathers));
  // At level 200 the yield is exactly 3 feathers, so no chance is mentioned.
  if (yield.oneMorePercent == 0) return certain;
  // Level 150 reads as 2 feathers, then a 50% chance of 3. The certain part goes into the place
  // that ChanceText leaves unfilled.
  return FillIn(ChanceText("{gold}, {chance}% 확률로 {more}개", yield, localization), "gold",
                certain);
}

std::string NextYieldText(int level, Localization& localization) {
  const ExchangeYield now = YieldAt(level);
  const ExchangeYield next = YieldAt(level + 1);
  // From level 98 to 99 only the chance changes, so the short text will do. From 99 to 100 the
  // certain yield goes from 1 to 2, so the full text is needed.
  if (next.feathers != now.feathers || next.oneMorePercent == 0) {
    return YieldText(level + 1, localization);
  }
  return ChanceText("{chance}% 확률로 {more}개", next, localization);
}

}  // namespace featherfield
