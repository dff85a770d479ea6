/*
 * Splits a brush's transform into the centre, size, mirroring and angle of a quad.
 */
#include "platform/scene/graphic.h"

#include <cmath>

#include "platform/services/renderer.h"

namespace featherfield {

Quad Brush::QuadOf(Vec2 pictureSize) const {
  Quad quad{
      .center = toWindow.origin,
      .size = {toWindow.xAxis.Length() * pictureSize.x, toWindow.yAxis.Length() * pictureSize.y}};
  if (toWindow.xAxis.y == 0 && toWindow.yAxis.x == 0) {
    quad.mirrorX = toWindow.xAxis.x < 0;
    quad.mirrorY = toWindow.yAxis.y < 0;
  } else {
    // A turned picture needs one mirror at most: axes (0, 1) and (1, 0) have determinant -1, so
    // the right side flips to (0, -1) and the angle is -90 degrees.
    quad.mirrorX = toWindow.Determinant() < 0;
    const Vec2 right = quad.mirrorX ? -toWindow.xAxis : toWindow.xAxis;
    quad.degrees = std::atan2(right.y, right.x) / kRadiansPerDegree;
  }
  return quad;
}

}  // namespace featherfield
