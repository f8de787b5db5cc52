// A stable sort by a key. With clang, the one in libstdc++ 12 trips over its own deprecated buffer.
#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

template <class Item, class Before, class KeyOf>
void StableSort(std::vector<Item>& items, Before before, KeyOf keyOf) {
  std::vector<size_t> order(items.size());
  std::iota(order.begin(), order.end(), 0);
  const auto precedes = [&](size_t a, size_t b) {
    return before(std::invoke(keyOf, items[a]), std::invoke(keyOf, items[b]));
  };
  std::ranges::sort(order, [&](size_t a, size_t b) { return a < b ? !precedes(b, a) : precedes(a, b); });

  std::vector<Item> sorted;
  sorted.reserve(items.size());
  for (size_t index : order) sorted.push_back(std::move(items[index]));
  items = std::move(sorted);
}
