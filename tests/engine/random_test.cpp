/*
 * Pins the bounds and the seeded sequence of whole draws, with fixed sources in place of chance.
 */
#include "engine/time/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

TEST(Random, WholeRangesReachTheirBottomButNeverTheirTop) {
  Random::SetSource([] { return 0.0; });
  EXPECT_EQ(Random::Range(-3, 4), -3);

  Random::SetSource([] { return std::nextafter(1.0, 0.0); });
  EXPECT_EQ(Random::Range(-3, 4), 3);
  // This range is wider than an int can count.
  EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_LT(Random::Unit(), 1);
  Random::SetSource({});
}

TEST(Random, ASeedGivesTheSameDrawsOnEveryMachine) {
  Random::SetSource([] { return 0.0; });
  // The source above would give 0, so the draw shows that seeding replaces it.
  Random::Seed(5489);
  EXPECT_EQ(Random::Range(0, 1'000'000), 786'820);
}
