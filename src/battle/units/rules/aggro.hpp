// The grudges that a unit holds, and when they make it change its target.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/ref.hpp"

class MonsterFSM;

// Points by attacker, in the order of their first hits.
class AggroTable {
 public:
  struct Entry {
    Ref<MonsterFSM> unit;
    int points = 0;
  };

  // Enters an attacker that is new.
  void Add(const Ref<MonsterFSM>& unit, int points);
  void Remove(const Ref<MonsterFSM>& unit);
  void Clear() { entries.clear(); }
  bool IsEmpty() const { return entries.empty(); }
  std::optional<int> PointsOf(const Ref<MonsterFSM>& unit) const;
  // The first of those with the most points, leaving out `current` and those without points.
  Entry TopBeside(const Ref<MonsterFSM>& current) const;

 private:
  std::vector<Entry> entries;
};

namespace Rules {

struct Grudge {
  std::optional<int> points;
  double hpPercent = 100;
};

int AggroOfHit(int damage, float addAgro);
// What the current target's points lose each second.
int AggroDecay(int points);
bool SwitchesTarget(Grudge current, Grudge rival, bool isHero);

}  // namespace Rules
