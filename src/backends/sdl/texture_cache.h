#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "backends/sdl/sdl_support.h"

namespace featherfield {

// Along a line of a raster: the colour where it crosses the middle row or column, and the pixels
// [from, to) about that point that have exactly that colour.
struct FlatRun {
  SDL_Color color{};
  int from = 0;
  int to = 0;
};

// A picture or a glyph, rasterised at one size.
struct Raster {
  SdlPtr<SDL_Texture> texture;
  SDL_Rect pixels{};  // The whole texture.
  SDL_Point pen{};    // Of a glyph, in the texture.
  // Tells this texture apart from every other of the run, even one at the same address later.
  std::uint64_t serial = 0;
  bool opaque = false;
  // What of it is not wholly transparent: all of it where it is opaque, none where it is blank.
  SDL_Rect visible{};
  // Of a sliced picture: a run for each row, about the middle column,
  // and for each column, about the middle row.
  std::vector<FlatRun> rows;
  std::vector<FlatRun> columns;
  PixelSize size;  // The size it was made for.
  std::int64_t lastUsed = 0;
};

// Keeps each shape at the sizes it has been shown at, and drops the least recently used.
class TextureCache {
 public:
  enum class Sizing {
    kExact,
    // While a shape's size keeps changing, a raster of another size stands in for it.
    kOnceSettled,
  };
  // Frames in a row that must ask for a size. The slow end of a tween repeats each size a few
  // times, and rasterising a backdrop at each of them would stutter.
  static constexpr int kFramesToSettle = 6;
  // A panel's texts take new sizes together as it opens, and settle in the same frame. Beyond this
  // many pixels in a frame, the rest keep their stand-ins for another frame or more.
  static constexpr int kSettledPixelsPerFrame = 64 * 1024;

  explicit TextureCache(Sizing sizing) : sizing_(sizing) {}

  // What the last frame drew is kept even if it alone is over the budget.
  void BeginFrame(std::size_t budgetBytes);

  // The answer is good until the next call.
  const Raster& Get(std::uint64_t shape, PixelSize size,
                    const std::function<Raster(PixelSize)>& rasterise);

  // Whether the shape has a raster of any size.
  bool Knows(std::uint64_t shape) const { return shapes_.contains(shape); }
  // Keeps a raster made elsewhere, as Get would have made it.
  void Put(std::uint64_t shape, PixelSize size, Raster raster);

  std::size_t bytes() const { return bytes_; }

 private:
  struct Request {
    PixelSize size;
    std::int64_t firstFrame;
    std::int64_t lastFrame;
  };
  struct Shape {
    std::vector<Raster> rasters;
    std::vector<Request> requests;  // For sizes that have no raster yet.
  };

  // A raster that a frame was answered with, at the size it asked for.
  struct Answer {
    std::uint64_t shape;
    PixelSize size;
    Raster* raster;
  };

  Raster* AsLastFrame(std::uint64_t shape, PixelSize size);
  bool HasSettled(Shape& shape, PixelSize size) const;
  Raster& Add(Shape& shape, PixelSize size, Raster raster);
  void Shrink(std::size_t targetBytes);

  Sizing sizing_;
  std::unordered_map<std::uint64_t, Shape> shapes_;
  // A frame mostly asks for what the last asked for, in the same order. Looking each up in a
  // table of hundreds, scattered in memory, costs more than all else about a raster, so the last
  // frame's answers are tried first, in order. Any change to the rasters forgets them.
  std::vector<Answer> lastFrame_;
  std::vector<Answer> thisFrame_;
  std::size_t nextOfLastFrame_ = 0;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  int settledPixels_ = 0;  // Rasterised in this frame in place of a stand-in.
};

}  // namespace featherfield
