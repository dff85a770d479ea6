#include "busiest_scene.h"

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/season2_item_data.h"
#include "field/burning/burning.h"
#include "field/creatures/creature_table.h"

namespace featherfield {
namespace {

constexpr int kPastEveryTutorial = 31;
constexpr int kAboveTheTopLevel = 1000;
constexpr int kLongAgo = 100'000;  // Seconds counted: more than any cool-down.
constexpr int kAllDay = 100'000;   // Seconds of burning, and of dancing.


}  // namespace

void PrepareLateGame(SaveStore& store) {
  store.Set(kTutorialStep, kPastEveryTutorial);
  store.Set(kFirstConnect, -1);
  store.Set(kFirstFoodDue, false);
  store.Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false);
  store.Set(kSeason2Open, true);
  store.Set(kMutantFound(1), true);
  store.Set(kPeckSeconds, 1);
  store.Set(LevelKey(SEASON2_ITEMS::DOVETIME), kAboveTheTopLevel);
  for (int number = 1; number <= MAX_DOVE_COUNT + BusiestScene::kTopCapacity; ++number) {
    store.Set(kDoveFound(number), true);
    store.Set(kHighestDove, number);
  }
  store.Set(kBeaverLevel, 1);
  store.Set(kBeaverSeconds, kLongAgo);
  store.Set(kBurningSeconds, kAllDay);
}

BusiestScene::BusiestScene(int dovesOnEachField) : driver_({.dataFolder = folder_.Path()}) {
  PrepareLateGame(driver_.store());
  driver_.Start();
  driver_.Frame();
  DataManager& data = *game().Instance<DataManager>();
  data.LoadScene(kMainScene);
  driver_.Wait(1);
  Prefs& hub = *game().Instance<Prefs>();
  hub.beaverTimePlus = kAllDay;  // Read when the dance begins, after the banner.
  // Burning hatches food up to the capacity, so this keeps the count of season-1 doves.
  hub.maxCountPlus += dovesOnEachField - hub.Capacity(SEASON::_1);

  // A frame apart, so that they peck out of step and nearly every frame has a commit.
  const ScriptBridge& bus = game().Shared<ScriptBridge>();
  for (int i = 0; i < dovesOnEachField; ++i) {
    for (const int number : {1 + i % (MAX_DOVE_COUNT - 1), kFirstSeason2Dove + i}) {
      const Vec2 field =
          bus.Basic_GetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(SeasonOf(number)).value();
      bus.Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(number, field + data.RandomFieldPoint());
      driver_.Frame();
    }
  }
  bus.Basic_GetEvent<FIELD_MANAGER___BASIC__ACTIVE_FIELD>(SEASON::_1);
  driver_.Wait(3);

  if (!hub.beaverHamster) fault_ += "the beaver is not dancing; ";
  if (!hub.isBurning) fault_ += "burning mode is off; ";
  // Burning merges pairs as they meet and hatches food to fill the gaps, so season 1 runs a little
  // short of the capacity now and then.
  constexpr int kMostMissing = 5;
  if (hub.doveCount + kMostMissing < dovesOnEachField ||
      hub.Season2Dove_doveCount < dovesOnEachField) {
    fault_ += "doves are missing; ";
  }
}

int BusiestScene::doves() {
  return static_cast<int>(game().Instance<Prefs>()->doveList.size());
}

SdlRenderer& BusiestScene::renderer() {
  return dynamic_cast<SdlRenderer&>(game().services().renderer);
}

void BusiestScene::Draw() {
  game().Draw();
  renderer().Finish();
}

}  // namespace featherfield
