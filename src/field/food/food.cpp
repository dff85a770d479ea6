#include "field/food/food.h"

#include <algorithm>
#include <cmath>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "field/doves/dove_move.h"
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
  if (ShownSeason() == SEASON::_1)
    PF().WarnOfFullField(SEASON::_1, "n아이템-둘기 최대치 증가를 구매해보세요.");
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
  const int topFoodLevel = RM().FoodLevels().back().effect;
  Node& food = foodPrefab(FoodLook(store(), topFoodLevel));
  food.SetWorldPosition(world);
  // Its dove is counted and placed in the save now, in the commit that takes the food from the
  // stock: a game ended before the hatch finds the dove on the field.
  const int doveNumber = DrawHatchedLevel(store(), topFoodLevel, PF(), random());
  lying_.push_back({food, doveNumber});
  PF().CountPlus(kDovesOnField(doveNumber), 1);
  PF().DM->positions->DovePosSave();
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
  for (const Thrown& thrown : std::vector(lying_)) Hatch(thrown.food);
}

void Food::Hatch(const Handle<Node>& food) {
  const auto thrown =
      std::ranges::find_if(lying_, [&](const Thrown& other) { return other.food == food; });
  if (thrown == lying_.end()) return;  // Hatched already, by a pause or on the way out.
  const int doveNumber = thrown->doveNumber;
  // Off the list first: the dove takes its place there, and the places are stored as it comes.
  lying_.erase(thrown);
  if (!food || food->IsBeingDestroyed()) return;
  bus().Basic_GetEvent<DOVE_MANAGER___BASIC__NEW_DOVE>(*food, doveNumber);
  food->Destroy();
}

}  // namespace featherfield
