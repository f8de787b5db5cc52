/*
 * Checks that subscriptions may change during Raise(): second is dropped before its turn, and late
 * waits for the next raise.
 */
#include "base/signal.hpp"

#include <gmock/gmock.h>

TEST(Signal, SubscribersMayLeaveAndJoinWhileItIsRaised) {
  Signal<int> signal;
  std::vector<std::string> calls;
  Subscription first, second, late;
  first = signal.Connect([&](int) {
    first = {};
    second = {};
    late = signal.Connect([&](int value) { calls.push_back("late " + std::to_string(value)); });
    // Runs after the handler dropped its own subscription, so its captures must outlive that.
    calls.push_back("first");
  });
  second = signal.Connect([&](int) { calls.push_back("second"); });

  signal.Raise(1);
  signal.Raise(2);
  EXPECT_THAT(calls, testing::ElementsAre("first", "late 2"));

  late = {};
  EXPECT_FALSE(signal.HasSubscribers());
}
