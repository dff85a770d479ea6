// The slowest drawn frame while a part of a complete book is first opened and scrolled through.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "core/app/data_manager.h"
#include "core/hub/prefs.h"
#include "core/tables/resources_manager.h"
#include "playtest/driver.h"
#include "progression/backgrounds/collect_background_manager.h"
#include "progression/book/mutant_dove.h"
#include "shell/panels.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

// Answers the worst frame and not the mean, which would hide a single stall: 59 frames of 5 ms and
// one of 40 ms give 40, where the mean is under 6. Zero wheelSteps leaves the page where it is.
double SlowestFrameMs(Driver& driver, int frames, float wheelSteps) {
  double slowest = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    driver.Wheel({270, 600}, wheelSteps);
    driver.runtime().Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  return slowest;
}

void EnterWithEverythingFound(Driver& driver) {
  constexpr int kPastEveryTutorial = 31;
  driver.store().Set(kTutorialStep, kPastEveryTutorial);
  // These two are stored before Start, so that the game finds them when it first reads its save.
  driver.store().Write("ATTENDANCE_CHECK__IS_AUTO_CHECK", false);
  driver.Start();
  driver.Frame();
  DataManager& data = *driver.runtime().Instance<DataManager>();
  // The last dove number comes from the running game's tables, so this waits until after Start. It
  // still comes before the main scene is loaded.
  for (int number = 1; number <= data.RM->LastDoveNumber(); ++number) {
    driver.store().Set(kDoveFound(number), true);
    driver.store().Set(kMutantFound(number), true);
  }
  data.LoadScene(kMainScene);
  // The answer is dropped on purpose: these frames keep the cost of loading the scene out of the
  // measured ones.
  SlowestFrameMs(driver, 60, 0);
}

void Browse(benchmark::State& state, void (*open)(Runtime&), void (*behind)(Runtime&) = nullptr) {
  constexpr float kBriskFlick = 0.5f;  // 80 canvas pixels in each frame.
  for (auto _ : state) {
    const TempFolder folder;
    // A new folder and game for each run make the opening a first one, with no pictures kept from
    // before. The folder is declared first, so it outlives the driver that uses it.
    Driver driver({.dataFolder = folder.Path(), .asInWindow = true});
    EnterWithEverythingFound(driver);
    if (behind) {
      behind(driver.runtime());
      SlowestFrameMs(driver, 30, 0);
    }
    open(driver.runtime());
    state.counters["open_ms"] = SlowestFrameMs(driver, 60, 0);
    // 260 frames at 80 pixels come to 20,800 canvas pixels of scrolling.
    state.counters["scroll_ms"] = SlowestFrameMs(driver, 260, kBriskFlick);
  }
}

// The tab is a template argument because Browse takes plain function pointers, which cannot carry
// a value.
template <int kTab>
void Page(Runtime& game) {
  game.Instance<Panels>()->DogamActivePanel();
  game.Instance<MutantDove>()->PanelChange(kTab);
}
void Summary(Runtime& game) { game.Instance<Panels>()->MutantSummaryAcativePanel(); }
void Collection(Runtime& game) { game.Instance<CollectBackGroundManager>()->OpenCollection(); }
void NewDove(Runtime& game) { game.Instance<Prefs>()->book->DogamSet(MAX_DOVE_COUNT); }

BENCHMARK_CAPTURE(Browse, Doves, Page<0>)->Iterations(1);
BENCHMARK_CAPTURE(Browse, Mutants, Page<1>)->Iterations(1);
BENCHMARK_CAPTURE(Browse, Scenery, Page<3>)->Iterations(1);
// The last argument is what gets opened behind, before the measuring starts.
BENCHMARK_CAPTURE(Browse, Summary, Summary, Page<1>)->Iterations(1);
BENCHMARK_CAPTURE(Browse, Collection, Collection, Page<3>)->Iterations(1);
BENCHMARK_CAPTURE(Browse, NewDove, NewDove)->Iterations(1);

}  // namespace
}  // namespace featherfield
