#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "backends/sdl/sdl_fonts.h"
#include "backends/sdl/svg_picture.h"
#include "backends/sdl/texture_cache.h"
#include "platform/base/string_map.h"
#include "platform/services/renderer.h"

namespace featherfield {

// How a picture is prepared. Mirroring is done once here because the software renderer copies
// straight but flips slowly.
struct PictureVariant {
  bool mirrorX = false;
  bool mirrorY = false;
  bool sliced = false;
  Band band{};
};

// Turns the names of pictures and glyphs into textures. A raster is good until the next is asked
// for, and may be of another size than asked: the caller scales it.
class RasterStore {
 public:
  RasterStore(SDL_Renderer& renderer, std::filesystem::path artFolder, SdlFonts& fonts,
              TextureCache::Sizing sizing);

  void BeginFrame(Vec2 windowSize);

  Vec2 PictureSize(std::string_view picture);
  const Raster& OfPicture(std::string_view picture, Vec2 size, PictureVariant variant = {});
  // Gets ready what OfPicture would answer: the first raster of a large picture a band at a time,
  // for as long as `hasTime` answers true but at least one band. Answers whether all is ready.
  bool Prepare(std::string_view picture, Vec2 size, PictureVariant variant,
               const std::function<bool()>& hasTime);
  // `shift` is in oversampled pixels, as is the raster's `size`. A blank glyph has no texture.
  const Raster& OfGlyph(const Glyph& glyph, int shift);

  bool IsKept(std::string_view picture) const { return kept_.contains(picture); }
  // Keeps `surface` as a picture for the rest of the run.
  void Keep(std::string_view picture, SDL_Surface& surface, Vec2 pictureSize);

 private:
  struct Source {
    SvgPicture svg;
    std::uint64_t number;
  };
  struct Kept {
    Raster raster;
    Vec2 pictureSize;
  };

  // A raster that is being prepared, and how many of its rows are done.
  struct Unfinished {
    std::uint64_t shape;
    SdlPtr<SDL_Surface> surface;
    int rows;
    bool opaque;
  };

  // A name that a frame looked up, as the frame asked for it.
  struct NameAnswer {
    static constexpr std::size_t kLongest = 32;
    std::array<char, kLongest> name;
    std::size_t length;
    const Source* source;
  };

  static std::uint64_t ShapeOf(const Source& source, PictureVariant variant);
  const Source& SourceOf(std::string_view picture);
  PixelSize Capped(Vec2 size) const;
  Raster Upload(SDL_Surface& surface, SDL_ScaleMode scaleMode = SDL_ScaleModeLinear);

  SDL_Renderer& renderer_;
  std::filesystem::path artFolder_;
  SdlFonts& fonts_;
  float windowArea_ = 0;
  StringMap<Source> sources_;
  // As the texture caches do, the last frame's answers are tried first, in order. A source is
  // never forgotten.
  std::vector<NameAnswer> namesLastFrame_;
  std::vector<NameAnswer> namesThisFrame_;
  std::size_t nextNameOfLastFrame_ = 0;
  StringMap<Kept> kept_;
  TextureCache pictures_;
  TextureCache glyphs_;
  std::vector<Unfinished> unfinished_;
  std::uint64_t uploads_ = 0;
};

}  // namespace featherfield
