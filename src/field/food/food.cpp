#include "field/food/food.h"

#include <cmath>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_odds.h"

namespace featherfield {
namespace {

constexpr float kHatchSeconds = 3;
constexpr float kBurningHatchSeconds = 0.2f;
constexpr int kExtraThrowMutant = 56;
constexpr int kExtraThrowDraws = 30;  // Of 101.

}  // namespace

void Food::FoodReset() {
  // Upgrades only raise the cap and shorten the wait, so anything else is damage.
  if (store().Get(kFoodStock) < 0) store().Set(kFoodStock, 0);
  if (store().Get(kFoodCap) < kFoodCap.fallback) store().Set(kFoodCap, kFoodCap.fallback);
  const float seconds = store().Get(kFoodSeconds);
  foodTime = seconds > 0 && seconds < kFoodSeconds.fallback ? seconds : kFoodSeconds.fallback;
  foodCount = store().Get(kFoodStock);
  foodMaxCount = store().Get(kFoodCap);
}

void Food::Update() {
  Cooltime();
  if (hold_.Tick(DeltaTime(), runtime().input())) FoodThrow();
}

void Food::Cooltime() {
  if (foodCount < foodMaxCount) {
    time_ += DeltaTime();
    if (time_ > foodTime) {
      time_ = std::fmod(time_, foodTime);  // Carried over, so the frame rate does not matter.
      PF().CountPlus(kFoodStock, 1);
      foodCount = store().Get(kFoodStock);
      PF().FoodTextUpdate();
    }
  }
  foodCooltime->fillAmount = foodCount >= foodMaxCount || IsFree() ? 1 : time_ / foodTime;
}

bool Food::IsFree() const { return PF().isInfinity || PF().isBurning; }

void Food::Food_ButtonUp() {
  hold_.Release();
  FoodThrow();
}

bool Food::CheckRoom() {
  if (PF().HasRoom(SEASON::_1)) return true;
  if (ShownSeason() == SEASON::_1) PF().WarnOfFullField("n아이템-둘기 최대치 증가를 구매해보세요.");
  return false;
}

void Food::FoodThrow() {
  const Vec2 landing = data().RandomFieldPoint();
  if (!CheckRoom()) return;
  if (!IsFree()) {
    if (foodCount <= 0) {
      PF().WarningPanel(Localize("먹이가 부족합니다."));
      PF().FoodFail();
      return;
    }
    PF().CountSub(kFoodStock, 1);
    foodCount = store().Get(kFoodStock);
  }
  PF().FoodTextUpdate();
  Food_FoodCreate(landing);
  if (HasMutant(kExtraThrowMutant) && random().Int(0, 101) < kExtraThrowDraws) FoodThrow2();
}

void Food::FoodThrow2() {
  const Vec2 landing = data().RandomFieldPoint();
  if (CheckRoom()) Food_FoodCreate(landing);
}

void Food::Food_FoodCreate(Vec2 world) {
  data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::MakeDove, 1);
  Node& food = foodPrefab(FoodLook(store(), RM().FoodLevels().back().effect));
  food.SetWorldPosition(world);
  std::erase_if(lying_, [](const Handle<Node>& other) { return !other; });
  lying_.emplace_back(food);
  StartRoutine(DoveChange(food));
  ++PF().doveCount;
  PF().DoveCountText();
  PF().TP->Tro_FoodCount();
  if (ShownSeason() == SEASON::_1) PF().SM->BTN();
}

Routine Food::DoveChange(Handle<Node> food) {
  co_await Seconds(PF().isBurning ? kBurningHatchSeconds : kHatchSeconds);
  Hatch(food);
}

void Food::HatchAll() {
  for (const Handle<Node>& food : lying_) Hatch(food);
}

void Food::Hatch(const Handle<Node>& food) {
  if (!food || food->IsBeingDestroyed()) return;
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__NEW_DOVE>(*food);
  food->Destroy();
}

}  // namespace featherfield
