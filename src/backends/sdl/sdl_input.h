#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/scene/input.h"

namespace featherfield {

// Turns SDL's events into the game's.
class SdlInput {
 public:
  // SDL measures the mouse in `points`, which on a dense display are larger than `pixels`.
  void SetWindowSize(Vec2 points, Vec2 pixels);

  // Nothing for an event that the game has no use for.
  std::optional<InputEvent> Translate(const SDL_Event& event);

  // Lets go of every pointer that is down, for when their releases will never arrive.
  std::vector<PointerEvent> CancelAll();

 private:
  static constexpr int kMouse = 0;

  PointerEvent Mouse(PointerEvent::Kind kind, int x, int y);
  std::optional<InputEvent> Finger(const SDL_TouchFingerEvent& event);

  Vec2 pixels_;
  Vec2 pixelsPerPoint_{1, 1};
  Vec2 mouse_;
  bool mouseDown_ = false;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, PointerEvent> fingers_;
  int lastFingerNumber_ = kMouse;
};

}  // namespace featherfield
