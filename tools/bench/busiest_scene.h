#pragma once

#include <span>
#include <string>
#include <utility>

#include "backends/sdl/sdl_renderer.h"
#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace featherfield {

// A panel, popup or screen, and how the player brings it up.
using Open = void (*)(Runtime&);
struct Opening {
  const char* name;
  Open open;
  Open close = nullptr;  // Without one, the back arrow of the panels.
  // What the player opens first, a while before, to reach it: the Games panel before a game.
  Open lead = nullptr;
  bool onSeason2 = false;  // Opened from the season-2 field.
};

// A player past every tutorial with every dove found, season 2 open, the beaver hired and a day of
// burning bought. Nothing is on either field yet.
void PrepareLateGame(SaveStore& store);

// The season-1 field at its busiest, drawn at 540x960 on the software renderer: a late game with
// `dovesOnEachField` doves on both fields, the beaver dancing and burning mode lit.
class BusiestScene {
 public:
  static constexpr int kTopCapacity = 61;

  explicit BusiestScene(int dovesOnEachField = kTopCapacity);

  // Empty when the scene is as it should be, else what is missing.
  const std::string& fault() const { return fault_; }
  int doves();

  Driver& driver() { return driver_; }
  Runtime& game() { return driver_.runtime(); }
  SdlRenderer& renderer();
  // One frame of logic and commit, without drawing.
  void Step() { game().Step(1.0 / Driver::kFramesPerSecond); }
  // Draws the frame, and waits until it is in the pixels.
  void Draw();
  // Plays and draws the first frames, until what is hidden has been got ready as well. Answers the
  // slowest of them, in milliseconds, and how many there were.
  std::pair<double, int> WarmUp();
  // Shows the season-2 field in place of the first. WarmUp then lets it settle.
  void ShowSeason2();
  // Back to the field as it was, from whatever that brought up.
  void Close(const Opening& opening);

 private:
  TempFolder folder_;
  Driver driver_;
  std::string fault_;
};

// Every one that the main scene leads to.
std::span<const Opening> Openings();

}  // namespace featherfield
