// A frame of the real game at its busiest, without the drawing: its logic and its commit.

#include <benchmark/benchmark.h>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/season2_item_data.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

constexpr int kDovesOnEachField = 61;

void PrepareLateGame(SaveStore& store) {
  constexpr int kPastEveryTutorial = 31;
  constexpr int kAboveTheTopLevel = 1000;
  store.Set(kTutorialStep, kPastEveryTutorial);
  store.Set(kSeason2Open, true);
  store.Set(kMutantFound(1), true);
  store.Set(kPeckSeconds, 1);
  store.Set(LevelKey(SEASON2_ITEMS::DOVETIME), kAboveTheTopLevel);
  for (int number = 1; number <= MAX_DOVE_COUNT + kDovesOnEachField; ++number) {
    store.Set(kDoveFound(number), true);
    store.Set(kHighestDove, number);
  }
}

// The doves arrive a frame apart and so peck out of step: nearly every frame has a commit.
void FullFields(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.Path()});
  PrepareLateGame(driver.store());
  driver.Start();
  driver.Frame();
  Runtime& game = driver.runtime();
  game.Instance<DataManager>()->LoadScene(kMainScene);
  driver.Wait(1);

  const ScriptBridge& bus = game.Shared<ScriptBridge>();
  for (int i = 0; i < kDovesOnEachField; ++i) {
    for (const int number : {1 + i % (MAX_DOVE_COUNT - 1), kFirstSeason2Dove + i}) {
      const Vec2 field =
          bus.Basic_GetEvent<FIELD_MANAGER___BASIC__GET_FIELD_POSITION>(SeasonOf(number)).value();
      bus.Basic_GetEvent<DOVE_MANAGER___BASIC__BUY_DOVE>(
          number, field + game.Instance<DataManager>()->RandomFieldPoint());
      driver.Frame();
    }
  }

  for (auto _ : state) game.Step(1.0 / Driver::kFramesPerSecond);
  state.counters["doves"] = static_cast<double>(game.Instance<Prefs>()->doveList.size());
}
BENCHMARK(FullFields)->Name("Step/FullFields")->UseRealTime()->Unit(benchmark::kMicrosecond);

// Coming back from a mini game to two full fields, up to the frame in which the doves are back.
void LoadMainScene(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.Path()});
  PrepareLateGame(driver.store());
  for (const int number : {MAX_DOVE_COUNT - 1, kFirstSeason2Dove}) {
    driver.store().Set(kDovesOnField(number), kDovesOnEachField);
  }
  driver.Start();
  driver.Frame();
  Runtime& game = driver.runtime();
  for (auto _ : state) {
    state.PauseTiming();
    game.Instance<DataManager>()->LoadScene(kMergeGameScene);
    driver.Frame();
    state.ResumeTiming();
    game.Instance<DataManager>()->LoadScene(kMainScene);
    do {
      driver.Frame();
    } while (game.Instance<Prefs>()->Basic_updatePhase != UPDATE_PHASE::UPDATE);
  }
  state.counters["doves"] = static_cast<double>(game.Instance<Prefs>()->doveList.size());
}
BENCHMARK(LoadMainScene)->Name("Load/MainScene")->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace featherfield
