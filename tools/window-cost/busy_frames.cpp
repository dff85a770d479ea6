// Plays the busy field of tools/window-cost/measure in memory, as the game's window draws it, and
// then draws a number of its frames: run under callgrind (tools/window-cost/count), it tells what a
// frame costs in instructions, the same from one run to the next however loaded the machine is.

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "backends/sdl/sdl_renderer.h"
#include "platform/base/log.h"
#include "playtest/driver.h"

namespace featherfield {
namespace {

void DrawFrames(Driver& driver, int frames) {
  auto& renderer = dynamic_cast<SdlRenderer&>(driver.runtime().services().renderer);
  for (int frame = 0; frame < frames; ++frame) {
    driver.Frame();
    driver.runtime().Draw();
    renderer.Finish();
  }
}

// Not inlined, so that callgrind can count from its start to its end alone.
[[gnu::noinline]] void MeasuredFrames(Driver& driver, int frames) { DrawFrames(driver, frames); }

}  // namespace
}  // namespace featherfield

int main(int argc, char** argv) try {
  using namespace featherfield;
  const bool whole = argc > 1 && std::string(argv[1]) == "--whole";
  if (whole) ++argv, --argc;
  // How long the field plays, every frame drawn, before the seconds that measure lets settle.
  double fieldSeconds = 8;
  if (argc > 2 && std::string(argv[1]) == "--field-seconds") {
    fieldSeconds = std::atof(argv[2]);
    argv += 2, argc -= 2;
  }
  if (argc < 5 || argc > 6) {
    std::cerr << "usage: busy-frames [--whole] [--field-seconds S] DATA WIDTH HEIGHT FRAMES "
                 "[LAST_FRAME.png]\n";
    return 2;
  }
  // --whole draws every frame whole, as a renderer that keeps no pixels does.
  Driver driver({.dataFolder = argv[1],
                 .width = std::atoi(argv[2]),
                 .height = std::atoi(argv[3]),
                 .asInWindow = true,
                 .redrawsOnlyChanges = !whole});
  driver.Start();
  // The logo and the intro, the start button, then the field's first seconds, as measured.
  driver.Wait(12);
  driver.Tap({driver.runtime().services().renderer.WindowSize().x / 2,
              driver.runtime().services().renderer.WindowSize().y * 80 / 100});
  DrawFrames(driver, static_cast<int>(fieldSeconds * Driver::kFramesPerSecond));
  // The panels are got ready a few milliseconds a frame, which under callgrind's slowness would
  // last through the measured frames, though at full speed it is done within the first second.
  driver.runtime().FinishPreparing();
  // The seconds that measure lets go by after a change of focus. Most pictures that the doves take
  // on have been rasterised by then.
  DrawFrames(driver, 3 * Driver::kFramesPerSecond);
  MeasuredFrames(driver, std::atoi(argv[4]));
  if (argc == 6) driver.Shot(argv[5]);
  driver.Quit();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  featherfield::Log(std::string("busy-frames: ") + error.what());
  return EXIT_FAILURE;
}
