/*
 * Checks the half-open range of random integers, using a fixed seed so that each run draws the
 * same numbers.
 */
#include "platform/services/random.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>

namespace featherfield {
namespace {

TEST(Random, IntegersReachTheLowerBoundButNeverTheUpper) {
  SeededRandom random(1);
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(random.Int(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives its lower bound.
  EXPECT_EQ(random.Int(4, 4), 4);
  // This span doesn't fit in an int.
  EXPECT_LT(random.Int(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
            std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace featherfield
