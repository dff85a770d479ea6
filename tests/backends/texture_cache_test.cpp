/*
 * Asks a TextureCache for rasters frame by frame and counts how often it calls back to have one
 * made. The rasterisers here draw nothing: they return a Raster of the size they are given, so its
 * width shows which size the cache chose. BeginFrame opens each frame and carries the byte budget,
 * and the asks that follow belong to that frame until the next call.
 */
#include "backends/sdl/texture_cache.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace featherfield {
namespace {

constexpr std::size_t kBudget = 1 << 20;

class TextureCacheTest : public testing::Test {
 protected:
  // Answers the side of the raster that would be drawn.
  int Draw(std::uint64_t shape, int side) {
    const auto rasterise = [&](PixelSize size) {
      ++rasterised_;
      return Raster{.pixels = {0, 0, size.width, size.height}};
    };
    return cache_.Get(shape, {side, side}, rasterise).pixels.w;
  }

  TextureCache cache_{TextureCache::Sizing::kOnceSettled};
  int rasterised_ = 0;
};

TEST_F(TextureCacheTest, ATweenRasterisesRarelyNeverBlursAndEndsExact) {
  for (int side = 20; side <= 200; side += 2) {
    cache_.BeginFrame(kBudget);
    EXPECT_GE(Draw(1, side), side * 4 / 5);
  }
  // Rasters made at just the size asked for would serve only until four fifths of the side
  // outgrows them, which takes nine: 20, 28, 38, 50, 64, 82, 104, 132 and 168. Six is possible
  // only if they are made larger than asked.
  EXPECT_LE(rasterised_, 6);

  for (int frame = 0; frame < TextureCache::kFramesToSettle; ++frame) {
    cache_.BeginFrame(kBudget);
    Draw(1, 200);
    Draw(1, 33);
  }
  EXPECT_EQ(Draw(1, 200), 200);
  EXPECT_EQ(Draw(1, 33), 33);
}

TEST_F(TextureCacheTest, SizesThatSettleTogetherAreRasterisedOverSeveralFrames) {
  constexpr int kShapes = 40;
  constexpr int kSide = 100;
  constexpr int kSettled = 90;
  cache_.BeginFrame(kBudget);
  for (int shape = 0; shape < kShapes; ++shape) Draw(shape, kSide);
  for (int frame = 0; frame < TextureCache::kFramesToSettle - 1; ++frame) {
    cache_.BeginFrame(kBudget);
    // One frame short of settling, the raster of side 100 still answers for 90.
    for (int shape = 0; shape < kShapes; ++shape) EXPECT_EQ(Draw(shape, kSettled), kSide);
  }

  rasterised_ = 0;
  int frames = 0;
  for (; rasterised_ < kShapes; ++frames) {
    const int before = rasterised_;
    cache_.BeginFrame(kBudget);
    for (int shape = 0; shape < kShapes; ++shape) EXPECT_GE(Draw(shape, kSettled), kSettled);
    // Each new raster costs 90 * 90 = 8100 pixels, and those made within one frame must fit the
    // limit. The shapes still waiting keep their larger raster, so the width is never below 90.
    EXPECT_LE((rasterised_ - before) * kSettled * kSettled, TextureCache::kSettledPixelsPerFrame);
  }
  EXPECT_GT(frames, 1);
  cache_.BeginFrame(kBudget);
  for (int shape = 0; shape < kShapes; ++shape) EXPECT_EQ(Draw(shape, kSettled), kSettled);
}

TEST_F(TextureCacheTest, StaysInItsBudgetButKeepsWhatIsOnScreen) {
  for (int frame = 1; frame <= 200; ++frame) {
    cache_.BeginFrame(kBudget);
    EXPECT_LE(cache_.bytes(), kBudget);
    Draw(0, 100);
    Draw(frame, 100);
  }
  // One for shape 0 and one for each of the 200 others: shape 0 is asked for in every frame and so
  // is never dropped to make room.
  EXPECT_EQ(rasterised_, 201);

  for (int frame = 0; frame < 3; ++frame) {
    cache_.BeginFrame(kBudget);
    Draw(0, 1000);
  }
  EXPECT_EQ(rasterised_, 202);
}

// Each frame is first answered from what the last asked for, in its order; whatever the order or
// the asks, each must still get its own shape's raster, and only a new one is rasterised.
TEST_F(TextureCacheTest, EachAskGetsItsOwnRasterHoweverTheFramesChangeTheirOrder) {
  TextureCache exact{TextureCache::Sizing::kExact};
  std::uint64_t made = 0;
  // Rasters of equal side look alike, so a serial number tells whose raster came back.
  const auto serialOf = [&](std::uint64_t shape, int side) {
    const auto rasterise = [&](PixelSize size) {
      return Raster{.pixels = {0, 0, size.width, size.height}, .serial = ++made};
    };
    const Raster& raster = exact.Get(shape, {side, side}, rasterise);
    EXPECT_EQ(raster.pixels.w, side) << "shape " << shape;
    return raster.serial;
  };
  const std::vector<std::vector<std::pair<std::uint64_t, int>>> frames{
      {{1, 10}, {2, 10}, {3, 10}}, {{1, 10}, {2, 10}, {3, 10}}, {{2, 10}, {1, 10}, {3, 10}},
      {{1, 10}, {3, 10}},          {{1, 10}, {4, 10}, {2, 10}}, {{1, 20}, {2, 10}, {3, 10}},
      {{1, 10}, {1, 20}, {3, 10}}, {{3, 10}, {2, 10}, {1, 10}}, {{1, 10}, {2, 10}, {3, 10}},
      {{1, 10}, {3, 10}},          {{1, 20}, {3, 10}},          {{1, 10}, {1, 20}}};
  std::map<std::pair<std::uint64_t, int>, std::uint64_t> first;
  for (std::size_t frame = 0; frame < frames.size(); ++frame) {
    exact.BeginFrame(kBudget);
    for (const auto& ask : frames[frame]) {
      const std::uint64_t serial = serialOf(ask.first, ask.second);
      // Keeps the serial of the first ask; a later one for the same shape and side must bring it
      // again.
      const auto known = first.try_emplace(ask, serial).first;
      EXPECT_EQ(serial, known->second)
          << "frame " << frame << ", shape " << ask.first << " at " << ask.second;
    }
  }
  // The frames hold five different pairs of shape and side, so five rasters are made.
  EXPECT_EQ(made, first.size());
}

}  // namespace
}  // namespace featherfield
