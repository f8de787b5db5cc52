/*
 * Holds two kinds of clock. Game time moves on only in Advance, by one frame of 1/60 s: scaled
 * time is summed frame by frame, while real time is worked out from the frame count. The wall
 * clock reads the machine unless a source replaces it, and its steady form tries the steady source
 * first, then the plain source, then the machine.
 */
#include "engine/time/clock.hpp"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Time {
namespace {

struct State {
  int64_t frame = 0;
  double now = 0;
  float delta = realDelta;
  float scale = 1;
} state;

}  // namespace

int64_t Frame() { return state.frame; }
float Now() { return static_cast<float>(state.now); }
float Delta() { return state.delta; }
float RealNow() { return static_cast<float>(PreciseRealNow()); }
float Scale() { return state.scale; }
void SetScale(float scale) { state.scale = std::max(0.f, scale); }
double PreciseNow() { return state.now; }
// Divided from the count rather than summed, so no rounding builds up: frame 90 is exactly 1.5 s.
double PreciseRealNow() { return static_cast<double>(state.frame) / framesPerSecond; }
void Reset() { state = {}; }

void Advance() {
  ++state.frame;
  state.delta = state.scale * realDelta;
  state.now += static_cast<double>(state.scale) / framesPerSecond;
}

}  // namespace Time

namespace WallClock {
namespace {

std::function<DateTime()> source;
std::function<DateTime()> steadySource;

// The time since the machine started, its sleep included: a clock that stood still while a laptop slept would put the
// server's day and the stamina behind by as long.
int64_t TicksSinceBoot() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return int64_t{now.tv_sec} * TimeSpan::TicksPerSecond + now.tv_nsec / (1'000'000'000 / TimeSpan::TicksPerSecond);
}

DateTime MachineSteadyNow() {
  // Both statics are taken on the first call, at nearly the same moment, so later calls only add
  // the ticks that have passed since.
  static const int64_t start = TicksSinceBoot();
  static const DateTime startTime = DateTime::SystemNow();
  return startTime + TimeSpan(TicksSinceBoot() - start);
}

TimeSpan ZoneOffset() {
  // The two readings are taken one after the other; rounding to whole minutes removes the gap
  // between them.
  return TimeSpan::FromMinutes(std::round((DateTime::SystemNow() - DateTime::SystemUtcNow()).TotalMinutes()));
}

}  // namespace

DateTime UtcNow() { return source ? source() : DateTime::SystemUtcNow(); }
DateTime LocalNow() { return source ? source() + ZoneOffset() : DateTime::SystemNow(); }
void SetSource(std::function<DateTime()> utcNow) { source = std::move(utcNow); }

DateTime SteadyNow() {
  if (steadySource) return steadySource();
  return source ? LocalNow() : MachineSteadyNow();
}

void SetSteadySource(std::function<DateTime()> steadyNow) { steadySource = std::move(steadyNow); }

}  // namespace WallClock
