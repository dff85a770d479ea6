/*
 * Runs burning mode from a count of seconds in the save. A purchase adds to that count, and a
 * routine takes one off each second and decides whether the mode is lit. Refresh combines this
 * with whether a field is shown and publishes the result as isBurning, which the throwing and
 * merging routines check before they act.
 */
#include "field/burning/burning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/numbers/saturating.h"
#include "field/doves/pair_merger.h"
#include "field/food/food.h"

namespace featherfield {
namespace {

constexpr int kFreeTutorialStep = 4;
constexpr float kThrowSeconds = 0.05f;
constexpr float kPassSeconds = 0.3f;

}  // namespace

void Burning::StartBurning() {
  // None of these routines ever ends, so a second call would double the countdown, the throwing
  // and the merging.
  StartRoutine(BurningCreateCor());
  StartRoutine(BurningMergeDoveCor());
  StartRoutine(CountDownEverySecond());
}

void Burning::Update() {
  if (hold_.Tick(DeltaTime(), runtime().input()) && RepeatsWhileHeld()) Burning_Doing();
  // The tutorial may reach its free go, or leave it, while the popup stays open.
  if (IsFreeGoDue() != shownFree_ || RepeatsWhileHeld() != shownRepeating_) {
    Burning_PriceText(!IsFreeGoDue());
  }
  Refresh();
}

int Burning::Price() const {
  // The background sets take whole percents off.
  const long percent = std::lround(PF().Burning_pricePer * 100);
  return std::max(SaturatingInt(PercentOf(burningDiaPrice, percent)), 0);
}

int Burning::SecondsPerPurchase() const { return kSecondsPerPurchase + PF().Burning_plusTime; }

void Burning::Burning_PriceText(bool isPrint) {
  // Update compares against these two, so the texts are rewritten when the tutorial changes them
  // and not on every frame.
  shownFree_ = !isPrint;
  shownRepeating_ = RepeatsWhileHeld();
  Burning_priceText->SetText(std::to_string(isPrint ? Price() : 0));
  gainText->SetText("+" + std::to_string(SecondsPerPurchase()) + Localize("초"));
  holdHint->SetActive(RepeatsWhileHeld());
}

void Burning::Burning_OnButtonUp() {
  hold_.Release();
  Burning_Doing();
}

bool Burning::IsFreeGoDue() const {
  // The seconds that the free go adds make this false, so the next purchase is paid for. If they
  // run out within the same step, a go is free again.
  return data().tutorial == kFreeTutorialStep && store().Get(kBurningSeconds) <= 0;
}

bool Burning::RepeatsWhileHeld() const { return data().tutorial != kFreeTutorialStep; }

void Burning::Burning_Doing() {
  PF().SM->BTN();
  if (!IsFreeGoDue()) {
    // Leaves before anything is changed: a purchase that fails takes no diamonds and adds no
    // seconds.
    if (store().Get(kDiamonds) < Price()) return PF().Warning_TextFail(Burning_priceText);
    PF().CountSub(kDiamonds, Price());
    PF().CountPlus(kBurningPurchases, 1);
  }
  Burning_PriceText(true);  // After the free go too: the next one costs.
  // A negative saved count is taken as 0. With 12 seconds left and no bonus, the purchase gives
  // 42.
  const int left = std::max(store().Get(kBurningSeconds), 0);
  store().Set(kBurningSeconds, SaturatingAdd(left, SecondsPerPurchase()));
  SetLit(true);
}

void Burning::CountDown() {
  // Returns before SetLit, so a pause keeps both the seconds and the lit state as they were.
  if (IsSuspended() || (FBP && FBP->activeInHierarchy())) return;
  const int left = store().Get(kBurningSeconds);
  if (left > 0) store().Set(kBurningSeconds, left - 1);
  // Uses the count from before the subtraction: at 1 the labels show 0 for a last second, and the
  // next call switches the mode off. This is also what lights the mode again when the save still
  // holds seconds at the start.
  SetLit(left > 0);
}

void Burning::SetLit(bool lit) {
  lit_ = lit;
  const std::string text = lit ? std::to_string(store().Get(kBurningSeconds)) + Localize("초") : "";
  for (const Handle<Text>& label : burningTimeText) label->SetText(text);
  Refresh();
}

void Burning::Refresh() {
  // Called every frame too, because the shown field can change between two ticks of the countdown.
  PF().isBurning = lit_ && !IsSuspended();
  flames->SetActive(PF().isBurning);
}

Routine Burning::CountDownEverySecond() {
  while (true) {
    co_await Seconds(1);
    CountDown();
  }
}

Routine Burning::BurningCreateCor() {
  while (true) {
    co_await Seconds(kThrowSeconds);
    if (PF().isBurning && PF().HasRoom(SEASON::_1)) PF().FD->FoodThrow();
  }
}

Routine Burning::BurningMergeDoveCor() {
  while (true) {
    co_await Seconds(kPassSeconds);
    if (PF().isBurning) {
      // This can find no pair to merge, and the quest then counts nothing.
      BurningDoveList(kPassSeconds);
      continue;
    }
    while (!PF().isBurning) co_await NextFrame();
    // The wait at the top of the loop follows, so the first merge is tried about 0.6 seconds after
    // burning begins.
    co_await Seconds(kPassSeconds);  // Time for the first food to hatch.
  }
}

void Burning::BurningDoveList(float deleteTime) {
  if (Instance<PairMerger>()->MergeLowestPair(deleteTime)) {
    data().repeatQuest->UpdateRepeatQuestValue(RepeatQuestType::CombineDove, 1);
  }
}

void BurningPopup::OnEnable() {
  Burning& burning = *Instance<Burning>();
  burning.Burning_PriceText(!burning.IsFreeGoDue());
}

}  // namespace featherfield
