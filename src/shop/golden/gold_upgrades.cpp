#include "shop/golden/gold_upgrades.h"

#include <algorithm>
#include <array>

#include "core/save_keys.h"
#include "platform/services/localization.h"
#include "platform/services/save_store.h"

namespace featherfield {

const GoldUpgradeData& DataOf(GoldUpgrade upgrade) {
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
  return std::clamp(store.Get(key), 0, topLevel);
}

std::string YieldText(int level, Localization& localization) {
  const auto [feathers, oneMorePercent] = YieldAt(level);
  if (oneMorePercent == 0) return std::to_string(feathers) + localization.Translate("개");
  const auto outcome = [&localization](int count, int percent) {
    return std::to_string(count) + localization.Translate("개 확률") + std::to_string(percent) +
           " %";
  };
  return outcome(feathers, 100 - oneMorePercent) + " / " + outcome(feathers + 1, oneMorePercent);
}

}  // namespace featherfield
