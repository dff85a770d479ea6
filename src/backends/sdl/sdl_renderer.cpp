#include "backends/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <span>
#include <utility>
#include <vector>

#include "backends/sdl/raster_store.h"
#include "backends/sdl/sdl_support.h"

namespace featherfield {

// One call to SDL, with the state it depends on.
struct SdlDraw {
  enum class Kind { kClear, kClip, kFill, kCopy, kRotatedCopy };
  Kind kind = Kind::kCopy;
  SDL_Texture* texture = nullptr;
  SDL_Color color{};  // Of the clear or the fill, or the texture's tint.
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Rect from{};  // The clip, the filled rectangle, or the part of the texture.
  SDL_FRect to{};
  double degrees = 0;
  std::uint64_t serial = 0;  // Of the texture.
  // Where it may change pixels, within its clip; and whether a clip that cuts less or more of it
  // would change how it draws even there, as it does for a picture that is scaled or turned.
  SDL_Rect reach{};
  bool drawsWhole = false;
};

// A nine-slice at one size, drawn once into a picture of its own.
struct ComposedSlices {
  std::uint64_t serial = 0;  // Of the picture's raster.
  Vec2 size;
  Vec2 rim;
  Vec2 sourceRim;
  std::int64_t lastFrame = 0;
  int frames = 0;  // In a row that have asked for it.
  bool failed = false;
  Raster raster;
};

namespace {

std::size_t BytesOf(Vec2 size) {
  return std::size_t{4} * static_cast<std::size_t>(size.x * size.y);
}
std::size_t BytesOf(const Raster& raster) {
  return std::size_t{4} * static_cast<std::size_t>(raster.pixels.w) *
         static_cast<std::size_t>(raster.pixels.h);
}

// Halves round up even after a little float error, so a size of 50.5 does not flicker.
float Snap(float value) { return std::floor(value + 0.51f); }
Vec2 Snap(Vec2 point) { return {Snap(point.x), Snap(point.y)}; }
Rect SnapEdges(const Rect& rect) { return {Snap(rect.min), Snap(rect.max)}; }

// Unlike snapping each edge, this keeps the size while the rectangle moves.
Rect SnapKeepingSize(const Rect& rect) {
  const Vec2 size = Snap(rect.Size());
  const Vec2 corner = Snap(rect.Center() - size / 2);
  return {corner, corner + size};
}

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Over(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
Vec2 ToVec2(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
Vec2 SizeOf(const Raster& raster) { return ToVec2(raster.pixels.w, raster.pixels.h); }

// Where `part` of the rectangle `from` lies in the rectangle `to`.
Rect Map(const Rect& part, const Rect& from, const Rect& to) {
  const Vec2 factor = Over(to.Size(), from.Size());
  return {to.min + Times(part.min - from.min, factor), to.min + Times(part.max - from.min, factor)};
}

Rect GrowToPixels(const Rect& rect) {
  return {{std::floor(rect.min.x), std::floor(rect.min.y)},
          {std::ceil(rect.max.x), std::ceil(rect.max.y)}};
}

SDL_Rect ToPixels(const Rect& snapped) {
  return {static_cast<int>(snapped.min.x), static_cast<int>(snapped.min.y),
          static_cast<int>(snapped.Size().x), static_cast<int>(snapped.Size().y)};
}

Rect ToRect(const SDL_Rect& pixels) {
  return {ToVec2(pixels.x, pixels.y), ToVec2(pixels.x + pixels.w, pixels.y + pixels.h)};
}

SDL_FRect ToFloats(const Rect& rect) {
  return {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y};
}

// The software renderer draws a rectangle of floats at whole pixels: it drops the fractions of the
// corner and of the size. Every renderer is given those pixels, so that all place copies alike;
// OpenGL would otherwise filter a glyph or a picture across the pixels of its fractions.
SDL_FRect AsSoftwareDraws(const Rect& rect) {
  const auto whole = [](float value) { return std::trunc(value); };
  return {whole(rect.min.x), whole(rect.min.y), whole(rect.Size().x), whole(rect.Size().y)};
}

SDL_Color ToBytes(Color color) {
  const auto byte = [](float channel) {
    return static_cast<Uint8>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void SetTint(const SdlDraw& draw) {
  SDL_SetTextureColorMod(draw.texture, draw.color.r, draw.color.g, draw.color.b);
  SDL_SetTextureAlphaMod(draw.texture, draw.color.a);
  SDL_SetTextureBlendMode(draw.texture, draw.blend);
}

// Answers a copy of the raster with that tint, to be told where.
SdlDraw Tint(const Raster& raster, Color tint) {
  const SDL_Color bytes = ToBytes(tint);
  return {.texture = raster.texture.get(),
          .color = bytes,
          .blend = raster.opaque && bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND,
          .serial = raster.serial};
}

// A pixel as a copy with that tint would blend it: SDL multiplies and divides by 255.
SDL_Color Modulated(SDL_Color pixel, SDL_Color tint) {
  const auto times = [](Uint8 a, Uint8 b) { return static_cast<Uint8>(a * b / 255); };
  return {times(pixel.r, tint.r), times(pixel.g, tint.g), times(pixel.b, tint.b),
          times(pixel.a, tint.a)};
}

void SetDrawColor(SDL_Renderer* renderer, SDL_Color bytes) {
  SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, bytes.a);
  SDL_SetRenderDrawBlendMode(renderer, bytes.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

// The software renderer fills the 64-byte blocks of a row past the cache, and then the rest of
// the row through it, which stalls on every row: a thin panel rim took 0.25 ms. So where there is
// no blending, the rectangle's first columns up to a 16-byte boundary, its blocks, and what is left
// over are filled one after the other, each whole: three to four times faster.
void FillInParts(SDL_Renderer* renderer, const SdlDraw& draw) {
  SetDrawColor(renderer, draw.color);
  const SDL_Rect& pixels = draw.from;
  std::array<SDL_Rect, 3> parts{pixels, {}, {}};
  if (draw.color.a == 255) {
    constexpr int kBlock = 16;  // Pixels of 4 bytes.
    const int lead = std::min((4 - pixels.x % 4) % 4, pixels.w);
    const int blocks = (pixels.w - lead) / kBlock * kBlock;
    if (blocks > 0) {
      parts = {SDL_Rect{pixels.x, pixels.y, lead, pixels.h},
               {pixels.x + lead, pixels.y, blocks, pixels.h},
               {pixels.x + lead + blocks, pixels.y, pixels.w - lead - blocks, pixels.h}};
    }
  }
  for (const SDL_Rect& part : parts) {
    if (part.w > 0 && part.h > 0) SDL_RenderFillRect(renderer, &part);
  }
}

void Run(SDL_Renderer* renderer, const SdlDraw& draw) {
  switch (draw.kind) {
    case SdlDraw::Kind::kClear:
      SetDrawColor(renderer, draw.color);
      SDL_RenderClear(renderer);
      break;
    case SdlDraw::Kind::kClip: SDL_RenderSetClipRect(renderer, &draw.from); break;
    case SdlDraw::Kind::kFill: FillInParts(renderer, draw); break;
    case SdlDraw::Kind::kCopy:
      SetTint(draw);
      SDL_RenderCopyF(renderer, draw.texture, &draw.from, &draw.to);
      break;
    case SdlDraw::Kind::kRotatedCopy:
      SetTint(draw);
      SDL_RenderCopyExF(renderer, draw.texture, &draw.from, &draw.to, draw.degrees, nullptr,
                        SDL_FLIP_NONE);
      break;
  }
}

bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h && a.w > 0 &&
         a.h > 0 && b.w > 0 && b.h > 0;
}

SDL_Rect Within(const SDL_Rect& a, const SDL_Rect& b) {
  const int left = std::max(a.x, b.x);
  const int top = std::max(a.y, b.y);
  const int right = std::min(a.x + a.w, b.x + b.w);
  const int bottom = std::min(a.y + a.h, b.y + b.h);
  return right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top}
                                      : SDL_Rect{};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

// The pixels from `min` to `max`, a pixel or two more on each side than SDL could touch.
SDL_Rect Around(float minX, float minY, float maxX, float maxY, float margin) {
  const int left = static_cast<int>(std::floor(minX - margin));
  const int top = static_cast<int>(std::floor(minY - margin));
  return {left, top, static_cast<int>(std::ceil(maxX + margin)) - left,
          static_cast<int>(std::ceil(maxY + margin)) - top};
}

void FindReach(SdlDraw& draw, const SDL_Rect& clip, const SDL_Rect& window) {
  SDL_Rect bounds = window;
  draw.drawsWhole = false;
  switch (draw.kind) {
    case SdlDraw::Kind::kClear: draw.reach = window; return;  // A clear ignores the clip.
    case SdlDraw::Kind::kClip: draw.reach = {}; return;
    case SdlDraw::Kind::kFill: bounds = draw.from; break;
    case SdlDraw::Kind::kCopy:
      bounds = Around(draw.to.x, draw.to.y, draw.to.x + draw.to.w, draw.to.y + draw.to.h, 1);
      draw.drawsWhole = draw.to.w != static_cast<float>(draw.from.w) ||
                        draw.to.h != static_cast<float>(draw.from.h);
      break;
    case SdlDraw::Kind::kRotatedCopy: {
      const float radius = std::hypot(draw.to.w, draw.to.h) / 2;
      const float x = draw.to.x + draw.to.w / 2;
      const float y = draw.to.y + draw.to.h / 2;
      bounds = Around(x - radius, y - radius, x + radius, y + radius, 2);
      draw.drawsWhole = true;
      break;
    }
  }
  draw.reach = Within(bounds, clip);
}

// Folds one value into a digest; the order of the values counts.
std::uint64_t Mix(std::uint64_t digest, std::uint64_t value) {
  std::uint64_t z = digest ^ (value + 0x9e3779b97f4a7c15 + (digest << 6) + (digest >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

template <typename Value>
std::uint64_t Bits(Value value) {
  static_assert(sizeof(Value) <= sizeof(std::uint64_t));
  std::uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof value);
  return bits;
}

std::uint64_t Mix(std::uint64_t digest, const SDL_Rect& rect) {
  return Mix(Mix(digest, Bits(rect.x) << 32 | Bits(rect.y)), Bits(rect.w) << 32 | Bits(rect.h));
}

// Everything that decides which pixels a draw leaves, and how.
std::uint64_t DigestOf(const SdlDraw& draw, const SDL_Rect& clip) {
  std::uint64_t digest = Mix(static_cast<std::uint64_t>(draw.kind), draw.serial);
  digest = Mix(digest, Bits(draw.color) << 8 | static_cast<std::uint64_t>(draw.blend));
  digest = Mix(Mix(digest, draw.from), clip);
  digest = Mix(Mix(digest, Bits(draw.to.x) << 32 | Bits(draw.to.y)),
               Bits(draw.to.w) << 32 | Bits(draw.to.h));
  return Mix(digest, Bits(draw.degrees));
}

// The cell of a three by three grid whose outer rows and columns are `rim` thick.
Rect Slice(const Rect& rect, Vec2 rim, int column, int row) {
  const std::array<Vec2, 4> cuts{rect.min, rect.min + rim, rect.max - rim, rect.max};
  return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

// Where a clock hand leaves the unit square.
Vec2 HandOnSquare(float turns) {
  const float angle = turns * 360 * kRadiansPerDegree;
  const Vec2 hand{std::sin(angle), -std::cos(angle)};
  return Uniform(0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

SdlPtr<SDL_Surface> ReadPixels(SDL_Renderer* renderer, const Rect& area) {
  const SDL_Rect pixels = ToPixels(area);
  SdlPtr<SDL_Surface> surface = NewSurface({pixels.w, pixels.h}, SDL_PIXELFORMAT_RGB888);
  if (SDL_RenderReadPixels(renderer, &pixels, SDL_PIXELFORMAT_RGB888, surface->pixels,
                           surface->pitch) != 0) {
    ThrowSdlError("Cannot read the frame");
  }
  return surface;
}

std::unique_ptr<RenderTarget> NewMemoryTarget(PixelSize size) {
  auto target = std::make_unique<RenderTarget>();
  target->surface = NewSurface(size, SDL_PIXELFORMAT_RGB888);
  target->renderer = Own(SDL_CreateSoftwareRenderer(target->surface.get()), "Cannot draw");
  return target;
}

}  // namespace

SdlRenderer::SdlRenderer(const std::filesystem::path& resources, SdlFonts& fonts, int width,
                         int height, bool asInWindow, bool redrawsOnlyChanges)
    : ownTarget_(NewMemoryTarget({width, height})),
      target_(*ownTarget_),
      rasters_(std::make_unique<RasterStore>(
          *target_.renderer, resources / "art", fonts,
          asInWindow ? TextureCache::Sizing::kOnceSettled : TextureCache::Sizing::kExact)),
      redrawsOnlyChanges_(redrawsOnlyChanges) {}

SdlRenderer::SdlRenderer(const std::filesystem::path& resources, SdlFonts& fonts,
                         RenderTarget& window)
    : target_(window),
      rasters_(std::make_unique<RasterStore>(*target_.renderer, resources / "art", fonts,
                                             TextureCache::Sizing::kOnceSettled)) {
  // The software renderer draws into the window's own pixels, which stay from frame to frame. A
  // graphics card's frames do not.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target_.renderer.get(), &info);
  redrawsOnlyChanges_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  target_.sendsOnlyWhatWasDrawn = redrawsOnlyChanges_;
}

SdlRenderer::~SdlRenderer() = default;

Vec2 SdlRenderer::WindowSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(target_.renderer.get(), &size.width, &size.height);
  return ToVec2(std::max(size.width, 1), std::max(size.height, 1));
}

Vec2 SdlRenderer::PictureSize(std::string_view picture) { return rasters_->PictureSize(picture); }

void SdlRenderer::BeginFrame(Color background, float canvasScale) {
  frameStart_ = std::chrono::steady_clock::now();
  // A panel's frame that has not been drawn for a few seconds is let go.
  constexpr std::int64_t kComposedFrames = 180;
  if (++frameNumber_ % kComposedFrames == 0) {
    std::erase_if(composed_, [this](const auto& entry) {
      const ComposedSlices& composed = *entry.second;
      if (composed.lastFrame >= frameNumber_ - kComposedFrames) return false;
      if (composed.raster.texture) composedBytes_ -= BytesOf(composed.raster);
      return true;
    });
  }
  canvasScale_ = canvasScale;
  frame_.clear();
  hasUndrawn_ = true;
  rasters_->BeginFrame(WindowSize());
  SetClip(WindowRect());
  dueClear_ = background.WithAlpha(1);
}

void SdlRenderer::ClearIfDue() {
  if (!dueClear_ || capture_) return;
  Submit(
      {.kind = SdlDraw::Kind::kClear, .color = ToBytes(*std::exchange(dueClear_, std::nullopt))});
}

// Clearing the window costs as much as copying a backdrop over all of it.
void SdlRenderer::ClearUnlessCovered(const Rect& destination, bool opaque) {
  const Rect window = WindowRect();
  if (dueClear_ && !capture_ && opaque && clip_ == window &&
      destination.Intersection(window) == window) {
    dueClear_.reset();
  }
  ClearIfDue();
}

void SdlRenderer::SetClip(const Rect& clip) {
  clip_ = SnapEdges(clip).Intersection(WindowRect());
  // Every draw checks clip_ first, so an empty clip need not reach SDL.
  if (clip_.Empty() || isPreparing_) return;
  Submit({.kind = SdlDraw::Kind::kClip, .from = ToPixels(clip_)});
}

void SdlRenderer::FillRect(const Rect& rect, Color color) {
  const Rect visible = SnapEdges(rect).Intersection(clip_);
  if (visible.Empty() || color.a <= 0 || isPreparing_) return;
  Fill(ToPixels(visible), ToBytes(color));
}

void SdlRenderer::Fill(const SDL_Rect& pixels, SDL_Color color) {
  if (color.a == 0) return;
  ClearUnlessCovered(ToRect(pixels), color.a == 255);
  if (pixels.w > 0 && pixels.h > 0)
    Submit({.kind = SdlDraw::Kind::kFill, .color = color, .from = pixels});
}

void SdlRenderer::DrawPicture(std::string_view picture, const Quad& quad, Color tint,
                              const Rect& wanted) {
  const Rect bounds = Transform::Of(quad.center, Uniform(1), quad.degrees).Bounds(quad.size);
  const Vec2 size = Snap(quad.size);
  if (!(size.x > 0 && size.y > 0) || wanted.Empty() || tint.a <= 0 || !bounds.Overlaps(clip_) ||
      IsOutOfTime())
    return;

  // A thumbnail shows a narrow band of a tall picture, and the rest is not worth rasterising.
  PictureVariant variant{quad.mirrorX, quad.mirrorY};
  Rect part = wanted;
  if (part.Size().y < 0.5f && !rasters_->IsKept(picture)) {
    variant.band = {std::exchange(part.min.y, 0.0f), std::exchange(part.max.y, 1.0f)};
  }
  const Vec2 wholeSize = Snap(Over(quad.size, part.Size()));
  if (isPreparing_) {
    isUnfinished_ =
        !rasters_->Prepare(picture, wholeSize, variant, [this] { return !IsOutOfTime(); }) ||
        isUnfinished_;
    return;
  }
  const Raster& raster = rasters_->OfPicture(picture, wholeSize, variant);

  const Rect whole{{}, SizeOf(raster)};
  const Vec2 start{quad.mirrorX ? 1 - part.max.x : part.min.x,
                   quad.mirrorY ? 1 - part.max.y : part.min.y};
  const Rect source =
      SnapKeepingSize(Map({start, start + part.Size()}, kUnitRect, whole)).Intersection(whole);
  if (source.Empty()) return;

  const Rect destination = Rect::Around(quad.center, quad.size);
  if (quad.degrees == 0) {
    Copy(raster, tint, source, whole.max == wholeSize ? SnapKeepingSize(destination) : destination);
    return;
  }
  ClearIfDue();
  SdlDraw draw = Tint(raster, tint);
  draw.kind = SdlDraw::Kind::kRotatedCopy;
  draw.from = ToPixels(source);
  draw.to = AsSoftwareDraws(Rect::Around(quad.center, size));
  draw.degrees = quad.degrees;
  Submit(draw);
}

void SdlRenderer::DrawSliced(std::string_view picture, const Rect& rect, float border, float scale,
                             Color tint) {
  const Rect box = SnapKeepingSize(rect);
  if (!box.Overlaps(clip_) || tint.a <= 0 || scale <= 0 || IsOutOfTime()) return;
  const float room = std::min(box.Size().x, box.Size().y) / 2;
  if (border * scale > room) scale = room / border;

  const Vec2 wanted = Snap(PictureSize(picture) * scale);
  if (!(wanted.x > 0 && wanted.y > 0)) return;
  const Raster& raster = rasters_->OfPicture(picture, wanted, {.sliced = true});
  if (isPreparing_) return;
  const SdlDraw draw = Tint(raster, tint);

  // The rim is rounded up so that no part of a curve is stretched, but leaves a middle to stretch.
  const auto rimWithin = [](float rim, float side) {
    return std::min(std::ceil(rim), std::floor((side - 1) / 2));
  };
  const Rect whole{{}, SizeOf(raster)};
  const float shownRim = std::min(border * scale, std::floor(room));
  const Vec2 rim{rimWithin(shownRim, wanted.x), rimWithin(shownRim, wanted.y)};
  const Vec2 scaledRim = Over(Times(rim, whole.max), wanted);
  const Vec2 sourceRim{rimWithin(scaledRim.x, whole.max.x), rimWithin(scaledRim.y, whole.max.y)};
  if (const Raster* composed = Composed(raster, box.Size(), rim, sourceRim)) {
    Copy(*composed, tint, {{}, box.Size()}, box);
    return;
  }
  DrawCells(raster, draw, box, rim, sourceRim);
}

// The frame of a panel is its cells again and again: once it has kept its size for a few frames,
// they are drawn once into a picture of their own, without the tint, which is then copied whole.
// The copy blends each pixel as the cell's own copy would have, and a frame has one draw for it in
// place of a dozen or more.
const Raster* SdlRenderer::Composed(const Raster& raster, Vec2 size, Vec2 rim, Vec2 sourceRim) {
  const std::uint64_t key = Mix(
      Mix(Mix(raster.serial, Bits(size.x) << 32 | Bits(size.y)), Bits(rim.x) << 32 | Bits(rim.y)),
      Bits(sourceRim.x) << 32 | Bits(sourceRim.y));
  std::unique_ptr<ComposedSlices>& entry = composed_[key];
  if (!entry || entry->serial != raster.serial || entry->size != size || entry->rim != rim ||
      entry->sourceRim != sourceRim) {
    if (entry && entry->raster.texture) composedBytes_ -= BytesOf(entry->raster);
    entry = std::make_unique<ComposedSlices>(
        ComposedSlices{.serial = raster.serial, .size = size, .rim = rim, .sourceRim = sourceRim});
  }
  ComposedSlices& composed = *entry;
  if (composed.lastFrame < frameNumber_ - 1) composed.frames = 0;
  if (composed.lastFrame != frameNumber_) ++composed.frames;
  composed.lastFrame = frameNumber_;
  if (composed.raster.texture || composed.failed) {
    return composed.raster.texture ? &composed.raster : nullptr;
  }
  // Beyond its budget, as while a window is resized a step at a time, a frame draws its cells.
  constexpr std::size_t kComposedBudget = std::size_t{16} << 20;
  const std::size_t bytes = BytesOf(size);
  if (composed.frames < TextureCache::kFramesToSettle || composedBytes_ + bytes > kComposedBudget)
    return nullptr;

  // The cells, as they would be drawn untinted at the corner of a target of their own.
  std::vector<SdlDraw> cells;
  const Rect clip = std::exchange(clip_, Rect{{}, size});
  capture_ = &cells;
  DrawCells(raster, Tint(raster, kWhite), {{}, size}, rim, sourceRim);
  capture_ = nullptr;
  clip_ = clip;

  SDL_Renderer* const renderer = target_.renderer.get();
  const PixelSize pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
  SdlPtr<SDL_Texture> texture{SDL_CreateTexture(
      renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixels.width, pixels.height)};
  SDL_Texture* const before = SDL_GetRenderTarget(renderer);
  SDL_Rect viewport{};
  SDL_Rect clipInSdl{};
  SDL_RenderGetViewport(renderer, &viewport);
  SDL_RenderGetClipRect(renderer, &clipInSdl);
  const bool wasClipped = SDL_RenderIsClipEnabled(renderer);
  if (!texture || SDL_SetRenderTarget(renderer, texture.get()) != 0) {
    composed.failed = true;
    return nullptr;
  }
  // Each cell's pixels go in as they are, to be blended only when the whole is copied.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  for (SdlDraw cell : cells) {
    cell.blend = SDL_BLENDMODE_NONE;
    if (cell.kind == SdlDraw::Kind::kFill) {
      SDL_SetRenderDrawColor(renderer, cell.color.r, cell.color.g, cell.color.b, cell.color.a);
      SDL_RenderFillRect(renderer, &cell.from);
    } else if (cell.kind == SdlDraw::Kind::kCopy) {
      SetTint(cell);
      SDL_RenderCopyF(renderer, cell.texture, &cell.from, &cell.to);
    }
  }
  SDL_SetRenderTarget(renderer, before);
  SDL_RenderSetViewport(renderer, &viewport);
  SDL_RenderSetClipRect(renderer, wasClipped ? &clipInSdl : nullptr);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);

  composed.raster.texture = std::move(texture);
  composed.raster.pixels = {0, 0, pixels.width, pixels.height};
  composed.raster.visible = composed.raster.pixels;
  // The cells cover the whole box, so an opaque picture composes an opaque one.
  composed.raster.opaque = raster.opaque;
  composedBytes_ += bytes;
  composed.raster.serial = kComposedSerials | ++composedCount_;
  return &composed.raster;
}

void SdlRenderer::DrawCells(const Raster& raster, const SdlDraw& draw, const Rect& box, Vec2 rim,
                            Vec2 sourceRim) {
  const Rect whole{{}, SizeOf(raster)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect source = Slice(whole, sourceRim, column, row);
      const Rect destination = Slice(box, rim, column, row);
      const Rect visible = destination.Intersection(clip_);
      if (source.Empty() || visible.Empty() ||
          FillFlatCell(raster, draw.color, source, destination, visible))
        continue;
      // Clipped here: SDL drops a stretched strip whose visible part is under one source pixel.
      const SDL_Rect from =
          ToPixels(GrowToPixels(Map(visible, destination, source)).Intersection(source));
      ClearIfDue();
      SdlDraw copy = draw;
      copy.from = from;
      copy.to = ToFloats(visible);
      Submit(copy);
    }
  }
}

// The software renderer fills several times faster than it scales a copy. A cell whose lines
// along the stretch each keep one colour is filled line by line, with the colour that SDL's tinted
// copy would have blended, so the pixels are the same. Answers whether it was.
bool SdlRenderer::FillFlatCell(const Raster& raster, SDL_Color tint, const Rect& source,
                               const Rect& destination, const Rect& visible) {
  const bool wider = source.Size().x != destination.Size().x;
  const bool taller = source.Size().y != destination.Size().y;
  if (raster.rows.empty() || (!wider && !taller)) return false;
  const SDL_Rect from = ToPixels(source);
  const SDL_Rect to = ToPixels(visible);
  const auto spans = [](const FlatRun& run, int start, int length) {
    return run.from <= start && start + length <= run.to;
  };

  // The lines across the stretch must match pixel for pixel, and one way is enough.
  const std::span<const FlatRun> lines = wider ? std::span(raster.rows).subspan(from.y, from.h)
                                               : std::span(raster.columns).subspan(from.x, from.w);
  if (!std::ranges::all_of(lines, [&](const FlatRun& line) {
        return wider ? spans(line, from.x, from.w) : spans(line, from.y, from.h);
      })) {
    return false;
  }
  const auto sameColor = [](const FlatRun& a, const FlatRun& b) {
    return std::memcmp(&a.color, &b.color, sizeof a.color) == 0;
  };
  if (wider && taller) {
    if (!std::ranges::all_of(lines, [&](const FlatRun& line) { return sameColor(line, lines[0]); }))
      return false;
    Fill(to, Modulated(lines[0].color, tint));
    return true;
  }

  // One rectangle for each band of lines of one colour.
  const int first = wider ? to.y - static_cast<int>(destination.min.y)
                          : to.x - static_cast<int>(destination.min.x);
  const int count = wider ? to.h : to.w;
  for (int start = 0; start < count;) {
    int end = start + 1;
    while (end < count && sameColor(lines[first + end], lines[first + start])) ++end;
    const SDL_Rect band = wider ? SDL_Rect{to.x, to.y + start, to.w, end - start}
                                : SDL_Rect{to.x + start, to.y, end - start, to.h};
    Fill(band, Modulated(lines[first + start].color, tint));
    start = end;
  }
  return true;
}

void SdlRenderer::DrawSector(std::string_view picture, const Rect& rect, float turns, Color tint) {
  if (turns >= 1) return DrawPicture(picture, {rect.Center(), rect.Size()}, tint, kUnitRect);
  const Rect box = SnapKeepingSize(rect);
  if (!(turns > 0) || !box.Overlaps(clip_) || IsOutOfTime()) return;
  const Raster& raster = rasters_->OfPicture(picture, box.Size());
  if (isPreparing_) return;

  // Copies alone, which the software renderer makes far faster than triangles: a quarter whole for
  // each that the hand has passed, and the quarter it is in a line of pixels at a time, each as far
  // as the hand, judged at the middle of its pixels. As the hand moves, only the lines it crosses
  // change, and only they need be drawn again.
  const Rect whole{{}, SizeOf(raster)};
  const auto copy = [&](Vec2 from, Vec2 to) {
    const Rect part{from, to};
    // A stand-in raster of another size still gives each line at least a line of its own.
    if (!part.Empty())
      Copy(raster, tint, GrowToPixels(Map(part, box, whole)).Intersection(whole), part);
  };
  const Vec2 center = box.Center();
  const Vec2 split = box.min + Vec2{std::floor(box.Size().x / 2), std::floor(box.Size().y / 2)};
  const Vec2 hand = Times(HandOnSquare(turns) - Uniform(0.5f), box.Size());
  const int quarter = std::min(static_cast<int>(turns * 4), 3);
  // Clockwise from twelve: top right, bottom right, bottom left, top left.
  const std::array<Rect, 4> quarters{{{{split.x, box.min.y}, {box.max.x, split.y}},
                                      {split, box.max},
                                      {{box.min.x, split.y}, {split.x, box.max.y}},
                                      {box.min, split}}};
  for (int passed = 0; passed < quarter; ++passed) copy(quarters[passed].min, quarters[passed].max);

  const Rect& in = quarters[quarter];
  const bool byRows = quarter % 2 == 0;  // Lines run across the edge that the hand set out from.
  const float lines = byRows ? in.Size().y : in.Size().x;
  for (int line = 0; line < static_cast<int>(lines); ++line) {
    if (byRows) {
      const float y = in.min.y + static_cast<float>(line);
      // Where the hand crosses the middle of the row; a hand along the row reaches the edge.
      const float crossing = hand.y == 0 ? (hand.x > 0 ? box.max.x : box.min.x)
                                         : center.x + (y + 0.5f - center.y) * hand.x / hand.y;
      const float reached = std::clamp(std::round(crossing), in.min.x, in.max.x);
      // The top right quarter fills from twelve to the right; the bottom left from six leftwards.
      copy({quarter == 0 ? in.min.x : reached, y}, {quarter == 0 ? reached : in.max.x, y + 1});
    } else {
      const float x = in.min.x + static_cast<float>(line);
      const float crossing = hand.x == 0 ? (hand.y > 0 ? box.max.y : box.min.y)
                                         : center.y + (x + 0.5f - center.x) * hand.y / hand.x;
      const float reached = std::clamp(std::round(crossing), in.min.y, in.max.y);
      copy({x, quarter == 1 ? in.min.y : reached}, {x + 1, quarter == 1 ? reached : in.max.y});
    }
  }
}

void SdlRenderer::DrawGlyph(const Glyph& glyph, Vec2 pen, Color color) {
  const Rect reach = Rect::Around(pen, Uniform(3 * (glyph.size + glyph.outline)));
  if (!(glyph.size >= 1) || color.a <= 0 || !reach.Overlaps(clip_) || IsOutOfTime()) return;

  const float fineX = Snap(pen.x * kOversampling) / kOversampling;
  const Vec2 wholePen{std::floor(fineX), Snap(pen.y)};
  const Raster& raster =
      rasters_->OfGlyph(glyph, static_cast<int>((fineX - wholePen.x) * kOversampling));
  if (!raster.texture || isPreparing_) return;

  const float scale =
      std::round(glyph.size * kOversampling) / static_cast<float>(raster.size.height);
  const Vec2 corner = wholePen - ToVec2(raster.pen.x, raster.pen.y) * scale;
  Copy(raster, color, {{}, SizeOf(raster)}, {corner, corner + SizeOf(raster) * scale});
}

void SdlRenderer::Copy(const Raster& raster, Color tint, Rect source, Rect destination) {
  // Copied pixel for pixel, what is wholly transparent would blend to what is there: it is left
  // out, and with it its share of the blending and of what a change makes to be drawn again.
  if (source.Size() == destination.Size() && !raster.opaque) {
    const SDL_Rect& shown = raster.visible;
    const Rect trimmed = source.Intersection(
        {ToVec2(shown.x, shown.y), ToVec2(shown.x + shown.w, shown.y + shown.h)});
    if (trimmed.Empty()) return;
    destination = {destination.min + (trimmed.min - source.min),
                   destination.max + (trimmed.max - source.max)};
    source = trimmed;
  }
  const Rect visible = destination.Intersection(clip_);
  if (visible.Empty()) return;
  // The software renderer would scale all of a zoomed backdrop, then show a corner of it.
  if (visible != destination && source.Size() != destination.Size()) {
    const Rect needed = GrowToPixels(Map(visible, destination, source)).Intersection(source);
    destination = GrowToPixels(Map(needed, source, destination));
    source = needed;
  }
  SdlDraw draw = Tint(raster, tint);
  draw.from = ToPixels(source);
  draw.to = AsSoftwareDraws(destination);
  ClearUnlessCovered({{draw.to.x, draw.to.y}, {draw.to.x + draw.to.w, draw.to.y + draw.to.h}},
                     draw.blend == SDL_BLENDMODE_NONE);
  Submit(draw);
}

void SdlRenderer::Capture(std::string_view picture, const Rect& area) {
  DrawNow();
  Rect visible = SnapEdges(area).Intersection(WindowRect());
  if (visible.Empty()) visible = kUnitRect;
  rasters_->Keep(picture, *ReadPixels(target_.renderer.get(), visible),
                 visible.Size() / canvasScale_);
}

Color SdlRenderer::PixelAt(int x, int y) {
  DrawNow();
  const auto pixel = ReadPixels(target_.renderer.get(), {ToVec2(x, y), ToVec2(x + 1, y + 1)});
  return Color::Hex(Row(*pixel, 0)[0]);
}

void SdlRenderer::SavePng(const std::filesystem::path& file) {
  DrawNow();
  if (IMG_SavePNG(ReadPixels(target_.renderer.get(), WindowRect()).get(), file.c_str()) != 0) {
    ThrowSdlError("Cannot write " + file.string());
  }
}

}  // namespace featherfield

namespace featherfield {

void SdlRenderer::BeginPreparing(double seconds) {
  isPreparing_ = true;
  wasOutOfTime_ = false;
  isUnfinished_ = false;
  // A frame that has drawn for long already, such as one with a panel over the field, leaves
  // less: only enough to go on at all.
  using Seconds = std::chrono::duration<double>;
  constexpr Seconds kBusyFrame{0.010};
  constexpr Seconds kLeast{0.001};
  const auto now = std::chrono::steady_clock::now();
  if (std::isinf(seconds)) {
    deadline_ = std::chrono::steady_clock::time_point::max();
    clipBeforePreparing_ = clip_;
    return;
  }
  const Seconds most{seconds};
  deadline_ = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::clamp(
                        Seconds(frameStart_ + kBusyFrame - now), std::min(kLeast, most), most));
  clipBeforePreparing_ = clip_;
}

bool SdlRenderer::EndPreparing() {
  isPreparing_ = false;
  clip_ = clipBeforePreparing_;
  return !wasOutOfTime_ && !isUnfinished_;
}

bool SdlRenderer::IsOutOfTime() {
  if (isPreparing_ && !wasOutOfTime_ && std::chrono::steady_clock::now() >= deadline_) {
    wasOutOfTime_ = true;
  }
  return isPreparing_ && wasOutOfTime_;
}

void SdlRenderer::Finish() {
  DrawNow();
  SDL_RenderFlush(target_.renderer.get());
}

void SdlRenderer::Record(const SdlDraw& draw) { recording_.push_back(draw); }

void SdlRenderer::StartRecording() {
  recording_.clear();
  isRecording_ = true;
}

std::size_t SdlRenderer::StopRecording() {
  isRecording_ = false;
  return recording_.size();
}

void SdlRenderer::ReplayRecording() {
  for (const SdlDraw& draw : recording_) Run(target_.renderer.get(), draw);
}

void SdlRenderer::Submit(const SdlDraw& draw) {
  if (capture_) {
    capture_->push_back(draw);
    return;
  }
  if (redrawsOnlyChanges_) {
    frame_.push_back(draw);
    hasUndrawn_ = true;
    return;
  }
  Run(target_.renderer.get(), draw);
  if (isRecording_) Record(draw);
}

void SdlRenderer::DrawNow() {
  ClearIfDue();
  if (redrawsOnlyChanges_) DrawWhatChanged();
}

// The window is cut into tiles, and each tile keeps a digest of the draws that reach it, in
// order. Where a tile's digest is the one of the frame last drawn, its pixels would come out as
// they are, and it is left alone. The rest is drawn again, a rectangle at a time: whatever of the
// frame reaches the rectangle, clipped to it, starting from the clear or the backdrop under it.
void SdlRenderer::DrawWhatChanged() {
  if (!hasUndrawn_ && !target_.mayHaveLostPixels) return;
  hasUndrawn_ = false;
  const Vec2 size = WindowSize();
  const SDL_Rect window{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)};
  const int columns = (window.w + kTile - 1) / kTile;
  const int rows = (window.h + kTile - 1) / kTile;
  tiles_.assign(static_cast<std::size_t>(columns) * rows, 0);
  std::vector<SDL_Rect> wholes;  // The reaches of what draws whole.
  SDL_Rect clip = window;
  for (SdlDraw& draw : frame_) {
    if (draw.kind == SdlDraw::Kind::kClip) clip = draw.from;
    FindReach(draw, clip, window);
    if (SDL_RectEmpty(&draw.reach)) continue;
    if (draw.drawsWhole) wholes.push_back(draw.reach);
    const std::uint64_t digest = DigestOf(draw, clip);
    const SDL_Rect tiles = Within(draw.reach, window);
    for (int row = tiles.y / kTile; row <= (tiles.y + tiles.h - 1) / kTile; ++row) {
      for (int column = tiles.x / kTile; column <= (tiles.x + tiles.w - 1) / kTile; ++column) {
        // Cheap, and still tells the order apart: the digests are well mixed already.
        std::uint64_t& tile = tiles_[static_cast<std::size_t>(row) * columns + column];
        tile = tile * 0x100000001b3 + digest;
      }
    }
  }

  std::vector<SDL_Rect> regions;
  if (target_.mayHaveLostPixels || drawnTiles_.size() != tiles_.size() || drawnWidth_ != window.w) {
    regions.push_back(window);
  } else {
    // Runs of changed tiles along each row; a run under one just as wide lengthens it.
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns;) {
        const auto changed = [&](int at) {
          const std::size_t tile = static_cast<std::size_t>(row) * columns + at;
          return tiles_[tile] != drawnTiles_[tile];
        };
        if (!changed(column)) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < columns && changed(column)) ++column;
        const SDL_Rect run{start * kTile, row * kTile, (column - start) * kTile, kTile};
        const auto above = std::ranges::find_if(regions, [&](const SDL_Rect& region) {
          return region.x == run.x && region.w == run.w && region.y + region.h == run.y;
        });
        if (above != regions.end()) {
          above->h += kTile;
        } else {
          regions.push_back(run);
        }
      }
    }
    if (regions.size() > kMostRegions) {
      regions = {std::accumulate(regions.begin() + 1, regions.end(), regions.front(), Union)};
    }
  }
  // A region takes in whole whatever would draw otherwise when clipped, and regions that come to
  // overlap are joined, so that no pixel is drawn twice.
  for (bool changed = true; changed;) {
    changed = false;
    for (SDL_Rect& region : regions) {
      region = Within(region, window);
      for (bool grew = true; grew;) {
        grew = false;
        for (const SDL_Rect& reach : wholes) {
          if (Overlap(reach, region) && !Contains(region, reach)) {
            region = Union(region, reach);
            grew = true;
          }
        }
      }
    }
    for (std::size_t a = 0; a < regions.size() && !changed; ++a) {
      for (std::size_t b = a + 1; b < regions.size(); ++b) {
        if (!Overlap(regions[a], regions[b])) continue;
        regions[a] = Union(regions[a], regions[b]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(b));
        changed = true;
        break;
      }
    }
  }
  for (const SDL_Rect& region : regions) Redraw(region, window);
  if (target_.sendsOnlyWhatWasDrawn) {
    target_.drawnSinceSent.insert(target_.drawnSinceSent.end(), regions.begin(), regions.end());
  }

  std::swap(tiles_, drawnTiles_);
  drawnWidth_ = window.w;
  target_.mayHaveLostPixels = false;
}

void SdlRenderer::Redraw(const SDL_Rect& region, const SDL_Rect& window) {
  SDL_Renderer* const renderer = target_.renderer.get();
  const auto submit = [&](const SdlDraw& draw) {
    Run(renderer, draw);
    if (isRecording_) Record(draw);
  };
  SDL_Rect clip = window;
  std::optional<SDL_Rect> clipInSdl;
  for (const SdlDraw& draw : frame_) {
    if (draw.kind == SdlDraw::Kind::kClip) clip = draw.from;
    if (!Overlap(draw.reach, region)) continue;
    const bool isClear = draw.kind == SdlDraw::Kind::kClear;
    const SDL_Rect wanted = isClear ? region : Within(clip, region);
    if (!clipInSdl || !SDL_RectEquals(&*clipInSdl, &wanted)) {
      submit({.kind = SdlDraw::Kind::kClip, .from = wanted});
      clipInSdl = wanted;
    }
    // The clear fills the whole window whatever the clip.
    submit(isClear ? SdlDraw{.kind = SdlDraw::Kind::kFill, .color = draw.color, .from = region}
                   : draw);
  }
}

}  // namespace featherfield
