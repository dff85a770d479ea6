/*
 * Derives the camera size from the screen's aspect, and from both the rectangle in which doves may
 * stand, which can then be trimmed around a cover.
 */
#include "core/app/screen_fit.h"

#include <algorithm>

namespace featherfield {

float CameraSizeFor(float aspect) {
  struct Step {
    float leastAspect;
    float size;
  };
  constexpr Step kSteps[] = {{2.7f, 9.9f}, {2.65f, 9.8f},  {2.6f, 9.7f}, {2.55f, 9.6f},
                             {2.5f, 9.5f}, {2.45f, 9.25f}, {2.4f, 9.2f}, {2.35f, 8.9f},
                             {2.2f, 8.7f}, {2.0f, 8.5f}};
  // The steps must stay in falling order, as the first match wins: 2.22 passes over 2.35 and gets
  // 8.7.
  for (const auto [leastAspect, size] : kSteps) {
    if (aspect >= leastAspect) return size;
  }
  return 8;
}

namespace {

constexpr float kHalfADove = 0.6f;

}  // namespace

Rect FieldBoundsFor(float aspect) {
  constexpr float kWidest = 3.7f;
  // Half the visible width less half a dove. At aspect 2 that is 8.5 / 2 - 0.6 = 3.65; at 1.6 it
  // would be 4.4, so 3.7 holds.
  const float reach = std::min(kWidest, CameraSizeFor(aspect) / aspect - kHalfADove);
  return {{-reach, kFieldBottom}, {reach, kFieldTop}};
}

Rect FieldClearOf(Rect field, Rect cover) {
  constexpr float kClearance = kHalfADove + 0.5f;  // And a wandering step.
  constexpr float kLeast = 4;                      // Of height.
  Rect cleared = field;
  // Compares the sums of the edges, twice the middles, which spares halving both.
  const bool isNearerTop = cover.min.y + cover.max.y > field.min.y + field.max.y;
  if (isNearerTop) {
    cleared.max.y = std::min(field.max.y, cover.min.y - kClearance);
  } else {
    cleared.min.y = std::max(field.min.y, cover.max.y + kClearance);
  }
  // A cover from 2 to 3 lowers the top to 0.9 and leaves 5.85 of height, which is enough.
  return cleared.max.y - cleared.min.y < kLeast ? field : cleared;
}

}  // namespace featherfield
