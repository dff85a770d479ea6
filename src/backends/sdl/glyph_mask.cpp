#include "backends/sdl/glyph_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace featherfield {
namespace {

constexpr int kHalfCovered = 128;

struct InkBounds {
  int left, top, right, bottom;  // The last two lie just past the ink.
};

InkBounds FindInk(const GlyphMask& mask) {
  InkBounds ink{mask.width, mask.height, 0, 0};
  for (int y = 0; y < mask.height; ++y) {
    const std::uint8_t* const row =
        mask.coverage.data() + static_cast<std::ptrdiff_t>(y) * mask.width;
    const std::uint8_t* const first = std::find_if(row, row + mask.width, [](auto c) { return c; });
    if (first == row + mask.width) continue;
    const std::uint8_t* last = row + mask.width - 1;
    while (*last == 0) --last;
    ink = {std::min(ink.left, static_cast<int>(first - row)), std::min(ink.top, y),
           std::max(ink.right, static_cast<int>(last - row) + 1), y + 1};
  }
  return ink;
}

int ReducedFloor(int length) {
  return static_cast<int>(std::floor(static_cast<float>(length) / kOversampling));
}

// The mean of the block of large pixels that starts at `left`, `top`.
int BlockCoverage(const GlyphMask& large, int left, int top) {
  int sum = 0;
  if (left >= 0 && top >= 0 && left + kOversampling <= large.width &&
      top + kOversampling <= large.height) {
    const std::uint8_t* row =
        large.coverage.data() + static_cast<std::ptrdiff_t>(top) * large.width;
    for (int y = 0; y < kOversampling; ++y, row += large.width) {
      for (int x = left; x < left + kOversampling; ++x) sum += row[x];
    }
  } else {
    for (int y = top; y < top + kOversampling; ++y) {
      for (int x = left; x < left + kOversampling; ++x) sum += large.At(x, y);
    }
  }
  return sum / (kOversampling * kOversampling);
}

// Where the nearest half-covered pixel of each row lies from each pixel boundary, looked up in
// O(1): an outline asks it of every column of every row, out to several pixels.
class InkNearby {
 public:
  explicit InkNearby(const GlyphMask& large)
      : width_(large.width),
        next_(static_cast<std::size_t>(large.width + 1) * large.height),
        prev_(next_.size()) {
    for (int y = 0; y < large.height; ++y) {
      int* const next = &next_[Row(y)];
      int* const prev = &prev_[Row(y)];
      next[width_] = kNone;
      for (int x = width_ - 1; x >= 0; --x) next[x] = IsInk(large, x, y) ? x : next[x + 1];
      prev[0] = -kNone;  // prev[x + 1] is for x.
      for (int x = 0; x < width_; ++x) prev[x + 1] = IsInk(large, x, y) ? x : prev[x];
    }
  }

  // For each row, how far its ink is from the pixel boundary `x`; `reach` when it is no nearer.
  std::vector<int> GapsToInk(int x, int reach) const {
    std::vector<int> gaps(next_.size() / (width_ + 1));
    for (std::size_t y = 0; y < gaps.size(); ++y) {
      const int* const next = &next_[Row(static_cast<int>(y))];
      const int* const prev = &prev_[Row(static_cast<int>(y))];
      const int right = next[std::clamp(x, 0, width_)] - x;
      const int left = x - 1 - prev[std::clamp(x, 0, width_)];
      gaps[y] = std::min({reach, right, left});
    }
    return gaps;
  }

 private:
  static constexpr int kNone = 1 << 28;

  static bool IsInk(const GlyphMask& large, int x, int y) {
    return large.coverage[y * large.width + x] >= kHalfCovered;
  }
  std::size_t Row(int y) const { return static_cast<std::size_t>(y) * (width_ + 1); }

  int width_;
  std::vector<int> next_;
  std::vector<int> prev_;
};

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
// Thickening an oversampled glyph is most of the work of a new glyph, so this reads a copy with a
// clear rim instead of checking every neighbour's bounds, and multiplies only once per difference.
GlyphMask Spread(const GlyphMask& mask, int dx, int dy, float amount) {
  constexpr int kRim = 2;  // Reaches a neighbour of a pixel just outside.
  const int paddedWidth = mask.width + 2 * kRim;
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(paddedWidth) *
                                   (mask.height + 2 * kRim));
  for (int y = 0; y < mask.height; ++y) {
    std::copy_n(mask.coverage.begin() + static_cast<std::ptrdiff_t>(y) * mask.width, mask.width,
                padded.begin() + static_cast<std::ptrdiff_t>(y + kRim) * paddedWidth + kRim);
  }
  std::array<std::uint8_t, 256> gains{};
  for (int difference = 0; difference < 256; ++difference) {
    gains[difference] =
        static_cast<std::uint8_t>(static_cast<int>(static_cast<float>(difference) * amount));
  }

  GlyphMask spread{mask.width + 2 * dx, mask.height + 2 * dy, mask.penX + dx, mask.penY + dy};
  spread.coverage.resize(static_cast<std::size_t>(spread.width) * spread.height);
  // Each points at the pixel (0, y) of a row, so that it can be indexed by x from -dx on.
  const auto row = [&](int x, int y) {
    return padded.data() + static_cast<std::ptrdiff_t>(y + kRim) * paddedWidth + kRim + x;
  };
  for (int y = -dy; y < mask.height + dy; ++y) {
    const std::uint8_t* const own = row(0, y);
    const std::uint8_t* const before = row(-dx, y - dy);
    const std::uint8_t* const after = row(dx, y + dy);
    std::uint8_t* const out =
        spread.coverage.data() + static_cast<std::ptrdiff_t>(y + dy) * spread.width + dx;
    for (int x = -dx; x < mask.width + dx; ++x) {
      const int covered = own[x];
      const int densest =
          std::max({covered, static_cast<int>(before[x]), static_cast<int>(after[x])});
      out[x] = static_cast<std::uint8_t>(covered + gains[densest - covered]);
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
  const std::optional<InkNearby> nearby =
      outline > 0 ? std::optional<InkNearby>(large) : std::nullopt;
  for (int x = 0; x < mask.width; ++x) {
    const int left = largePenX + (x - mask.penX) * kOversampling;
    const auto gaps = nearby ? nearby->GapsToInk(left + kToCenter, reach) : std::vector<int>();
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
