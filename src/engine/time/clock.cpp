#include "engine/time/clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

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

DateTime MachineSteadyNow() {
  using Steady = std::chrono::steady_clock;
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
  static const Steady::time_point start = Steady::now();
  static const DateTime startTime = DateTime::SystemNow();
  return startTime + TimeSpan(std::chrono::duration_cast<Ticks>(Steady::now() - start).count());
}

TimeSpan ZoneOffset() {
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
