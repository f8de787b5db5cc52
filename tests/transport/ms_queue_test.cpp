/*
 * Checks that MSQueue hands items over in order and without loss, first on one thread and then
 * with several producers and one consumer.
 */
#include "net/transport/ms_queue.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

using Lockfreeq::MSQueue;

TEST(MSQueue, IsFirstInFirstOutAndLeavesTheItemAloneWhenEmpty) {
  MSQueue<int> queue;
  int item = -1;
  EXPECT_FALSE(queue.deque(item));
  EXPECT_EQ(item, -1);

  for (int number : {1, 2, 3}) queue.enqueue(number);
  for (int number : {1, 2, 3}) {
    EXPECT_TRUE(queue.deque(item));
    EXPECT_EQ(item, number);
  }
  EXPECT_FALSE(queue.deque(item));
}

TEST(MSQueue, KeepsNoItemAliveOnceItIsTakenOrTheQueueIsGone) {
  const auto item = std::make_shared<int>();
  {
    MSQueue<std::shared_ptr<int>> queue;
    queue.enqueue(item);
    queue.enqueue(item);
    std::shared_ptr<int> taken;
    queue.deque(taken);
    taken.reset();
    // One reference is the test's own and one belongs to the item still queued. A third would mean
    // that the queue held on to the item it gave away.
    EXPECT_EQ(item.use_count(), 2);
  }
  EXPECT_EQ(item.use_count(), 1);
}

TEST(MSQueue, HandsOverEveryItemOfManyProducersOnceAndInEachOnesOrder) {
  constexpr int kProducers = 4;
  constexpr int kItemsEach = 20'000;
  MSQueue<std::pair<int, int>> queue;
  // Declared after the queue, so the threads are joined before it is destroyed, even when an
  // assertion ends the test early.
  std::vector<std::jthread> producers;
  producers.reserve(kProducers);
  for (int producer = 0; producer < kProducers; ++producer) {
    producers.emplace_back([&queue, producer] {
      for (int number = 0; number < kItemsEach; ++number) queue.enqueue({producer, number});
    });
  }

  std::vector<int> expected(kProducers);
  std::pair<int, int> item;
  for (int taken = 0; taken < kProducers * kItemsEach; ++taken) {
    while (!queue.deque(item)) std::this_thread::yield();
    // Producers may interleave freely, but each one's numbers must come as 0, 1, 2 and so on; a
    // lost, repeated or swapped item breaks the count.
    ASSERT_EQ(item.second, expected[item.first]++);
  }
  EXPECT_FALSE(queue.deque(item));
}
