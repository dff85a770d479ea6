#include "backends/sdl/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <string>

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

// SDL_RENDER_DRIVER, SDL's own variable, names a renderer on purpose: `opengl` draws through
// OpenGL even where it is emulated, and `software` draws in software even on a graphics card.
SdlPtr<SDL_Renderer> NewRenderer(SDL_Window* window) {
  // Wayland shows even a software frame through OpenGL.
  const bool isX11 = std::string_view(SDL_GetCurrentVideoDriver()) == "x11";
  const bool isEmulated = isX11 && !HasGraphicsCard();
  if (isEmulated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SDL sends each call on its own when the renderer is named, unless told otherwise.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const char* const named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const std::string_view name = named ? named : "";
  if ((!isEmulated || !name.empty()) && name != "software") {
    if (SDL_Renderer* const accelerated =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
      return SdlPtr<SDL_Renderer>(accelerated);
    }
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
  // Closing the window is the player's request, which the game may answer with a question; only
  // a signal or the system quits at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // From here on SDL turns SIGTERM and SIGINT into a quit event.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    ThrowSdlError("There is no display to open a window on");
}

SdlWindow::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

SdlWindow::SdlWindow(const char* title, const std::filesystem::path& iconFile)
    : SdlWindow(title, iconFile, 0, 0) {}

SdlWindow::SdlWindow(const char* title, const std::filesystem::path& iconFile, int width,
                     int height)
    : target_(std::make_unique<RenderTarget>()) {
  const PixelSize size = width > 0 && height > 0 ? PixelSize{width, height} : FitDisplay();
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

std::string SdlWindow::RendererDescription() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_->renderer.get(), &info);
  std::string line = std::string("Drawing with SDL's ") + info.name + " renderer, ";
  // The software renderer sends its frames to the window's surface, which never waits for vsync,
  // whatever its flags say: the frame loop alone paces it.
  if (info.flags & SDL_RENDERER_SOFTWARE) return line + "in software, vsync off";
  line += info.flags & SDL_RENDERER_ACCELERATED ? "accelerated" : "in software";
  line += info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vsync on" : ", vsync off";
  return line;
}

void SdlWindow::IgnoreEvents() {
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void SdlWindow::Resize(int width, int height) {
  constexpr Uint64 kPatienceMs = 5000;
  SDL_SetWindowSize(target_->window.get(), width, height);
  const Uint64 deadline = SDL_GetTicks64() + kPatienceMs;
  for (PixelSize drawn; SDL_GetTicks64() < deadline; SDL_Delay(10)) {
    IgnoreEvents();
    SDL_GetRendererOutputSize(target_->renderer.get(), &drawn.width, &drawn.height);
    if (drawn == PixelSize{width, height}) return;
  }
  throw FatalError("The window did not take the size " + std::to_string(width) + "x" +
                   std::to_string(height));
}

void SdlWindow::Present() { featherfield::Present(*target_); }

void Present(RenderTarget& target) {
  if (!target.sendsOnlyWhatWasDrawn) return SDL_RenderPresent(target.renderer.get());
  // As the software renderer presents, but only where it drew; a frame that changed nothing sends
  // nothing.
  SDL_RenderFlush(target.renderer.get());
  std::vector<SDL_Rect>& drawn = target.drawnSinceSent;
  if (!drawn.empty()) {
    SDL_UpdateWindowSurfaceRects(target.window.get(), drawn.data(), static_cast<int>(drawn.size()));
  }
  drawn.clear();
}

}  // namespace featherfield
