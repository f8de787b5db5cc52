// The game's one source of chance. A seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <functional>

namespace Random {

// From `low` up to, but without, `high`; `low` when the range is empty.
int Range(int low, int high);
float Range(float low, float high);
// From 0 up to 1.
float Unit();

void Seed(uint64_t seed);
// Replaces the draws from 0 up to 1 that all others are made of, for tests; `Seed` restores them.
void SetSource(std::function<double()> source);

}  // namespace Random
