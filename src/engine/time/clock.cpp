#include "engine/time/clock.hpp"

#include <algorithm>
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

TimeSpan ZoneOffset() {
  return TimeSpan::FromMinutes(std::round((DateTime::SystemNow() - DateTime::SystemUtcNow()).TotalMinutes()));
}

}  // namespace

DateTime UtcNow() { return source ? source() : DateTime::SystemUtcNow(); }
DateTime LocalNow() { return source ? source() + ZoneOffset() : DateTime::SystemNow(); }
void SetSource(std::function<DateTime()> utcNow) { source = std::move(utcNow); }

}  // namespace WallClock
