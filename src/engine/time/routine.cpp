/*
 * Runs coroutines that are nested through the promise's inner link. A Stepper owns the outermost
 * frame: IsDue asks the innermost one whether its wait is over, and Step resumes it and lets each
 * finished routine hand on to the one that awaits it. A handle holds its Stepper weakly, so
 * keeping one does not keep the routine alive.
 */
#include "engine/time/routine.hpp"

#include "engine/time/clock.hpp"

namespace {

// A float of seconds is rarely a whole number of frames; without this, 0.1 s would last seven.
constexpr double waitTolerance = 1e-5;

// A routine without an owner has a null one too, so the flag is needed to tell it from one whose
// component is gone.
bool IsOrphaned(Routine::Frame frame) { return frame.promise().owned && !frame.promise().owner; }

}  // namespace

Routine& Routine::operator=(Routine other) noexcept {
  std::swap(frame, other.frame);
  return *this;
}

Routine::~Routine() {
  if (frame) frame.destroy();
}

void Routine::await_resume() const {
  if (frame && frame.promise().failure) std::rethrow_exception(frame.promise().failure);
}

bool Wait::IsOver() const { return condition ? condition() : clock() + waitTolerance >= end; }

Wait NextFrame() { return Seconds(0); }

Wait Seconds(float seconds) { return {Time::PreciseNow, seconds}; }

Wait RealSeconds(float seconds) { return {Time::PreciseRealNow, seconds}; }

Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

bool Stepper::IsDue() const {
  if (IsDone() || stepping || steppedIn == Time::Frame()) return false;
  for (Routine::Frame frame = routine.frame;; frame = frame.promise().inner) {
    if (IsOrphaned(frame)) return true;
    if (!frame.promise().inner) return !frame.promise().wait || frame.promise().wait->IsOver();
  }
}

void Stepper::Step() {
  if (IsDone() || stepping) return;
  steppedIn = Time::Frame();
  stepping = true;
  const bool ended = Advance(routine.frame);
  stepping = false;
  // Moved into a temporary, the routine has already left the Stepper when its failure is rethrown,
  // and its frame is destroyed on the way out.
  if (ended || stopped) Routine(std::move(routine)).await_resume();
}

void Stepper::Stop() {
  stopped = true;
  // A running coroutine must not be destroyed, so a stop from inside only sets the flag and leaves
  // the rest to Step.
  if (!stepping) routine = {};
}

// Runs the innermost routine, and each outer one as its inner one ends, until one waits. True when `frame` has ended.
bool Stepper::Advance(Routine::Frame frame) {
  auto& promise = frame.promise();
  while (!IsOrphaned(frame)) {
    if (promise.inner && (!Advance(promise.inner) || stopped)) return false;
    promise.inner = {};
    promise.wait = nullptr;
    frame.resume();
    if (frame.done()) return true;
    // With a new inner routine it was not a wait that suspended this one, so the loop goes round
    // and runs the inner one in the same frame.
    if (!promise.inner || stopped) return false;
  }
  return true;
}

RoutineHandle::operator bool() const {
  const auto running = stepper.lock();
  return running && !running->IsDone() && !running->IsStopped();
}

void RoutineHandle::Stop() {
  if (const auto running = std::exchange(stepper, {}).lock()) running->Stop();
}

Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle; });
}
