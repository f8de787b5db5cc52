// The map of the game's registries and player state: it keeps insertion order, and a replaced value keeps its place.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

// Iteration is read-only: change a value through `map[key]`, `map.at(key)` or an iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value, std::hash<Key>, std::equal_to<Key>,
                                    std::allocator<std::pair<Key, Value>>, std::vector<std::pair<Key, Value>>>;

// A snapshot of the values, for a walk that may change the map.
template <class Map>
std::vector<typename Map::mapped_type> ValuesOf(const Map& map) {
  std::vector<typename Map::mapped_type> values;
  values.reserve(map.size());
  for (const auto& [key, value] : map) values.push_back(value);
  return values;
}

template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const typename Map::key_type& key,
                                  typename Map::mapped_type fallback = {}) {
  const auto entry = map.find(key);
  return entry == map.end() ? fallback : entry->second;
}
