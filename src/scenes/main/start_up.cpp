#include "scenes/main/start_up.h"

#include <algorithm>

#include "core/app/data_manager.h"
#include "core/hub/pending_reward.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/burning/burning.h"
#include "field/creatures/cupid_rabbit.h"
#include "field/creatures/dj_beaver.h"
#include "field/creatures/mimic_chest.h"
#include "field/egg/egg.h"
#include "field/food/food.h"
#include "field/last_dove_to_gold.h"
#include "field/mutant_ability_table.h"
#include "platform/services/device.h"
#include "progression/attendance/attendance.h"
#include "progression/treasures/factory.h"
#include "shell/option_switches.h"
#include "shell/tutorial/tutorial_new.h"
#include "shop/golden/gold_item.h"
#include "shop/scenery/background_effects.h"
#include "shop/season2_items.h"

namespace featherfield {
namespace {

// Nothing in the game lends, so a debt can only be damage.
template <typename T>
void ForgiveDebt(SaveStore& store, const SaveKey<T>& balance) {
  if (store.Get(balance) < 0) store.SetAndSave(balance, 0);
}

}  // namespace

void StartUp::Awake() {
  data().SetResolution();
  for (const auto& balance : {kFeathers, kSilverFeathers}) ForgiveDebt(store(), balance);
  for (const auto& balance : {kDiamonds, kGoldenFeathers}) ForgiveDebt(store(), balance);
  CreditPendingRewards(store());
}

void StartUp::Update() {
  switch (PF().Basic_updatePhase) {
    case UPDATE_PHASE::AWAKE:
      Basic_UpdateAwake();
      PF().Basic_updatePhase = UPDATE_PHASE::START;
      break;
    case UPDATE_PHASE::START:
      Basic_UpdateStart();
      PF().Basic_updatePhase = UPDATE_PHASE::UPDATE;
      break;
    case UPDATE_PHASE::UPDATE:
    case UPDATE_PHASE::DESTROY: break;
  }
}

// The first frame: the hub's modifiers are fresh, and everything that the player owns goes onto
// them.
void StartUp::Basic_UpdateAwake() {
  runtime().services().device.KeepScreenAwake();
  bus().Basic_GetEvent<RESOURCES___DOVE__GPGS_MUTANT>();
  Instance<GoldItem>()->StartShop();
  Instance<Factory>()->BtnActive();
  Instance<Season2Items>()->Season2Item_Start();
}

// The second frame: the field comes back from the save, and its timers set off.
void StartUp::Basic_UpdateStart() {
  Prefs& hub = PF();
  hub.nowDoveCount = std::clamp(store().Get(kHighestDove), 0, RM().LastDoveNumber());
  Instance<OptionSwitches>()->Load();
  if (!TutorialNew::IsGiftAhead(store(), data().tutorial)) {
    Instance<MutantAbilityTable>()->GiveFirstMutantIfDue();
  }

  // Before the doves, which add what they earn to the income line as they come.
  Instance<BackgroundEffects>()->Background_BackroundCheckAll();
  Instance<BackgroundEffects>()->Background_SynergyCheckAll();

  // Before the doves, whose first rest is as long as these say.
  hub.LoadEatSpeed();
  hub.Season2_SettingEatSpeed();
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__DOVE_LOAD>();
  Instance<LastDoveToGold>()->LastDoveToGold_Check();

  GiveFirstFood();
  hub.FoodTextUpdate();
  hub.DoveCountText();
  hub.CoinTextUpdate();
  hub.DiaTextUpdate();
  hub.SecondText();
  hub.RevealSecondText();

  Instance<Attendance>()->AttendanceCheck_Start();
  hub.EG->StartEgg();
  Instance<CupidRabbit>()->StartCupid();
  Instance<MimicChest>()->StartMimic();
  Instance<DjBeaver>()->StartBeaver();
  Instance<Burning>()->StartBurning();
}

void StartUp::GiveFirstFood() {
  constexpr int kFirstFood = 5;
  if (!store().Get(kFirstFoodDue)) return;
  store().Set(kFoodStock, kFirstFood);
  store().SetAndSave(kFirstFoodDue, false);
  PF().FD->FoodReset();
}

}  // namespace featherfield
