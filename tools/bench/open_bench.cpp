// The slowest frame while each panel, popup and screen is first shown, over the busiest field.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "busiest_scene.h"
#include "core/app/data_manager.h"
#include "playtest/screen.h"
#include "support/temp_folder.h"

namespace featherfield {
namespace {

constexpr int kFramesShown = 60;  // A second: every opening tween is over.

// Each frame is its logic and its drawing; the first also the call that opens.
double SlowestFrameMs(BusiestScene& scene, int frames, Open open = nullptr) {
  double slowest = 0;
  for (int frame = 0; frame < frames; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    if (open && frame == 0) open(scene.game());
    scene.Step();
    scene.Draw();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    slowest = std::max(slowest, took.count());
  }
  return slowest;
}

// What leads to it, if anything, is opened a second before and its frames count too.
void FirstOpen(benchmark::State& state, const Opening& opening) {
  for (auto _ : state) {
    BusiestScene scene;
    if (!scene.fault().empty()) return state.SkipWithError(scene.fault().c_str());
    if (opening.onSeason2) scene.ShowSeason2();
    const auto [slowest, frames] = scene.WarmUp();
    state.counters["field_ms"] = slowest;
    state.counters["ready_s"] = static_cast<double>(frames) / Driver::kFramesPerSecond;
    const double led = opening.lead ? SlowestFrameMs(scene, kFramesShown, opening.lead) : 0;
    state.counters["open_ms"] = std::max(led, SlowestFrameMs(scene, kFramesShown, opening.open));
  }
}

bool CanTap(Runtime& game, std::string_view action) {
  return std::ranges::any_of(ButtonsOnScreen(game),
                             [&](const Screen::Spot& button) { return button.name == action; });
}

// From the start of the program through the logo, the intro and the title meadow, then into two
// full fields as they come back from the save.
void Intro(benchmark::State& state) {
  constexpr int kMostFrames = 60 * Driver::kFramesPerSecond;
  for (auto _ : state) {
    const TempFolder folder;
    Driver driver({.dataFolder = folder.Path(), .asInWindow = true});
    PrepareLateGame(driver.store());
    for (const int number : {MAX_DOVE_COUNT - 1, kFirstSeason2Dove}) {
      driver.store().Set(kDovesOnField(number), BusiestScene::kTopCapacity);
    }
    driver.Start();
    auto& renderer = dynamic_cast<SdlRenderer&>(driver.runtime().services().renderer);
    const auto timed = [&](auto&& play) {
      const auto start = std::chrono::steady_clock::now();
      play();
      driver.runtime().Draw();
      renderer.Finish();
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
          .count();
    };

    double title = 0;
    int frames = 0;
    for (; !CanTap(driver.runtime(), "OnStartButtonClick") && frames < kMostFrames; ++frames) {
      title = std::max(title, timed([&] { driver.Frame(); }));
    }
    if (frames == kMostFrames) return state.SkipWithError("the start button never came");
    const std::vector<Screen::Spot> buttons = ButtonsOnScreen(driver.runtime());
    const Screen::Spot start =
        *std::ranges::find(buttons, "OnStartButtonClick", &Screen::Spot::name);
    double field = timed([&] { driver.Press(start.point); });
    field = std::max(field, timed([&] { driver.Release(); }));
    for (int frame = 0; frame < kFramesShown * 3; ++frame) {
      field = std::max(field, timed([&] { driver.Frame(); }));
    }
    if (driver.runtime().SceneIndex() != kMainScene) return state.SkipWithError("no field came");
    state.counters["title_ms"] = title;
    state.counters["field_ms"] = field;
  }
}
BENCHMARK(Intro)->Name("Open/IntroAndField")->Iterations(1)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool kRegistered = [] {
  for (const Opening& opening : Openings()) {
    benchmark::RegisterBenchmark((std::string("Open/") + opening.name).c_str(), FirstOpen, opening)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace featherfield
