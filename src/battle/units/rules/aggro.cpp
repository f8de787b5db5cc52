/*
 * Keeps a unit's grudge points by attacker and decides when a rival's points justify a change of
 * target. AggroOfHit gives the points of a hit, Add stores them, and TopBeside finds the strongest
 * rival to weigh against the current target in SwitchesTarget. The functions in Rules hold no
 * state; the table changes only through its own methods.
 */
#include "battle/units/rules/aggro.hpp"

#include <algorithm>

#include "base/numbers.hpp"

void AggroTable::Add(const Ref<MonsterFSM>& unit, int points) {
  const auto entry = std::ranges::find(entries, unit, &Entry::unit);
  if (entry == entries.end()) {
    entries.push_back({unit, points});
  } else {
    // Adding in double keeps the sum itself from overflowing int.
    entry->points = Truncate(static_cast<double>(entry->points) + points);
  }
}

void AggroTable::Remove(const Ref<MonsterFSM>& unit) {
  std::erase_if(entries, [&](const Entry& entry) { return entry.unit == unit; });
}

std::optional<int> AggroTable::PointsOf(const Ref<MonsterFSM>& unit) const {
  const auto entry = std::ranges::find(entries, unit, &Entry::unit);
  // A null unit has no points, even if an entry matches it.
  return unit && entry != entries.end() ? std::optional(entry->points) : std::nullopt;
}

AggroTable::Entry AggroTable::TopBeside(const Ref<MonsterFSM>& current) const {
  Entry top;
  for (const Entry& entry : entries) {
    // The strict comparison against a start of 0 drops entries without points and lets the earlier
    // entry win a tie. If nobody qualifies, the result has a null unit and 0 points.
    if (entry.unit && entry.unit != current && entry.points > top.points) top = entry;
  }
  return top;
}

namespace Rules {

int AggroOfHit(int damage, float addAgro) {
  // The extra part is truncated by itself first: 50 damage with addAgro 0.5 gives 50 + 25 = 75.
  return Truncate(static_cast<double>(damage) + Truncate(addAgro * static_cast<float>(damage)));
}

// Whole division, so 95 points lose 9, and fewer than 10 lose nothing.
int AggroDecay(int points) { return points / 10; }

bool SwitchesTarget(Grudge current, Grudge rival, bool isHero) {
  constexpr float neededLead = 1.4f;
  constexpr double weakenedBy = 20;
  const auto rivalPoints = static_cast<float>(rival.points.value_or(0));
  // Against 100 current points a rival with 140 is not enough, but 150 is. A current target
  // without points never holds the unit here.
  if (current.points && static_cast<float>(*current.points) * neededLead >= rivalPoints) return false;
  // A hero finishes off a target that is much weaker than the rival.
  return !isHero || rival.hpPercent - current.hpPercent <= weakenedBy;
}

}  // namespace Rules
