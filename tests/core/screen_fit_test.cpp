/*
 * Checks how the camera size and the field's bounds follow the screen's shape, and how the field
 * gives way to a cover. The aspect here is height over width, so a taller screen has a larger one.
 */
#include "core/app/screen_fit.h"

#include <gtest/gtest.h>

#include "platform/scene/camera.h"

namespace featherfield {
namespace {

TEST(ScreenFit, TheCameraStepsBackAtExactlyEachAspect) {
  // Heights are for a width of 1080: 2160 is aspect 2 and gives 8.5, while 2159 still gives 8. A
  // step's own height already belongs to the new size.
  const std::pair<float, float> steps[] = {{2160, 8.5f},  {2376, 8.7f}, {2538, 8.9f}, {2592, 9.2f},
                                           {2646, 9.25f}, {2700, 9.5f}, {2754, 9.6f}, {2808, 9.7f},
                                           {2862, 9.8f},  {2916, 9.9f}};
  const auto sizeAt = [](float height) {
    return CameraSizeFor(Viewport::Fit({1080, height}).Aspect());
  };
  float before = 8;
  for (const auto& [height, size] : steps) {
    EXPECT_EQ(sizeAt(height - 1), before) << height;
    EXPECT_EQ(sizeAt(height), size) << height;
    before = size;
  }
}

TEST(ScreenFit, AWholeDoveIsInViewAtTheFieldsEdgeOnEveryScreen) {
  for (float aspect = 16.0f / 9; aspect <= 2.8f; aspect += 0.01f) {
    // At aspect 2 the size is 8.5, so the field's right edge may lie at 8.5 / 2 - 0.5 = 3.75 at
    // most.
    EXPECT_LE(FieldBoundsFor(aspect).max.x + 0.5f, CameraSizeFor(aspect) / aspect) << aspect;
    EXPECT_GE(FieldBoundsFor(aspect).max.x, 2.4f) << "the sorted rows must fit at " << aspect;
  }
}

TEST(ScreenFit, ACoverOverTheFieldTakesTheEdgeItIsNearerAndNeverAllOfIt) {
  const Rect field = FieldBoundsFor(16.0f / 9);
  const auto strip = [](float bottom, float top) { return Rect{{-5, bottom}, {5, top}}; };
  struct Case {
    Rect cover;
    float bottom;
    float top;
  };
  // The cleared edge stays 1.1 away from the cover: a cover from 3.6 up leaves a top of 2.5, and
  // one up to -3.9 leaves a bottom of -2.8.
  const Case cases[] = {
      {strip(3.6f, 5), field.min.y, 2.5f},          // Over the top.
      {strip(-5.3f, -3.9f), -2.8f, field.max.y},    // Over the foot.
      {strip(5.5f, 7), field.min.y, field.max.y},   // Clear above it.
      {strip(-2, 3.6f), field.min.y, field.max.y},  // It would leave too little.
  };
  for (const auto& [cover, bottom, top] : cases) {
    const Rect cleared = FieldClearOf(field, cover);
    EXPECT_NEAR(cleared.min.y, bottom, 1e-4f) << cover.min.y;
    EXPECT_NEAR(cleared.max.y, top, 1e-4f) << cover.min.y;
    EXPECT_EQ(cleared.min.x, field.min.x);
    EXPECT_EQ(cleared.max.x, field.max.x);
  }
}

}  // namespace
}  // namespace featherfield
