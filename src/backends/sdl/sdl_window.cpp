#include "backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>

#include "backends/sdl/sdl_support.h"
#include "backends/sdl/svg_picture.h"

namespace featherfield {
namespace {

constexpr PixelSize kSmallestWindow{180, 320};
constexpr PixelSize kIconSize{128, 128};
constexpr int kTallestWindow = 1920;
// Leaves room for a title bar, and for panels that the display does not report.
constexpr int kPercentOfDisplay = 90;

// Without one, OpenGL is emulated: slower than SDL's own drawing, and far larger in memory.
bool HasGraphicsCard() {
  std::error_code error;
  return std::ranges::any_of(
      std::initializer_list<const char*>{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
      [&](const char* device) { return std::filesystem::exists(device, error); });
}

PixelSize FitDisplay() {
  SDL_Rect display{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &display);
  const int room = std::min(display.h * kPercentOfDisplay / 100, display.w * 16 / 9);
  const int sixteenth = std::clamp(room, kSmallestWindow.height, kTallestWindow) / 16;
  return {9 * sixteenth, 16 * sixteenth};
}

SdlPtr<SDL_Renderer> NewRenderer(SDL_Window* window) {
  // Wayland shows even a software frame through OpenGL.
  const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  if (isX11 && !HasGraphicsCard()) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else if (SDL_Renderer* const accelerated = SDL_CreateRenderer(
                 window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    return SdlPtr<SDL_Renderer>(accelerated);
  }
  return Own(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE), "Cannot draw in the window");
}

}  // namespace

SdlWindow::VideoSystem::VideoSystem() {
  // Naming the drivers keeps SDL from settling for one that shows nothing. Wayland goes first
  // because only there is a window on a scaled display given all of its pixels.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  // A finger and the mouse are each reported once, as what they are.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // An idle game runs for hours beside other windows.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // From here on SDL turns SIGTERM and SIGINT into a quit event.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    ThrowSdlError("There is no display to open a window on");
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const char* title, const std::filesystem::path& iconFile)
    : target_(std::make_unique<RenderTarget>()) {
  const PixelSize size = FitDisplay();
  // Hidden until it has a renderer, which may have to make the window anew.
  target_->window =
      Own(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                           size.height,
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
          "Cannot open a window");
  SDL_Window* const window = target_->window.get();
  target_->renderer = NewRenderer(window);
  SDL_SetWindowMinimumSize(window, kSmallestWindow.width, kSmallestWindow.height);
  SDL_SetWindowIcon(window, SvgPicture(iconFile).Rasterise(kIconSize).get());
  SDL_ShowWindow(window);
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::KeepScreenAwake() { SDL_DisableScreenSaver(); }

}  // namespace featherfield
