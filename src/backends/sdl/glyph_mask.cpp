#include "backends/sdl/glyph_mask.h"

#include <algorithm>
#include <cmath>

namespace featherfield {
namespace {

constexpr int kHalfCovered = 128;

struct InkBounds {
  int left, top, right, bottom;  // The last two lie just past the ink.
};

InkBounds FindInk(const GlyphMask& mask) {
  InkBounds ink{mask.width, mask.height, 0, 0};
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.At(x, y) == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1), y + 1};
    }
  }
  return ink;
}

int ReducedFloor(int length) {
  return static_cast<int>(std::floor(static_cast<float>(length) / kOversampling));
}

// The mean of the block of large pixels that starts at `left`, `top`.
int BlockCoverage(const GlyphMask& large, int left, int top) {
  int sum = 0;
  for (int y = top; y < top + kOversampling; ++y) {
    for (int x = left; x < left + kOversampling; ++x) sum += large.At(x, y);
  }
  return sum / (kOversampling * kOversampling);
}

// For each row, how far its ink is from the pixel boundary `x`; `reach` when it is no nearer.
std::vector<int> GapsToInk(const GlyphMask& large, int x, int reach) {
  std::vector<int> gaps(large.height);
  for (int y = 0; y < large.height; ++y) {
    int& gap = gaps[y];
    while (gap < reach && large.At(x + gap, y) < kHalfCovered &&
           large.At(x - 1 - gap, y) < kHalfCovered) {
      ++gap;
    }
  }
  return gaps;
}

// The distance from the pixel boundary `y`, in the column that `gaps` describes, to the ink.
float DistanceToInk(const std::vector<int>& gaps, int y, int reach) {
  int nearest = reach * reach;
  const int end = std::min(y + reach, static_cast<int>(gaps.size()));
  for (int row = std::max(y - reach, 0); row < end; ++row) {
    const int rise = row < y ? y - 1 - row : row - y;
    nearest = std::min(nearest, gaps[row] * gaps[row] + rise * rise);
  }
  return std::sqrt(static_cast<float>(nearest));
}

// Moves the edges that face along one axis outward by `amount`, a pixel at most.
GlyphMask Spread(const GlyphMask& mask, int dx, int dy, float amount) {
  GlyphMask spread{mask.width + 2 * dx, mask.height + 2 * dy, mask.penX + dx, mask.penY + dy};
  spread.coverage.reserve(static_cast<std::size_t>(spread.width) * spread.height);
  for (int y = -dy; y < mask.height + dy; ++y) {
    for (int x = -dx; x < mask.width + dx; ++x) {
      const int own = mask.At(x, y);
      const int densest = std::max({own, mask.At(x - dx, y - dy), mask.At(x + dx, y + dy)});
      const int gain = static_cast<int>(static_cast<float>(densest - own) * amount);
      spread.coverage.push_back(static_cast<std::uint8_t>(own + gain));
    }
  }
  return spread;
}

}  // namespace

GlyphMask Thicken(GlyphMask mask, float pixels) {
  for (; pixels > 0; pixels -= 1) {
    const float amount = std::min(pixels, 1.f);
    mask = Spread(Spread(mask, 1, 0, amount), 0, 1, amount);
  }
  return mask;
}

GlyphMask Reduce(const GlyphMask& large, int shift, float outline) {
  const InkBounds ink = FindInk(large);
  if (ink.right == 0) return {};

  // One clear pixel all round lets a scaled glyph fade out at its edge.
  const int margin = static_cast<int>(std::ceil(outline)) + 1;
  const int largePenX = large.penX - shift;
  GlyphMask mask;
  mask.penX = margin - ReducedFloor(ink.left - largePenX);
  mask.penY = margin - ReducedFloor(ink.top - large.penY);
  mask.width = mask.penX + ReducedFloor(ink.right - 1 - largePenX) + 1 + margin;
  mask.height = mask.penY + ReducedFloor(ink.bottom - 1 - large.penY) + 1 + margin;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);

  constexpr int kToCenter = kOversampling / 2;
  const int reach = margin * kOversampling;
  for (int x = 0; x < mask.width; ++x) {
    const int left = largePenX + (x - mask.penX) * kOversampling;
    const auto gaps = outline > 0 ? GapsToInk(large, left + kToCenter, reach) : std::vector<int>();
    for (int y = 0; y < mask.height; ++y) {
      const int top = large.penY + (y - mask.penY) * kOversampling;
      int coverage = BlockCoverage(large, left, top);
      if (outline > 0) {
        const float distance = DistanceToInk(gaps, top + kToCenter, reach) / kOversampling;
        const float inside = std::clamp(outline + 0.5f - distance, 0.f, 1.f);
        coverage = std::max(coverage, static_cast<int>(inside * 255));
      }
      mask.coverage[y * mask.width + x] = static_cast<std::uint8_t>(coverage);
    }
  }
  return mask;
}

}  // namespace featherfield
