// Conversions and index tests that are safe for any input.
#pragma once

#include <concepts>
#include <iterator>
#include <limits>
#include <utility>

// Cuts toward zero and saturates. Not-a-number gives 0.
template <std::integral Integer = int>
constexpr Integer Truncate(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<Integer>(value);
}

constexpr bool HasIndex(const auto& list, std::integral auto index) {
  return std::cmp_greater_equal(index, 0) && std::cmp_less(index, std::size(list));
}

constexpr int CountOf(const auto& list) { return static_cast<int>(std::size(list)); }
