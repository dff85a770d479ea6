// The busiest frame of the game, drawn, beside the same quads sent straight to SDL.

#include <benchmark/benchmark.h>

#include "busiest_scene.h"

namespace featherfield {
namespace {

// The floor: the calls that the game's renderer made for a frame of the scene, made again without
// the scene, the widgets, the text or the renderer's own work. The scene moves on a frame now and
// then, out of the timing, so that the frames are those that Frame/Busiest draws.
void BareQuads(benchmark::State& state) {
  constexpr int kReplaysOfEachFrame = 4;
  BusiestScene scene;
  if (!scene.fault().empty()) return state.SkipWithError(scene.fault().c_str());
  scene.WarmUp();
  std::size_t calls = 0;
  std::size_t frames = 0;
  int replays = 0;
  for (auto _ : state) {
    if (replays++ % kReplaysOfEachFrame == 0) {
      state.PauseTiming();
      scene.Step();
      scene.renderer().StartRecording();
      scene.Draw();
      calls += scene.renderer().StopRecording();
      ++frames;
      state.ResumeTiming();
    }
    scene.renderer().ReplayRecording();
    scene.renderer().Finish();
  }
  state.counters["draws"] = frames ? static_cast<double>(calls) / frames : 0;
}
BENCHMARK(BareQuads)->Name("Frame/BareQuads")->UseRealTime()->Unit(benchmark::kMillisecond);

// What the game does for each frame of that scene: its logic and commit, then drawing it.
void Busiest(benchmark::State& state) {
  BusiestScene scene;
  if (!scene.fault().empty()) return state.SkipWithError(scene.fault().c_str());
  scene.WarmUp();
  for (auto _ : state) {
    scene.Step();
    scene.Draw();
  }
  state.counters["doves"] = scene.doves();
}
BENCHMARK(Busiest)->Name("Frame/Busiest")->UseRealTime()->Unit(benchmark::kMillisecond);

// Logic and commit alone, at several counts of doves on each field.
void Step(benchmark::State& state) {
  BusiestScene scene(static_cast<int>(state.range(0)));
  if (!scene.fault().empty()) return state.SkipWithError(scene.fault().c_str());
  for (auto _ : state) scene.Step();
  state.SetComplexityN(scene.doves());
  state.counters["doves"] = scene.doves();
}
BENCHMARK(Step)
    ->Name("Step/Busiest")
    ->Arg(8)
    ->Arg(16)
    ->Arg(32)
    ->Arg(BusiestScene::kTopCapacity)
    ->Complexity(benchmark::oN)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace featherfield
