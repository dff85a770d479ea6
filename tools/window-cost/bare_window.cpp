// The least that a game window can cost: a window that copies one picture of its own size and
// presents it 60 times a second, drawn the way the game draws where there is no graphics card.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

constexpr int kFramesPerSecond = 60;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "bare-window: %s: %s\n", what.c_str(), SDL_GetError());
  std::exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 0;
  int height = 0;
  if (argc != 3 || (width = std::atoi(argv[1])) <= 0 || (height = std::atoi(argv[2])) <= 0) {
    std::fprintf(stderr, "usage: bare-window WIDTH HEIGHT\n");
    return 2;
  }
  // As the game does on a machine without a graphics card.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display");
  SDL_Window* const window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (!window) Fail("no window");
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) Fail("no renderer");

  // A picture with something in every pixel, so that nothing is skipped as blank.
  SDL_Surface* const surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
  if (!surface) Fail("no picture");
  for (int y = 0; y < height; ++y) {
    auto* const row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                static_cast<std::ptrdiff_t>(y) * surface->pitch);
    for (int x = 0; x < width; ++x) {
      row[x] = static_cast<Uint32>((x * 255 / width) << 16 | (y * 255 / height) << 8 | 0x80);
    }
  }
  SDL_Texture* const picture = SDL_CreateTextureFromSurface(renderer, surface);
  if (!picture) Fail("no texture");
  SDL_FreeSurface(surface);

  using Clock = std::chrono::steady_clock;
  const auto period = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;
  Clock::time_point due = Clock::now();
  for (bool running = true; running;) {
    for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
  }
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return EXIT_SUCCESS;
}
