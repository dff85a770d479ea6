#include "backends/sdl/raster_store.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace featherfield {
namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr std::size_t kGlyphBudget = 6 * kMegabyte;
constexpr std::size_t kLeastPictureBudget = 24 * kMegabyte;
// Room for both fields' backdrops and what stands on them, however large the window.
constexpr float kPictureBudgetInWindows = 5;

// A backdrop is wider and taller than any one window and must still be sharp. Whatever is zoomed
// beyond this is enlarged from a smaller raster.
constexpr float kLargestPictureInWindows = 2.25f;
constexpr float kLeastPictureCap = 512 * 512;
constexpr float kLongestSide = 4096;
constexpr float kLargestGlyph = 256;

// While preparing, a larger picture is rasterised a band of this many pixels at a time, so that it
// can be spread over frames: a backdrop takes some 30 ms in all. A band's curves are flattened
// from other coordinates than the whole picture's, so up to one pixel in two hundred, on curved
// edges, comes out a few shades apart: the look is the same.
constexpr int kBandPixels = 32 * 1024;

// Outlines are told apart by their share of the font size, which a scale tween leaves alone.
constexpr float kOutlineSteps = 128;

SDL_Color ColorOf(const SDL_Surface& surface, std::uint32_t pixel) {
  SDL_Color color{};
  SDL_GetRGBA(pixel, surface.format, &color.r, &color.g, &color.b, &color.a);
  return color;
}

// `count` pixels from `at`, `step` apart: how far the one at `middle` repeats to either side.
FlatRun RunAbout(const SDL_Surface& surface, const std::uint32_t* at, int count, int step,
                 int middle) {
  const auto pixel = [&](int i) { return at[static_cast<std::ptrdiff_t>(i) * step]; };
  FlatRun run{ColorOf(surface, pixel(middle)), middle, middle + 1};
  while (run.from > 0 && pixel(run.from - 1) == pixel(middle)) --run.from;
  while (run.to < count && pixel(run.to) == pixel(middle)) ++run.to;
  return run;
}

void FindFlatRuns(const SDL_Surface& surface, Raster& raster) {
  const auto* const pixels = static_cast<const std::uint32_t*>(surface.pixels);
  const int stride = surface.pitch / 4;
  for (int y = 0; y < surface.h; ++y) {
    const auto* const row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    raster.rows.push_back(RunAbout(surface, row, surface.w, 1, surface.w / 2));
  }
  for (int x = 0; x < surface.w; ++x) {
    raster.columns.push_back(RunAbout(surface, pixels + x, surface.h, stride, surface.h / 2));
  }
}

// The smallest rectangle that holds every pixel of the surface that is not wholly transparent.
SDL_Rect VisiblePart(const SDL_Surface& surface) {
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  if (surface.format->Amask == 0 || surface.format->BytesPerPixel != 4) return whole;
  const std::uint32_t alpha = surface.format->Amask;
  const auto* const pixels = static_cast<const std::uint32_t*>(surface.pixels);
  const int stride = surface.pitch / 4;
  int left = surface.w, right = -1, top = surface.h, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    const auto* const row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    int first = 0;
    while (first < surface.w && !(row[first] & alpha)) ++first;
    if (first == surface.w) continue;
    int last = surface.w - 1;
    while (!(row[last] & alpha)) --last;
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (right < left) return {};
  return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

RasterStore::RasterStore(SDL_Renderer& renderer, std::filesystem::path artFolder, SdlFonts& fonts,
                         TextureCache::Sizing sizing)
    : renderer_(renderer),
      artFolder_(std::move(artFolder)),
      fonts_(fonts),
      pictures_(sizing),
      glyphs_(sizing) {}

void RasterStore::BeginFrame(Vec2 windowSize) {
  std::swap(namesLastFrame_, namesThisFrame_);
  namesThisFrame_.clear();
  nextNameOfLastFrame_ = 0;
  windowArea_ = windowSize.x * windowSize.y;
  const auto forWindow = static_cast<std::size_t>(kPictureBudgetInWindows * windowArea_) * 4;
  pictures_.BeginFrame(std::max(kLeastPictureBudget, forWindow));
  glyphs_.BeginFrame(kGlyphBudget);
}

Vec2 RasterStore::PictureSize(std::string_view picture) {
  const auto kept = kept_.find(picture);
  return kept != kept_.end() ? kept->second.pictureSize : SourceOf(picture).svg.size();
}

std::uint64_t RasterStore::ShapeOf(const Source& source, PictureVariant variant) {
  const auto steps = [](float fraction) -> std::uint64_t { return std::lround(fraction * 0xfff); };
  return source.number << 27 | steps(variant.band.top) << 15 | steps(variant.band.bottom) << 3 |
         variant.sliced << 2 | variant.mirrorY << 1 | variant.mirrorX;
}

const Raster& RasterStore::OfPicture(std::string_view picture, Vec2 size, PictureVariant variant) {
  if (const auto kept = kept_.find(picture); kept != kept_.end()) return kept->second.raster;

  const Source& source = SourceOf(picture);
  const std::uint64_t shape = ShapeOf(source, variant);
  // What was being prepared is finished now, or of no more use.
  for (Unfinished& unfinished : unfinished_) {
    if (unfinished.shape == shape && unfinished.surface &&
        PixelSize{unfinished.surface->w, unfinished.surface->h} == Capped(size)) {
      Prepare(picture, size, variant, [] { return true; });
      break;
    }
  }
  std::erase_if(unfinished_, [&](const Unfinished& other) { return other.shape == shape; });
  const auto rasterise = [&](PixelSize wanted) {
    // The cache may ask for more than `size`, so that is capped again.
    const Vec2 asked{static_cast<float>(wanted.width), static_cast<float>(wanted.height)};
    const auto surface =
        source.svg.Rasterise(Capped(asked), variant.mirrorX, variant.mirrorY, variant.band);
    // What a slice stretches is flat, and filtering a whole panel in software is slow. Filtered,
    // a stretched cell would also take in the edge of its neighbour on one renderer and not on
    // another.
    Raster raster = Upload(*surface, variant.sliced ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (variant.sliced) FindFlatRuns(*surface, raster);
    return raster;
  };
  return pictures_.Get(shape, Capped(size), std::cref(rasterise));
}

bool RasterStore::Prepare(std::string_view picture, Vec2 size, PictureVariant variant,
                          const std::function<bool()>& hasTime) {
  // A captured picture has no source to rasterise, and is ready already.
  if (kept_.contains(picture)) return true;
  const PixelSize wanted = Capped(size);
  const bool isPlain =
      variant.band == Band() && !variant.sliced && !variant.mirrorX && !variant.mirrorY;
  const Source& source = SourceOf(picture);
  const std::uint64_t shape = ShapeOf(source, variant);
  // Only a first raster is made at exactly the size asked; the cache decides on the others.
  if (!isPlain || wanted.width * wanted.height <= kBandPixels || pictures_.Knows(shape)) {
    OfPicture(picture, size, variant);
    return true;
  }

  auto unfinished = std::ranges::find_if(unfinished_, [&](const Unfinished& other) {
    return other.shape == shape && other.surface->w == wanted.width &&
           other.surface->h == wanted.height;
  });
  if (unfinished == unfinished_.end()) {
    unfinished = unfinished_.insert(unfinished_.end(),
                                    {shape, NewSurface(wanted, SDL_PIXELFORMAT_ARGB8888), 0, true});
  }
  SDL_Surface& whole = *unfinished->surface;
  const int bandRows = std::max(kBandPixels / whole.w, 1);
  do {
    const int top = unfinished->rows;
    const int rows = std::min(bandRows, whole.h - top);
    const auto fraction = [&](int row) { return static_cast<float>(row) / whole.h; };
    const auto band =
        source.svg.Rasterise({whole.w, rows}, false, false, {fraction(top), fraction(top + rows)});
    unfinished->opaque = unfinished->opaque && band->format->Amask == 0;
    SDL_Rect at{0, top, whole.w, rows};
    SDL_SetSurfaceBlendMode(band.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(band.get(), nullptr, &whole, &at);
    unfinished->rows += rows;
  } while (unfinished->rows < whole.h && hasTime());
  if (unfinished->rows < whole.h) return false;

  SdlPtr<SDL_Surface> surface = std::move(unfinished->surface);
  if (unfinished->opaque) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB888, 0),
                  "Cannot make a picture");
  }
  unfinished_.erase(unfinished);
  pictures_.Put(shape, wanted, Upload(*surface));
  return true;
}

const Raster& RasterStore::OfGlyph(const Glyph& glyph, int shift) {
  const int pixels =
      std::max<int>(std::lround(std::min(glyph.size, kLargestGlyph) * kOversampling), 1);
  const std::uint64_t outline =
      std::lround(std::clamp(glyph.outline / glyph.size, 0.f, 1.f) * kOutlineSteps);
  const std::uint64_t shape = std::uint64_t{glyph.character} << 24 |
                              static_cast<std::uint64_t>(glyph.language) << 16 | outline << 8 |
                              static_cast<std::uint64_t>(shift);
  const auto rasterise = [&](PixelSize size) {
    const float fattening = static_cast<float>(outline * size.height) / kOutlineSteps;
    const GlyphMask mask = Reduce(fonts_.Render(glyph.character, glyph.language, size.height),
                                  shift, fattening / kOversampling);
    if (mask.coverage.empty()) return Raster();

    const auto surface = NewSurface({mask.width, mask.height}, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < mask.height; ++y) {
      for (int x = 0; x < mask.width; ++x) {
        Row(*surface, y)[x] = static_cast<std::uint32_t>(mask.At(x, y)) << 24 | 0xffffff;
      }
    }
    Raster raster = Upload(*surface);
    raster.pen = {mask.penX, mask.penY};
    return raster;
  };
  return glyphs_.Get(shape, {pixels, pixels}, std::cref(rasterise));
}

void RasterStore::Keep(std::string_view picture, SDL_Surface& surface, Vec2 pictureSize) {
  kept_.insert_or_assign(std::string(picture), Kept{Upload(surface), pictureSize});
}

const RasterStore::Source& RasterStore::SourceOf(std::string_view picture) {
  const auto isAsked = [picture](const NameAnswer& answer) {
    return answer.length == picture.size() &&
           std::equal(picture.begin(), picture.end(), answer.name.begin());
  };
  for (std::size_t at = nextNameOfLastFrame_;
       at < namesLastFrame_.size() && at <= nextNameOfLastFrame_ + 1; ++at) {
    if (!isAsked(namesLastFrame_[at])) continue;
    nextNameOfLastFrame_ = at + 1;
    return *namesThisFrame_.emplace_back(namesLastFrame_[at]).source;
  }

  auto found = sources_.find(picture);
  if (found == sources_.end()) {
    const std::string name(picture);
    Source source{SvgPicture(artFolder_ / (name + ".svg")), sources_.size()};
    found = sources_.emplace(name, std::move(source)).first;
  }
  if (picture.size() <= NameAnswer::kLongest) {
    NameAnswer& answer =
        namesThisFrame_.emplace_back(NameAnswer{{}, picture.size(), &found->second});
    std::ranges::copy(picture, answer.name.begin());
  }
  return found->second;
}

PixelSize RasterStore::Capped(Vec2 size) const {
  const float largestArea = std::max(kLargestPictureInWindows * windowArea_, kLeastPictureCap);
  const float factor = std::min(
      {1.f, std::sqrt(largestArea / (size.x * size.y)), kLongestSide / std::max(size.x, size.y)});
  return {std::max<int>(std::lround(size.x * factor), 1),
          std::max<int>(std::lround(size.y * factor), 1)};
}

Raster RasterStore::Upload(SDL_Surface& surface, SDL_ScaleMode scaleMode) {
  Raster raster{.texture = Own(SDL_CreateTextureFromSurface(&renderer_, &surface),
                               "Cannot hand a picture to the display"),
                .pixels = {0, 0, surface.w, surface.h},
                .serial = ++uploads_,
                .opaque = surface.format->Amask == 0,
                .visible = VisiblePart(surface)};
  SDL_SetTextureScaleMode(raster.texture.get(), scaleMode);
  return raster;
}

}  // namespace featherfield
