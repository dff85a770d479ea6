#include "backends/sdl/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "backends/sdl/sdl_audio.h"
#include "backends/sdl/sdl_input.h"
#include "backends/sdl/sdl_support.h"
#include "backends/sdl/sdl_window.h"
#include "platform/scene/runtime.h"
#include "platform/services/renderer.h"

namespace featherfield {
namespace {

using SteadyClock = std::chrono::steady_clock;

// After a stall the game goes on from where it was, instead of leaping ahead in one frame.
constexpr double kLongestFrameSeconds = 1.0 / 3;
constexpr int kFrameRateInBackground = 10;
// A window left beside others without the focus is rarely watched closely, and an idle game is left
// so for hours. Its rules run on game time, so it earns as much.
constexpr int kFrameRateWithoutFocus = 6;

class FrameLoop {
 public:
  FrameLoop(Runtime& runtime, SdlWindow& window, SdlAudio& audio)
      : runtime_(runtime),
        target_(window.target()),
        audio_(audio),
        rendererDescription_(window.RendererDescription()) {}

  void Run() {
    SteadyClock::time_point previous = SteadyClock::now();
    SteadyClock::time_point due = previous;
    for (HandleEvents(); !runtime_.QuitRequested(); HandleEvents()) {
      const SteadyClock::time_point now = SteadyClock::now();
      if (!inBackground_) PlayFrame(std::chrono::duration<double>(now - previous).count());
      previous = now;

      // Counting from the last deadline keeps the rate; a late frame is not made up for.
      const int rate = inBackground_ ? kFrameRateInBackground
                       : hasFocus_   ? runtime_.targetFrameRate
                                     : std::min(kFrameRateWithoutFocus, runtime_.targetFrameRate);
      const auto period = SteadyClock::duration(std::chrono::seconds(1)) / std::max(rate, 1);
      due = std::max(due + period, SteadyClock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void PlayFrame(double seconds) {
    runtime_.Step(std::min(seconds, kLongestFrameSeconds));
    if (SDL_GetWindowFlags(target_.window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))
      return;
    runtime_.Draw();
    Present(target_);
    // Once the game has shown that it can start: a start that fails says only why.
    if (!rendererDescription_.empty()) Log(std::exchange(rendererDescription_, {}));
  }

  void HandleEvents() {
    SDL_PumpEvents();
    PixelSize points;
    SDL_GetWindowSize(target_.window.get(), &points.width, &points.height);
    input_.SetWindowSize({static_cast<float>(points.width), static_cast<float>(points.height)},
                         runtime_.services().renderer.WindowSize());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  }

  void Handle(const SDL_Event& event) {
    switch (event.type) {
      // A signal, or the system ending the app.
      case SDL_QUIT:
      case SDL_APP_TERMINATING: runtime_.RequestQuit(); break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetInBackground(true);
        Pause();
        break;
      case SDL_APP_DIDENTERFOREGROUND: SetInBackground(false); break;
      case SDL_WINDOWEVENT:
        // The player, who may be asked first.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) runtime_.AskToQuit();
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Pause();
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) hasFocus_ = false;
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) hasFocus_ = true;
        // What was drawn in the window may be gone.
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SHOWN ||
            event.window.event == SDL_WINDOWEVENT_RESTORED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          target_.mayHaveLostPixels = true;
        }
        break;
      default:
        if (auto input = input_.Translate(event)) runtime_.Send(std::move(*input));
    }
  }

  void SetInBackground(bool inBackground) {
    inBackground_ = inBackground;
    audio_.SetSuspended(inBackground);
  }

  void Pause() {
    for (const PointerEvent& cancel : input_.CancelAll()) runtime_.Send(cancel);
    runtime_.Pause();
  }

  Runtime& runtime_;
  RenderTarget& target_;
  SdlAudio& audio_;
  SdlInput input_;
  bool inBackground_ = false;
  bool hasFocus_ = true;
  std::string rendererDescription_;  // Until it has been logged.
};

}  // namespace

bool RunFrameLoop(Runtime& runtime, SdlWindow& window, SdlAudio& audio) {
  FrameLoop(runtime, window, audio).Run();
  return runtime.Quit();
}

}  // namespace featherfield
