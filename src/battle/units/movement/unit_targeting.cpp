// Finding enemies, field objects and pick-ups, and holding one of them as the target.
#include "battle/roster/effects/boss_appearance.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/field/getable_item.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"

using Definition::Mode;

namespace {

constexpr float joystickSight = 20;
constexpr float fallbackSight = 100;
constexpr float aimAngle = 30;
constexpr float aimDistance = 15;

// The nearest accepted entry of a registry that lies within `range`; the first wins a tie.
template <class Registry, class Accept>
Registry::mapped_type Nearest(const Registry& registry, Vec3 from, float range, Accept accept,
                              float (*measure)(Vec3, Vec3) = FlatDistance) {
  // Stays empty if nothing qualifies. With a range of 10 and candidates at 6, 8 and 6, the first
  // shrinks the range to 6 and the other two are passed over. A candidate exactly at the range
  // does not count.
  typename Registry::mapped_type nearest;
  for (const auto& [key, candidate] : registry) {
    if (!candidate || !accept(*candidate)) continue;
    const float distance = measure(from, candidate->node().position());
    if (distance >= range) continue;
    range = distance;
    nearest = candidate;
  }
  return nearest;
}

// The angle is measured to either side of the facing, so 30 spans a cone of 60 degrees. From 180
// up the direction is not looked at.
bool Faces(const MonsterFSM& unit, Vec3 point, float maxAngle) {
  return maxAngle >= 180 || AngleBetween(point - unit.position(), unit.node().forward()) <= maxAngle;
}

// The joystick limit comes first and so holds even in modes where others see without limit.
// isMaximumSight has an effect just while the unit has no enemy.
float EnemySight(const MonsterFSM& unit, bool isMaximumSight) {
  if (unit.IsJoystickHero()) return joystickSight;
  const bool seesAll =
      (Surroundings::IsAutoSkill() && unit.IsPlayerTeam()) || (isMaximumSight && !unit.nearestEnemy) ||
      unit.tag() == keys::Solo ||
      Surroundings::IsMode({Mode::Arena, Mode::EliteArena, Mode::Raid, Mode::DefendingChanmpion, Mode::GuildWar});
  return seesAll ? MonsterFSM::unlimited : unit.sight;
}

// Once no monsters are left alive, objects and items are found at whatever distance.
float FieldSight(const MonsterFSM& unit) { return unit.LivingMonsterCount() == 0 ? MonsterFSM::unlimited : unit.sight; }

// The first time that the player's side and a boss notice each other, the boss makes its entrance.
void IntroduceBoss(MonsterFSM& unit, MonsterFSM& enemy) {
  if (!BossAppearance::instance || BossAppearance::instance->isStartBossBattleSound) return;
  if (enemy.isBoss && unit.tag() == keys::MyTeam) {
    // This calls IntroduceBoss again with the roles swapped, and the boss then takes the other
    // branch and may already start its entrance. That is why the flag is checked a second time
    // below.
    if (enemy.state() == UnitState::Idle) enemy.SetNearestEnemy(unit);
    if (!BossAppearance::instance->isStartBossBattleSound) MonsterFSM::BossAppearDirection(enemy);
  } else if (unit.isBoss && enemy.tag() == keys::MyTeam) {
    MonsterFSM::BossAppearDirection(unit);
  }
}

void RefreshMarks(const MonsterFSM& unit) {
  if (unit.IsSelectedHero()) ControlManager::instance->RefreshAllCharacterOutLineNMark();
}

}  // namespace

void MonsterFSM::SetNearestEnemy(Ref<MonsterFSM> enemy) {
  // Handing over a teammate clears the present target instead of leaving it. Solo units are
  // exempt, since their opponents may carry the same tag.
  if (enemy && tag() != keys::Solo && enemy->tag() == tag()) {
    nearestEnemy = {};
    return;
  }
  if (enemy) {
    // A unit holds one kind of target at a time. An empty enemy does not come through here, so
    // clearing the enemy leaves a held object or item in place.
    nearestAttackableObject = {};
    nearestGetableItem = {};
    IntroduceBoss(*this, *enemy);
  }
  // Exchange returns the former target, so the marks are refreshed on a real change and not when
  // the same enemy is set again.
  if (std::exchange(nearestEnemy, enemy) != enemy) RefreshMarks(*this);
}

void MonsterFSM::SetNearestAttackableObject(Ref<Attackable> object) {
  if (object) {
    nearestEnemy = {};
    nearestGetableItem = {};
  }
  if (std::exchange(nearestAttackableObject, object) != object) RefreshMarks(*this);
}

void MonsterFSM::SetNearestGetableItem(Ref<GetableItem> item) {
  if (item) {
    nearestEnemy = {};
    nearestAttackableObject = {};
  }
  nearestGetableItem = std::move(item);
}

// Sight and inclueDistance both apply, so the shorter one decides: a joystick hero sees 20 far,
// but aiming with a limit of 15 finds nothing beyond 15.
Ref<MonsterFSM> MonsterFSM::FindNearestEnemy(bool isMaximumSight, bool isIncludeKnockEnemy, float inclueAngle,
                                             float inclueDistance) const {
  return Nearest(monsterFSMs, position(), EnemySight(*this, isMaximumSight), [&](const MonsterFSM& other) {
    return IsOtherSide(other) && !other.IsDead() && (isIncludeKnockEnemy || !other.isKnockBack) &&
           Faces(*this, other.position(), inclueAngle) && FlatDistance(position(), other.position()) <= inclueDistance;
  });
}

// When nothing is found the present target stays, and the result is false.
bool MonsterFSM::TargetNearestEnemy() {
  const Ref<MonsterFSM> enemy = FindNearestEnemy();
  if (enemy) SetNearestEnemy(enemy);
  return static_cast<bool>(enemy);
}

void MonsterFSM::AutoFindEnemy() {
  if (!nearestEnemy) TargetNearestEnemy();
}

// Disregards the unit's sight and its mode, and measures with Distance rather than FlatDistance.
// CompleteRunAway uses it to find a new target after a flight.
Ref<MonsterFSM> MonsterFSM::OnlyNearestEnemy() const {
  const auto isEnemy = [&](const MonsterFSM& other) { return IsOtherSide(other) && other.state() != State::Die; };
  return Nearest(monsterFSMs, position(), fallbackSight, isEnemy, Distance);
}

Ref<MonsterFSM> MonsterFSM::FindNearestHero() const {
  return Nearest(monsterFSMs, position(), unlimited, [&](const MonsterFSM& other) { return &other != this; });
}

// Objects that are not required are passed over, as are destroyed ones.
Ref<Attackable> MonsterFSM::FindNearestAttackableObject(float inclueAngle) const {
  return Nearest(Attackable::attackableOjects, position(), FieldSight(*this), [&](const Attackable& object) {
    return !object.isDestroy && object.isRequiredObject && Faces(*this, object.node().position(), inclueAngle);
  });
}

Ref<GetableItem> MonsterFSM::FindNearestGetableItem() const {
  return Nearest(GetableItem::getableItemMap, position(), FieldSight(*this), [](const GetableItem&) { return true; });
}

bool MonsterFSM::IsEnemyWithinRange(float distance) const {
  const auto isEnemy = [&](const MonsterFSM& other) { return IsOtherSide(other); };
  return static_cast<bool>(Nearest(monsterFSMs, position(), distance, isEnemy, Distance));
}

// Compares squares, which saves a root. The limit itself is outside: three apart with a distance
// of 3 gives 9 < 9, which is false.
bool MonsterFSM::WithinRange(Vec3 a, Vec3 b, float distance) { return glm::dot(a - b, a - b) < distance * distance; }

// For a team other than VsTeam, the chosen teammate counts while it lives, and otherwise the weak
// member found. For VsTeam, a missing or dead enemy is first replaced if another can be found.
int64_t MonsterFSM::TargetIndex(std::string_view findTargetTeam) {
  if (findTargetTeam != Surroundings::VsTeam()) {
    return (targetMyTeamFSM && !targetMyTeamFSM->IsDead() ? targetMyTeamFSM : FindWeakMember())->myIndex;
  }
  if (!nearestEnemy || nearestEnemy->IsDead()) TargetNearestEnemy();
  // The reference can outlast the unit's entry in the registry, so the index is given out just
  // while it is registered; otherwise the result is -1.
  return nearestEnemy && monsterFSMs.contains(nearestEnemy->myIndex) ? nearestEnemy->myIndex : -1;
}

// Tries an enemy in front, then an object in front, then the nearest enemy regardless of the
// narrow aim. Setting an object clears the enemy, so the last step runs just when no object was
// found.
void MonsterFSM::TargetAhead() {
  SetNearestEnemy(FindNearestEnemy(true, true, aimAngle, aimDistance));
  if (nearestEnemy) return;
  SetNearestAttackableObject(FindNearestAttackableObject(aimAngle));
  if (!nearestAttackableObject) SetNearestEnemy(FindNearestEnemy());
}

// Searches in the same order as TargetAhead but leaves the unit's stored targets alone: the enemy
// is returned, an object goes out through targetObject, and targetPos is filled in each case.
Ref<MonsterFSM> MonsterFSM::ChangeTarget(Vec3& targetPos, Ref<Attackable>& targetObject, AttackType attackType,
                                         float attackableRange) {
  // The searches below depend on the facing, so the unit turns to the stick's direction first.
  LookJoypadDirection();
  if (attackType == AttackType::DirectAttack) {
    targetPos = position() + node().forward();
    return {};
  }
  Ref<MonsterFSM> enemy = FindNearestEnemy(true, true, aimAngle, aimDistance);
  if (!enemy) {
    targetObject = FindNearestAttackableObject(aimAngle);
    if (targetObject) {
      targetPos = MoveTowards(position(), targetObject->node().position(), attackableRange);
      return {};
    }
    enemy = FindNearestEnemy();
  }
  // The point lies on the way to the enemy, at most attackableRange off: with the enemy 12 away
  // and a range of 5, it is 5 along. With no enemy it is that far straight ahead.
  targetPos = enemy ? MoveTowards(position(), enemy->position(), attackableRange)
                    : position() + attackableRange * node().forward();
  return enemy;
}
