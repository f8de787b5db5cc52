/*
 * Checks enum names in both directions, and the cut from floating point to whole numbers.
 */
#include "base/enum.hpp"

#include <gtest/gtest.h>

#include "base/numbers.hpp"

namespace {
VYR_ENUM(Fruit, int, None = -1, Apple, Pear = 0x10, Quince, Alias = Pear)
}

TEST(Enum, NamesFollowTheInitialisers) {
  EXPECT_EQ(EnumName(Fruit::Apple), "Apple");
  EXPECT_EQ(EnumName(Fruit::Quince), "Quince");
  // Alias and Pear are both 16, and the name declared first wins; parsing accepts either.
  EXPECT_EQ(EnumName(Fruit::Alias), "Pear");
  EXPECT_EQ(EnumName(Fruit{99}), "99");
  EXPECT_EQ(ParseEnum<Fruit>("Alias"), Fruit::Pear);
  EXPECT_EQ(ParseEnum<Fruit>("pear"), std::nullopt);
}

TEST(Numbers, TruncateSaturates) {
  EXPECT_EQ(Truncate(-1.9), -1);
  EXPECT_EQ(Truncate(1e30), INT_MAX);
  EXPECT_EQ(Truncate<int64_t>(-1e30), INT64_MIN);
  // NaN has no nearest end to saturate to, so it gives 0.
  EXPECT_EQ(Truncate(std::nan("")), 0);
}
