#pragma once

// Shared by the SDL backend's own sources. Nothing outside this folder needs it.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace featherfield {

struct RenderTarget;
// Shows what has been drawn in the window.
void Present(RenderTarget& target);

struct SdlDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

[[noreturn]] inline void ThrowSdlError(std::string_view failure) {
  throw FatalError(std::string(failure) + ": " + SDL_GetError());
}

// Takes ownership of what SDL has just made, or throws with SDL's reason for making nothing.
template <typename T>
SdlPtr<T> Own(T* made, std::string_view failure) {
  if (!made) ThrowSdlError(failure);
  return SdlPtr<T>(made);
}

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// `format` is one with 32 bits to the pixel.
inline SdlPtr<SDL_Surface> NewSurface(PixelSize size, SDL_PixelFormatEnum format) {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, format),
             "Cannot make a picture");
}

// One row of a surface with 32 bits to the pixel.
inline std::span<std::uint32_t> Row(SDL_Surface& surface, std::ptrdiff_t y) {
  return {static_cast<std::uint32_t*>(surface.pixels) + y * (surface.pitch / 4),
          static_cast<std::size_t>(surface.w)};
}

// What a renderer draws on: a window, or a plain surface.
struct RenderTarget {
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Surface> surface;
  SdlPtr<SDL_Renderer> renderer;
  // Set where the window may not have kept what was drawn in it, so that the next frame is drawn
  // whole.
  bool mayHaveLostPixels = false;
  // Of a window whose renderer draws again only what changed: the rectangles drawn since the
  // display was last given the pixels. Only they need be sent.
  bool sendsOnlyWhatWasDrawn = false;
  std::vector<SDL_Rect> drawnSinceSent;
};

}  // namespace featherfield
