// How a guild dungeon's prize is shared out.
#pragma once

#include <algorithm>
#include <array>

#include "base/numbers.hpp"

// For the ranks 1 to 10: a fifth of what the ranks above have left, and at least 1.
inline std::array<int, 10> GuildDungeonShares(int pool) {
  constexpr float passedOn = 0.8f;
  std::array<int, 10> shares{};
  for (int& share : shares) {
    const int rest = Truncate(static_cast<float>(pool) * passedOn);
    share = std::max(pool - rest, 1);
    pool = rest;
  }
  return shares;
}
