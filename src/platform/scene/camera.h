#pragma once

#include <algorithm>

#include "platform/base/geometry.h"

namespace featherfield {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kShortestCanvas = 1920;  // 9:16. A wider window is letterboxed.
inline constexpr float kTallestCanvas = 3024;   // 1:2.8. So is a narrower one.
// The size that world pictures are drawn at.
inline constexpr float kPixelsPerUnit = 120;

// Turns canvas pixels (y down) into world units (y up), at the size pictures are drawn at.
inline constexpr Transform kPixelsToUnits{{1 / kPixelsPerUnit, 0}, {0, -1 / kPixelsPerUnit}, {}};

// How the canvas lies in the window.
struct Viewport {
  Vec2 canvasSize{kCanvasWidth, kShortestCanvas};
  float scale = 1;  // Window pixels per canvas pixel.
  Vec2 center;      // In window pixels.

  static Viewport Fit(Vec2 window) {
    window = {std::max(window.x, 1.0f), std::max(window.y, 1.0f)};
    const float height =
        std::clamp(kCanvasWidth * window.y / window.x, kShortestCanvas, kTallestCanvas);
    return {
        {kCanvasWidth, height}, std::min(window.x / kCanvasWidth, window.y / height), window / 2};
  }

  float Aspect() const { return canvasSize.y / canvasSize.x; }
  Rect Area() const { return Rect::Around(center, canvasSize * scale); }
  // Canvas coordinates are measured from the canvas's centre, y down.
  Transform CanvasToWindow() const { return Transform::Of(center, Uniform(scale)); }
};

struct Camera {
  Vec2 position;
  float size = 8;  // Half of the height that it shows, in world units.

  Transform CanvasToWorld(const Viewport& viewport) const {
    const float unitsPerPixel = 2 * size / viewport.canvasSize.y;
    return Transform::Of(position, {unitsPerPixel, -unitsPerPixel});
  }
  Transform WorldToWindow(const Viewport& viewport) const {
    const float pixelsPerUnit = viewport.scale * viewport.canvasSize.y / (2 * size);
    return Transform::Of(viewport.center, {pixelsPerUnit, -pixelsPerUnit}) *
           Transform::Of(-position, Uniform(1));
  }
};

}  // namespace featherfield
