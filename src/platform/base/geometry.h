#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace featherfield {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
};

constexpr Vec2 Uniform(float value) { return {value, value}; }

// Exactly `to` at t = 1, so whatever is tweened ends on its target and not a hair beside it.
constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
  return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};
inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// Maps one coordinate system into another: where its two axes and its origin land.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns from the x axis toward the y axis, then moves.
  static Transform Of(Vec2 position, Vec2 scale, float degrees = 0) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(degrees * kRadiansPerDegree);
    const float sine = std::sin(degrees * kRadiansPerDegree);
    return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
  }

  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  constexpr Transform operator*(const Transform& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), (*this)(inner.origin)};
  }

  // Negative when the transform mirrors, and 0 when it collapses everything to a line or a point.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // The point that maps to `point`; the origin when the transform is collapsed.
  constexpr Vec2 Inverse(Vec2 point) const {
    const float determinant = Determinant();
    if (determinant == 0) return {};
    const Vec2 d = point - origin;
    return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} / determinant;
  }

  // The upright rectangle that encloses a rectangle of `size` centred on the inner origin.
  Rect Bounds(Vec2 size) const {
    return Rect::Around(origin, {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                 std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
};

}  // namespace featherfield
