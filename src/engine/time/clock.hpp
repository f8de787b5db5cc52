// Game time, which advances in fixed frames, and the wall clock.
#pragma once

#include <cstdint>
#include <functional>

#include "base/date_time.hpp"

namespace Time {

inline constexpr int framesPerSecond = 60;
inline constexpr float realDelta = 1.f / framesPerSecond;

int64_t Frame();
float Now();    // scaled seconds since the world began
float Delta();  // scaled length of this frame
float RealNow();
float Scale();
void SetScale(float scale);  // from the next frame on

// The same clocks without the rounding of a float, for waits.
double PreciseNow();
double PreciseRealNow();

// For the world.
void Reset();
void Advance();

}  // namespace Time

namespace WallClock {

DateTime UtcNow();
DateTime LocalNow();
// Replaces the machine's clock, for tests; an empty function restores it.
void SetSource(std::function<DateTime()> utcNow);

// The local time when it was first asked, moved on by a clock that nobody sets, so that it never jumps with the
// machine's clock. With a source, it is the source's local time, unless a steady source is given too.
DateTime SteadyNow();
// Replaces the steady clock, for tests; an empty function restores it.
void SetSteadySource(std::function<DateTime()> steadyNow);

}  // namespace WallClock
