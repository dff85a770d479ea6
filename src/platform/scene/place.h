#pragma once

#include "platform/base/geometry.h"

namespace featherfield {

// Where a widget lies inside its parent along one axis. Each edge is a fraction of the parent's
// length plus an offset in canvas pixels.
struct Span {
  float startAnchor = 0.5f;
  float startOffset = 0;
  float endAnchor = 0.5f;
  float endOffset = 0;

  constexpr float Length(float parent) const {
    return (endAnchor - startAnchor) * parent + endOffset - startOffset;
  }
  // Measured from the parent's centre.
  constexpr float Middle(float parent) const {
    return ((startAnchor + endAnchor - 1) * parent + startOffset + endOffset) / 2;
  }
};

constexpr Span Left(float margin, float length) { return {0, margin, 0, margin + length}; }
constexpr Span Right(float margin, float length) { return {1, -margin - length, 1, -margin}; }
constexpr Span Top(float margin, float length) { return Left(margin, length); }
constexpr Span Bottom(float margin, float length) { return Right(margin, length); }
// Centred on the point `fraction` of the way across the parent, then moved by `offset`.
constexpr Span At(float fraction, float length, float offset = 0) {
  return {fraction, offset - length / 2, fraction, offset + length / 2};
}
constexpr Span Center(float length, float offset = 0) { return At(0.5f, length, offset); }
constexpr Span Stretch(float startMargin, float endMargin) {
  return {0, startMargin, 1, -endMargin};
}
constexpr Span Stretch(float margin = 0) { return Stretch(margin, margin); }
// One of `count` equal cells across the parent, `gap` apart.
constexpr Span Cell(int index, int count, float gap = 0) {
  const float start = static_cast<float>(index) / static_cast<float>(count);
  const float end = static_cast<float>(index + 1) / static_cast<float>(count);
  return {start, gap * start, end, gap * (end - 1)};
}

// An anchored rectangle. The default is a point at the parent's centre, as world objects are.
struct Place {
  Span x;
  Span y;

  constexpr Vec2 Size(Vec2 parent) const { return {x.Length(parent.x), y.Length(parent.y)}; }
  constexpr Vec2 Middle(Vec2 parent) const { return {x.Middle(parent.x), y.Middle(parent.y)}; }
};

constexpr Place Whole(float margin = 0) { return {Stretch(margin), Stretch(margin)}; }
constexpr Place Centered(float width, float height) { return {Center(width), Center(height)}; }

}  // namespace featherfield
