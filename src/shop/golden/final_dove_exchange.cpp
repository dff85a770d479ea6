/*
 * Trades final doves for golden feathers. The button takes the first dove in the list, while a bus
 * event can name a particular one; both end in LastDoveToGold_Select, which rolls the yield,
 * removes the dove, credits the feathers and then refreshes the texts that depend on them.
 */
#include "shop/golden/final_dove_exchange.h"

#include "core/hub/prefs.h"
#include "field/doves/dove_move.h"
#include "field/last_dove_to_gold.h"
#include "shop/golden/gold_upgrades.h"

namespace featherfield {

void FinalDoveExchange::Awake() {
  bus().Basic_SetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD>(*this, [this] { LastDoveToGold(); });
  bus().Basic_SetEvent<GOLD_ITEM___LAST_DOVE_TO_GOLD__SELECT>(
      *this, [this](Node& dove) { LastDoveToGold_Select(dove); });
}

void FinalDoveExchange::LastDoveCount() {
  lastDoveText->SetText(Localize("최종둘기 한마리를 소비해서 황금깃털로 교환하기") + "\n" +
                        Localize("교환가능한 최종둘기 수") + Localize(kColonTerm) +
                        std::to_string(FinalDoves(PF()).size()));
  bus().Basic_GetEvent<GOLD_ITEM___GOLD_COUNT_CREATE>();
}

bool FinalDoveExchange::IsHeldByTutorial() const {
  constexpr int kLookOnlyPhase = 12;
  // The tutorial is asked for its phase only once season 2 is open.
  return store().Get(kSeason2Open) &&
         bus().Basic_GetEvent<TUTORIAL___SEASON2__VALUE_PHASE>(std::nullopt) == kLookOnlyPhase;
}

void FinalDoveExchange::LastDoveToGold() {
  if (IsHeldByTutorial()) return;
  const std::vector<Handle<Node>> doves = FinalDoves(PF());
  if (doves.empty()) {
    PF().Warning_TextFail(lastDoveText);
  } else {
    LastDoveToGold_Select(*doves.front());
  }
}

void FinalDoveExchange::LastDoveToGold_Select(Node& dove) {
  if (dove.IsBeingDestroyed()) return;  // It has been paid for already.
  const ExchangeYield yield = YieldAt(DataOf(GoldUpgrade::kExchangeYield).Level(store()));
  // Level 150 yields 2 feathers and 50 percent, so the dove brings 2 or 3. At 0 percent no roll
  // from 1 upwards can win the extra one.
  const int feathers = yield.feathers + (random().Int(1, 101) <= yield.oneMorePercent ? 1 : 0);

  // The effect needs the dove's position, so it comes before the removal.
  bus().Basic_GetEvent<DOVE_MANAGER___PARTICLE__INSTANTIATE>(dove.WorldPosition());
  PF().DM->RemoveDove(dove);
  PF().CountPlus(kGoldenFeathers, feathers);
  PF().CountPlus(kGoldenFeathersEarned, feathers);

  // Follows the credits, because it also raises the event that redraws the balance from the store.
  LastDoveCount();
  PF().DoveCountText();
  bus().Basic_GetEvent<GOLD_ITEM___AWAKING__BUTTON_ACTIVE_CHECK>();
}

}  // namespace featherfield
