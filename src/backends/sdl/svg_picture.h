#pragma once

#include <filesystem>
#include <string>

#include "backends/sdl/sdl_support.h"
#include "platform/base/geometry.h"

namespace featherfield {

// The rows of a picture between two fractions of its height.
struct Band {
  float top = 0;
  float bottom = 1;

  bool operator==(const Band&) const = default;
};

// A picture's file. Only its size is kept in memory; the rest is read again for each raster.
class SvgPicture {
 public:
  // Throws FatalError when the file is missing or is not an SVG with a size.
  explicit SvgPicture(std::filesystem::path file);

  Vec2 size() const { return size_; }

  // That band stretched to exactly `size`: ARGB8888, or RGB888 when it is opaque throughout.
  SdlPtr<SDL_Surface> Rasterise(PixelSize size, bool mirrorX = false, bool mirrorY = false,
                                Band band = {}) const;

 private:
  std::string Read() const;

  std::filesystem::path file_;
  Vec2 size_;
};

}  // namespace featherfield
