#include "backends/sdl/texture_cache.h"

#include <algorithm>
#include <map>

namespace featherfield {
namespace {

// SDL's own records of a texture outweigh a small glyph's pixels.
constexpr std::size_t kBytesPerTexture = 1024;

std::size_t Bytes(const Raster& raster) {
  // Starting from a std::size_t keeps the whole product out of int.
  return kBytesPerTexture + std::size_t{4} * raster.pixels.w * raster.pixels.h;
}

// The smallest raster that would not look blurred at `size`: one at least four fifths as large.
Raster* StandIn(std::vector<Raster>& rasters, PixelSize size) {
  Raster* best = nullptr;
  for (Raster& raster : rasters) {
    // Whole numbers keep this exact: for a width of 100, 80 passes (400 against 400) and 79 does
    // not.
    if (raster.size.width * 5 < size.width * 4 || raster.size.height * 5 < size.height * 4)
      continue;
    if (!best || raster.size.width < best->size.width) best = &raster;
  }
  return best;
}

}  // namespace

void TextureCache::BeginFrame(std::size_t budgetBytes) {
  std::swap(lastFrame_, thisFrame_);
  thisFrame_.clear();
  nextOfLastFrame_ = 0;
  // This must come before frame_ advances, since Shrink spares what was used in frame_, still the
  // frame just drawn. Going down to three quarters leaves room before the next eviction.
  if (bytes_ > budgetBytes) Shrink(budgetBytes / 4 * 3);
  ++frame_;
  settledPixels_ = 0;
}

// The last frame's answer for the same ask at the same point, or a step later if something it
// asked for is no longer asked for.
Raster* TextureCache::AsLastFrame(std::uint64_t shape, PixelSize size) {
  for (std::size_t at = nextOfLastFrame_; at < lastFrame_.size() && at <= nextOfLastFrame_ + 1;
       ++at) {
    const Answer& answer = lastFrame_[at];
    // A miss leaves the position alone, so after a newly inserted request the old order is picked
    // up again.
    if (answer.shape != shape || answer.size != size) continue;
    nextOfLastFrame_ = at + 1;
    thisFrame_.push_back(answer);
    return answer.raster;
  }
  return nullptr;
}

const Raster& TextureCache::Get(std::uint64_t shape, PixelSize size,
                                const std::function<Raster(PixelSize)>& rasterise) {
  if (Raster* const answered = AsLastFrame(shape, size)) {
    answered->lastUsed = frame_;
    return *answered;
  }
  Shape& known = shapes_[shape];
  const auto exact = std::ranges::find(known.rasters, size, &Raster::size);
  Raster* raster = exact == known.rasters.end() ? nullptr : &*exact;
  if (raster) thisFrame_.push_back({shape, size, raster});

  if (!raster && sizing_ == Sizing::kOnceSettled && !known.rasters.empty()) {
    const int pixels = size.width * size.height;
    if (!HasSettled(known, size)) {
      raster = StandIn(known.rasters, size);
      // It is growing, so leave it room.
      size = {size.width * 4 / 3, size.height * 4 / 3};
    } else if (settledPixels_ > 0 && settledPixels_ + pixels > kSettledPixelsPerFrame) {
      // The first settled raster of a frame is exempt from the limit, or one larger than the limit
      // could wait forever.
      raster = StandIn(known.rasters, size);
    }
    if (!raster) settledPixels_ += pixels;
  }
  if (!raster) raster = &Add(known, size, rasterise(size));
  raster->lastUsed = frame_;
  return *raster;
}

void TextureCache::Put(std::uint64_t shape, PixelSize size, Raster raster) {
  Add(shapes_[shape], size, std::move(raster)).lastUsed = frame_;
}

Raster& TextureCache::Add(Shape& shape, PixelSize size, Raster raster) {
  // The shape's rasters may move.
  lastFrame_.clear();
  thisFrame_.clear();
  Raster& added = shape.rasters.emplace_back(std::move(raster));
  added.size = size;
  bytes_ += Bytes(added);
  return added;
}

bool TextureCache::HasSettled(Shape& shape, PixelSize size) const {
  std::erase_if(shape.requests, [&](const Request& old) { return old.lastFrame < frame_ - 1; });
  const auto found = std::ranges::find(shape.requests, size, &Request::size);
  Request& request = found != shape.requests.end()
                         ? *found
                         : shape.requests.emplace_back(Request{size, frame_, frame_});
  request.lastFrame = frame_;
  // Both ends count: first asked for in frame 10, a size settles in frame 15.
  return frame_ - request.firstFrame + 1 >= kFramesToSettle;
}

void TextureCache::Shrink(std::size_t targetBytes) {
  lastFrame_.clear();
  std::map<std::int64_t, std::size_t> bytesByLastUse;
  for (const auto& [key, shape] : shapes_) {
    for (const Raster& raster : shape.rasters) bytesByLastUse[raster.lastUsed] += Bytes(raster);
  }
  std::int64_t newestDropped = -1;
  for (const auto& [frame, bytes] : bytesByLastUse) {
    // Whole frames go, oldest first. With 100 bytes held, a target of 60, and 30, 20 and 50 bytes
    // last used in frames 3, 4 and 9, frames 3 and 4 go.
    if (bytes_ <= targetBytes || frame == frame_) break;
    bytes_ -= bytes;
    newestDropped = frame;
  }
  for (auto& [key, shape] : shapes_) {
    std::erase_if(shape.rasters, [&](const Raster& old) { return old.lastUsed <= newestDropped; });
  }
  std::erase_if(shapes_, [](const auto& entry) { return entry.second.rasters.empty(); });
}

}  // namespace featherfield
