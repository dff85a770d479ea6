/*
 * Translates SDL events into pointer, wheel, key and text events, with positions in pixels.
 * SetWindowSize supplies the scales that mouse and finger positions are multiplied by, so it has
 * to be called before Translate and again after a resize. Pressed pointers are remembered in
 * mouseDown_ and fingers_ until their release or CancelAll.
 */
#include "backends/sdl/sdl_input.h"

namespace featherfield {
namespace {

using Kind = PointerEvent::Kind;

std::optional<InputEvent> KeyOf(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  // Tested before the repeat check, so that holding Backspace keeps sending it.
  if (key == SDLK_BACKSPACE) return Key::kBackspace;
  // Holding Escape must not close one panel after another.
  if (event.repeat) return std::nullopt;
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return Key::kBack;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return Key::kEnter;
  return std::nullopt;
}

}  // namespace

void SdlInput::SetWindowSize(Vec2 points, Vec2 pixels) {
  pixels_ = pixels;
  // A window 800 points and 1600 pixels wide gives 2, so a mouse at 100 lands on pixel 200. The
  // floor of 1 avoids dividing by zero.
  pixelsPerPoint_ = {pixels.x / std::max(points.x, 1.f), pixels.y / std::max(points.y, 1.f)};
}

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      mouseDown_ = event.type == SDL_MOUSEBUTTONDOWN;
      return Mouse(mouseDown_ ? Kind::kPress : Kind::kRelease, event.button.x, event.button.y);
    case SDL_MOUSEMOTION: return Mouse(Kind::kMove, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL: return WheelEvent{mouse_, -event.wheel.preciseY};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return Finger(event.tfinger);
    case SDL_KEYDOWN: return KeyOf(event.key);
    case SDL_TEXTINPUT: return TypedText{event.text.text};
    default: return std::nullopt;
  }
}

std::vector<PointerEvent> SdlInput::CancelAll() {
  std::vector<PointerEvent> cancels;
  if (std::exchange(mouseDown_, false)) cancels.push_back({Kind::kCancel, mouse_, kMouse});
  for (const auto& [id, finger] : std::exchange(fingers_, {})) {
    cancels.push_back({Kind::kCancel, finger.position, finger.pointer});
  }
  return cancels;
}

PointerEvent SdlInput::Mouse(Kind kind, int x, int y) {
  mouse_ = {static_cast<float>(x) * pixelsPerPoint_.x, static_cast<float>(y) * pixelsPerPoint_.y};
  return {kind, mouse_, kMouse};
}

std::optional<InputEvent> SdlInput::Finger(const SDL_TouchFingerEvent& event) {
  const std::pair id(event.touchId, event.fingerId);
  if (event.type == SDL_FINGERDOWN && !fingers_.contains(id)) {
    // Numbers count up from 1, as 0 is the mouse, and a finger keeps its number until it lifts or
    // is cancelled.
    fingers_[id].pointer = ++lastFingerNumber_;
  }
  const auto found = fingers_.find(id);
  // A motion or release of a finger that CancelAll has already let go is dropped here.
  if (found == fingers_.end()) return std::nullopt;

  PointerEvent& finger = found->second;
  finger.position = {event.x * pixels_.x, event.y * pixels_.y};
  finger.kind = event.type == SDL_FINGERDOWN ? Kind::kPress
                : event.type == SDL_FINGERUP ? Kind::kRelease
                                             : Kind::kMove;
  // Copied first, because erasing the entry leaves the reference dangling.
  const PointerEvent translated = finger;
  if (event.type == SDL_FINGERUP) fingers_.erase(found);
  return translated;
}

}  // namespace featherfield
