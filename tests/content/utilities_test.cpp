/*
 * Checks that a deep copy shares no pointer with its source, and that a string is read by its
 * count or to the end of its stream.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "content/utilities/cloner.hpp"
#include "content/utilities/vyr_utils.hpp"
#include "engine/reflect/describe.hpp"

namespace {

struct Bag {
  VYR_RECORD(Bag, label, coins, spare);

  std::string label;
  std::vector<std::shared_ptr<int>> coins;
  std::shared_ptr<int> spare = std::make_shared<int>(1);
};

TEST(Cloner, ACopySharesNothingAndKeepsDefaultsForAbsentFields) {
  const auto bag = std::make_shared<Bag>(Bag{"purse", {std::make_shared<int>(5), nullptr}, nullptr});
  const auto copy = Cloner::DeepCopy(bag);
  *bag->coins[0] = 6;

  EXPECT_EQ(copy->label, "purse");
  EXPECT_THAT(copy->coins, testing::ElementsAre(testing::Pointee(5), nullptr));
  // A null field counts as absent, so the copy keeps the default 1, while a null inside a list
  // stays null.
  EXPECT_THAT(copy->spare, testing::Pointee(1));
  EXPECT_THROW(Cloner::DeepCopy(std::shared_ptr<Bag>()), std::invalid_argument);
}

TEST(VyrUtils, AStringEndsAtItsCountOrWithItsStream) {
  using namespace std::string_literals;
  // The count is in bytes, low byte first: one Korean syllable takes three in UTF-8. Four ff
  // bytes, a count of -1, mean all that is left.
  std::istringstream stream("\x03\0\0\0한\xff\xff\xff\xffrest"s);
  EXPECT_EQ(VyrUtils::ReadCustomString(stream), "한");
  EXPECT_EQ(VyrUtils::ReadCustomString(stream), "rest");
}

}  // namespace
