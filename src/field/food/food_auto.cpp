/*
 * Throws food at intervals, with a thread that keeps the time and a main thread that does the
 * work. The thread queues commands, Basic_Update runs them, and answers come back through atomics
 * that hold kPending until filled. A round takes the level, fills the gauge, throws once or twice
 * and asks for the level again.
 */
#include "field/food/food_auto.h"

#include <algorithm>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "field/food/food.h"

namespace featherfield {
namespace {

using namespace std::chrono_literals;

constexpr int kTopLevel = static_cast<int>(arrFoodAuto.size()) - 1;
constexpr float kShortestInterval = 1;  // The reductions can add up to more than a whole interval.
constexpr auto kTick = 1000ms;
constexpr auto kPoll = 100ms;

}  // namespace

void FoodAuto::Basic_Start() {
  Queue(ELEMENT_TYPE::GET_PRICE);
  thread0.Start(runtime().services().clock,
                [this](Worker::Thread& self) { Basic_FoodAutoThread(self); });
}

void FoodAuto::Basic_Update() {
  // Until then the abilities that shorten the first interval may still be missing.
  if (PF().Basic_updatePhase != UPDATE_PHASE::UPDATE) return;
  // Copied before the commands run, so that secondsOff_ is current when the thread sees its first
  // level.
  isGameScene_ = data().isGameScene.load();
  isOn_ = PF().isFoodAutoOnOff;
  secondsOff_ = PF().foodAutoMinus;
  doublePercent_ = PF().autoFoodDoublePercent;
  Basic_threadElements.RunAll();
}

void FoodAuto::Queue(ELEMENT_TYPE type, float value) {
  Basic_threadElements.Push([this, type, value] { Doing(type, value); });
}

void FoodAuto::Doing(ELEMENT_TYPE type, float value) {
  switch (type) {
    case ELEMENT_TYPE::GET_PRICE:
      // The clamp keeps the level inside arrFoodAuto and clear of kPending: a saved -1 becomes 0,
      // and 20 becomes 16.
      Basic_price = std::clamp(store().Get(kFeederLevel), 0, kTopLevel);
      break;
    case ELEMENT_TYPE::FILL_AMOUNT: foodAutoFilled->fillAmount = value; break;
    case ELEMENT_TYPE::DOUBLE_PERCENTAGE: Basic_doublePercentage = random().Int(0, 101); break;
    case ELEMENT_TYPE::FOOD_THROW:
      PF().FD->FoodThrow();
      onThrow();
      break;
  }
}

void FoodAuto::Basic_FoodAutoThread(Worker::Thread& self) {
  while (Sleep(self, kPoll)) {
    if (Basic_price == kPending) continue;
    if (!Fill(self) || !Throw(self)) return;
    // Cleared before asking, or a quick answer could be overwritten and the thread would wait for
    // ever.
    Basic_price = kPending;
    Basic_doublePercentage = kPending;
    Queue(ELEMENT_TYPE::GET_PRICE);
  }
}

bool FoodAuto::Fill(Worker::Thread& self) {
  const float interval = std::max(kShortestInterval, arrFoodAuto.at(Basic_price) - secondsOff_);
  for (float filled = 0; filled <= interval;) {
    if (!Sleep(self, kTick)) return false;
    // While the switch is off the count stands still, and later goes on from there.
    if (isOn_) Queue(ELEMENT_TYPE::FILL_AMOUNT, ++filled / interval);
  }
  return true;
}

bool FoodAuto::Throw(Worker::Thread& self) {
  Queue(ELEMENT_TYPE::FILL_AMOUNT, 0);
  Queue(ELEMENT_TYPE::FOOD_THROW);
  Queue(ELEMENT_TYPE::DOUBLE_PERCENTAGE);
  while (Basic_doublePercentage == kPending) {
    if (!Sleep(self, kPoll)) return false;
  }
  // At 10 percent, the draws 0 to 9 throw again.
  if (Basic_doublePercentage < doublePercent_) Queue(ELEMENT_TYPE::FOOD_THROW);
  return true;
}

bool FoodAuto::Sleep(Worker::Thread& self, std::chrono::milliseconds duration) const {
  return self.Sleep(duration) && isGameScene_;
}

}  // namespace featherfield
