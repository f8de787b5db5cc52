// The lock-free queue through which worker threads hand work to the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace Lockfreeq {

// A Michael-Scott queue. Any thread may enqueue; only one may dequeue.
template <class T>
class MSQueue {
 public:
  MSQueue() : oldest(new node_t) {
    Head.ptr = oldest;
    Tail.ptr = oldest;
  }
  MSQueue(const MSQueue&) = delete;
  MSQueue& operator=(const MSQueue&) = delete;
  ~MSQueue() { FreeNodesBefore(nullptr); }

  void enqueue(T item) {
    node_t* node = new node_t{std::move(item)};
    ++producers;
    while (!TryLink(node)) {
    }
    --producers;
  }

  // Leaves `item` alone when the queue is empty.
  bool deque(T& item) {
    const pointer_t head = Head.Load();
    node_t* first = head.ptr->next.ptr;
    if (first) {
      // The head must never pass the tail. If this fails, a producer has moved the tail for us.
      if (const pointer_t tail = Tail.Load(); tail.ptr == head.ptr) CAS(Tail, tail, tail.MovedTo(first));
      item = std::move(first->value);
      CAS(Head, head, head.MovedTo(first));
    }
    // A producer that starts from here on finds the tail at or after the head, so it cannot reach a dropped node.
    if (producers == 0) FreeNodesBefore(Head.ptr);
    return first != nullptr;
  }

 private:
  struct node_t;

  struct pointer_t {
    int64_t count;
    node_t* ptr;

    pointer_t MovedTo(node_t* node) const { return {static_cast<int64_t>(static_cast<uint64_t>(count) + 1), node}; }
    bool operator==(const pointer_t&) const = default;
  };

  struct AtomicPointer {
    std::atomic<int64_t> count = 0;
    std::atomic<node_t*> ptr = nullptr;

    pointer_t Load() const { return {count, ptr}; }
  };

  struct node_t {
    T value{};
    AtomicPointer next{};
  };

  // Comparing the pointer alone is enough, since no node is freed while a producer may hold it.
  static bool CAS(AtomicPointer& destination, pointer_t compared, pointer_t exchange) {
    if (!destination.ptr.compare_exchange_strong(compared.ptr, exchange.ptr)) return false;
    destination.count = exchange.count;
    return true;
  }

  // Leaves the tail lagging: the next operation moves it on.
  bool TryLink(node_t* node) {
    const pointer_t tail = Tail.Load();
    const pointer_t next = tail.ptr->next.Load();
    if (tail != Tail.Load()) return false;
    if (!next.ptr) return CAS(tail.ptr->next, next, next.MovedTo(node));
    CAS(Tail, tail, tail.MovedTo(next.ptr));
    return false;
  }

  void FreeNodesBefore(const node_t* end) {
    while (oldest != end) delete std::exchange(oldest, oldest->next.ptr.load());
  }

  AtomicPointer Head;  // the dummy node; the items follow it
  AtomicPointer Tail;
  std::atomic<int> producers = 0;  // threads inside enqueue
  node_t* oldest;                  // dropped nodes stay chained from here to the head until they can be freed
};

}  // namespace Lockfreeq

using ActionQueue = Lockfreeq::MSQueue<std::function<void()>>;
