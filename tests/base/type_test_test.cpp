#include "base/type_test.hpp"

#include <gmock/gmock.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

struct Thing {
  virtual ~Thing() = default;
};
struct Shape : Thing {};
struct Listener {
  virtual ~Listener() = default;
};
template <int number>
struct Kind : Shape {};
template <int number>
struct Heard : Thing, Listener {};

template <int... numbers>
void AddKinds(std::vector<std::pair<std::unique_ptr<Thing>, bool>>& things, std::integer_sequence<int, numbers...>) {
  (things.emplace_back(std::make_unique<Kind<numbers>>(), true), ...);
  (things.emplace_back(std::make_unique<Heard<numbers>>(), false), ...);
}

}  // namespace

// More classes than the answers that are kept, asked in turn and again: each answer is the cast's, whatever was kept.
TEST(TypeTest, AnswersAsTheCastForMoreClassesThanItKeeps) {
  std::vector<std::pair<std::unique_ptr<Thing>, bool>> things;  // with whether each is a shape
  things.emplace_back(std::make_unique<Thing>(), false);
  things.emplace_back(std::make_unique<Shape>(), true);
  AddKinds(things, std::make_integer_sequence<int, 24>{});
  for (int round = 0; round < 3; ++round) {
    for (const auto& [thing, isShape] : things) {
      EXPECT_EQ(IsA<Shape>(*thing), isShape);
      EXPECT_TRUE(IsA<Thing>(*thing));
      EXPECT_EQ(IsA<Listener>(*thing), dynamic_cast<Listener*>(thing.get()) != nullptr);
    }
  }
}
