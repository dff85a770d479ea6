#pragma once

#include <cstdint>
#include <vector>

namespace featherfield {

// How much of each pixel a glyph covers, row by row.
struct GlyphMask {
  int width = 0;
  int height = 0;
  int penX = 0;
  int penY = 0;
  std::vector<std::uint8_t> coverage;

  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0 : coverage[y * width + x];
  }
};

// Moves every edge outward by a small, possibly fractional, number of pixels.
GlyphMask Thicken(GlyphMask mask, float pixels);

// Glyphs are drawn this many times too large and then reduced. That places them between pixels,
// which keeps small text evenly spaced, and gives outlines of any width.
inline constexpr int kOversampling = 4;

// Reduces an oversampled glyph, moved right by `shift` of its own pixels and fattened all round by
// `outline` pixels of the result. A blank glyph gives an empty mask.
GlyphMask Reduce(const GlyphMask& large, int shift, float outline);

}  // namespace featherfield
