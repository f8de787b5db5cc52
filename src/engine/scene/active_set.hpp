// The active components of one kind, for a system that visits them all.
#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.hpp"

// A component joins in `OnShow` and leaves in `OnHide`. The order is arbitrary, but the same in every run.
template <class T>
class ActiveSet : public System {
 public:
  static std::span<T* const> All() { return World::Use<ActiveSet>().members; }

  static void Join(T& member) {
    auto& set = World::Use<ActiveSet>();
    if (set.places.emplace(&member, set.members.size()).second) set.members.push_back(&member);
  }

  static void Leave(T& member) {
    auto& set = World::Use<ActiveSet>();
    const auto place = set.places.extract(&member);
    if (!place) return;
    T* last = set.members.back();
    set.members.pop_back();
    if (last == &member) return;
    set.members[place.mapped()] = last;
    set.places[last] = place.mapped();
  }

 private:
  std::vector<T*> members;
  std::unordered_map<T*, size_t> places;
};
