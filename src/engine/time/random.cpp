#include "engine/time/random.hpp"

#include <algorithm>
#include <cmath>
#include <random>

namespace Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::function<double()> replacement;

// The standard distributions differ between libraries, so the 53 bits of a double are taken by hand.
double Draw() { return replacement ? replacement() : static_cast<double>(generator() >> 11) * 0x1p-53; }

}  // namespace

int Range(int low, int high) {
  if (high <= low) return low;
  const int64_t span = int64_t{high} - low;
  return static_cast<int>(low + std::min(static_cast<int64_t>(Draw() * static_cast<double>(span)), span - 1));
}

float Range(float low, float high) { return low + (high - low) * Unit(); }

float Unit() { return std::min(static_cast<float>(Draw()), std::nextafter(1.f, 0.f)); }

void Seed(uint64_t seed) {
  generator.seed(seed);
  replacement = {};
}

void SetSource(std::function<double()> source) { replacement = std::move(source); }

}  // namespace Random
