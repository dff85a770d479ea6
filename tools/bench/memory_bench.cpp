// What stays resident once every screen has been visited, and whether it grows over ten hours of
// game time. Each is measured in a process of its own: the other benchmarks' memory would otherwise
// be in the figures.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "busiest_scene.h"
#include "memory_run.h"
#include "progression/book/mutant_dove.h"
#include "shell/panels.h"

namespace featherfield {
namespace {

// Memory() spells this word out in its sscanf pattern, so the two must change together.
constexpr std::string_view kLinePrefix = "resident";

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this in kB. stod skips the padding and stops at the unit, so "VmRSS:
    // 204800 kB" answers 200.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return -1;
}

double HeapMb() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the arenas and counted only in hblkhd, so both fields are
  // needed.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

void Report(const std::string& when) {
  std::printf("%s %s_rss_mb %.2f\n%s %s_heap_mb %.3f\n", kLinePrefix.data(), when.c_str(),
              ResidentMb(), kLinePrefix.data(), when.c_str(), HeapMb());
  // Standard output is a pipe here and so fully buffered; the flush gets these lines to the parent
  // even if the run dies later.
  std::fflush(stdout);
}

void ScrollTheBook(BusiestScene& scene) {
  constexpr float kBriskFlick = 0.5f;  // 80 canvas pixels in each frame.
  // 260 frames of 80 pixels travel 20800 canvas pixels on each page.
  constexpr int kEndToEnd = 260;
  constexpr int kDoves = 0, kMutants = 1, kScenery = 3;
  scene.game().Instance<Panels>()->DogamActivePanel();
  for (const int page : {kDoves, kMutants, kScenery}) {
    scene.game().Instance<MutantDove>()->PanelChange(page);
    for (int frame = 0; frame < kEndToEnd; ++frame) {
      scene.driver().Wheel({270, 600}, kBriskFlick);
      scene.Draw();
    }
  }
  scene.game().Instance<Panels>()->Panel_BackArrowBtn();
}

void Memory(benchmark::State& state) {
  for (auto _ : state) {
    // The link is resolved here because popen runs the command through a shell, where
    // /proc/self/exe would name the shell.
    const std::string command =
        std::filesystem::read_symlink("/proc/self/exe").string() + ' ' + kMemoryRunArgument.data();
    FILE* const run = popen(command.c_str(), "r");
    if (!run) return state.SkipWithError("cannot start the memory run");
    char line[256];
    while (std::fgets(line, sizeof line, run)) {
      char name[64];
      double value = 0;
      // Lines of any other form are passed over. The width 63 leaves room for the terminator:
      // "resident hour1_rss_mb 210.50" sets the counter hour1_rss_mb to 210.5.
      if (std::sscanf(line, "resident %63s %lf", name, &value) == 2) state.counters[name] = value;
    }
    if (pclose(run) != 0) return state.SkipWithError("the memory run failed");
    // These names are put together in MemoryRun() and Report(). A name that never arrived would
    // count as 0 here, since looking up a counter creates it.
    state.counters["growth_rss_mb"] =
        state.counters["hour10_rss_mb"] - state.counters["hour1_rss_mb"];
    state.counters["growth_heap_mb"] =
        state.counters["hour10_heap_mb"] - state.counters["hour1_heap_mb"];
  }
}
BENCHMARK(Memory)->Name("Memory/VisitsThenTenHours")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int MemoryRun() {
  constexpr int kFramesShown = 60;
  constexpr int kHours = 10;
  BusiestScene scene;
  if (!scene.fault().empty()) {
    std::fprintf(stderr, "The busiest scene is not ready: %s\n", scene.fault().c_str());
    return 1;
  }
  scene.WarmUp();
  Report("field");
  for (const Opening& opening : Openings()) {
    opening.open(scene.game());
    for (int frame = 0; frame < kFramesShown; ++frame) {
      scene.Step();
      scene.Draw();
    }
    scene.Close(opening);
    scene.Draw();
  }
  ScrollTheBook(scene);
  Report("visited");

  // Drawn once a minute: the caches see the field, and the hours pass quickly.
  for (int hour = 1; hour <= kHours; ++hour) {
    for (int minute = 0; minute < 60; ++minute) {
      scene.driver().Wait(60);
      scene.Draw();
    }
    // Memory() subtracts hour1 from hour10 by name, so another kHours needs other names there.
    if (hour == 1 || hour == kHours) Report("hour" + std::to_string(hour));
  }
  return 0;
}

}  // namespace featherfield
