// A map with two levels of keys.
#pragma once

#include "base/ordered_map.hpp"

// `map[key1]` adds an empty inner map for an unknown key.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary : public OrderedMap<Key1, OrderedMap<Key2, Value>> {
 public:
  bool ContainsKey(const Key1& key1, const Key2& key2) const {
    const auto inner = this->find(key1);
    return inner != this->end() && inner->second.contains(key2);
  }
};
