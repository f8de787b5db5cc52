// Routines: coroutines that run a piece each frame. Take parameters by value, and make no capturing lambda one.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/ref.hpp"

class Wait;

// Does nothing until it is started, or awaited by another routine, which then runs it as a part of itself.
// A routine that is a member of a component is never resumed once that component is destroyed, whoever runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Params>
      requires std::derived_from<Self, Object>
    explicit promise_type(Self& self, const Params&...)
        : owner(const_cast<std::remove_const_t<Self>*>(&self)), owned(true) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Ref<Object> owner;
    bool owned = false;
    Frame inner;
    const Wait* wait = nullptr;
    std::exception_ptr failure;
  };

  Routine() = default;  // ends at once
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept;
  ~Routine();

  bool await_ready() const { return !frame; }
  void await_suspend(Frame outer) const { outer.promise().inner = frame; }
  void await_resume() const;

 private:
  friend class Stepper;
  explicit Routine(Frame frame) : frame(frame) {}
  Frame frame;
};

// What a routine awaits. Once it has suspended, it goes on in the next frame at the earliest.
class [[nodiscard]] Wait {
 public:
  using Clock = double (*)();
  Wait(Clock clock, double seconds) : clock(clock), end(clock() + seconds) {}
  explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

  bool IsOver() const;

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame) const { frame.promise().wait = this; }
  void await_resume() const {}

 private:
  Clock clock = nullptr;
  double end = 0;
  std::function<bool()> condition;
};

Wait NextFrame();
Wait Seconds(float seconds);  // of scaled time; 0 lasts a frame
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);  // no wait at all when it holds already

// Runs a routine by hand, from one wait to the next.
class Stepper {
 public:
  explicit Stepper(Routine routine) : routine(std::move(routine)) {}

  bool IsDone() const { return !routine.frame; }
  bool IsStopped() const { return stopped; }
  bool IsDue() const;
  // Throws what the routine throws, which ends it.
  void Step();
  // From inside the routine, this takes effect at its next wait.
  void Stop();

 private:
  bool Advance(Routine::Frame frame);

  Routine routine;
  int64_t steppedIn = -1;
  bool stepping = false;
  bool stopped = false;
};

// A started routine. Dropping the handle leaves it running; awaiting it waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Stepper> stepper) : stepper(std::move(stepper)) {}

  explicit operator bool() const;  // still running
  void Stop();
  Wait operator co_await() const;

 private:
  std::weak_ptr<Stepper> stepper;
};
