/*
 * Plays the first skill as a fixed timeline: a wind-up, a brief search with a widened collider, a
 * leap, and three bites. ZombieBiteCo sets the times of the bites, while LeapCo runs beside it and
 * handles search and leap. They meet in targetMonster, which the trigger fills during the search
 * and which the bites then use.
 */
#include "battle/roster/characters/monsters/zombie.hpp"

#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "ui/objects.hpp"

void Zombie::Init() {
  constexpr float searchWidth = 3.2f, searchDepth = 4.41f;
  MonsterFSM::Init();
  oriBoxColliderSize = boxCollider->size;
  // With its center moved 2.3 forward, the box reaches from about 0.1 to 4.5 ahead of the zombie,
  // so it feels only for victims in front.
  boxColliderChangeSize = {searchWidth, oriBoxColliderSize.y, searchDepth};
}

void Zombie::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill1Attack) return;
  // Kept because InitMotion takes no argument and has to find the skill in a field.
  skillNum = SlotOf(used->attackIndex);
  attackAttribute = used->attackAttributes.at(0);
  Restart(_ZombieBiteCo, ZombieBiteCo());
}

void Zombie::SkillCancel() {
  _ZombieBiteCo.Stop();
  moveId.Cancel();
  if (_effect2Obj) _effect2Obj->Destroy();
}

void Zombie::CallBeforDie() {
  MonsterFSM::CallBeforDie();
  SkillCancel();
  StopMoving();
}

void Zombie::InitMotion() { monsterAttack->StartAttackCool(AttackIndex{skillNum}, true); }

Routine Zombie::ZombieBiteCo() {
  constexpr float windUp = 1.9f, toFirstBite = 0.42f, toSecondBite = 0.3f, toThirdBite = 0.22f;
  // Forgets the last victim, or a leap that finds nobody would bite it again from afar.
  targetMonster = {};
  InitMotion();
  co_await Seconds(windUp);
  Move();
  // Search and pounce take 0.1 and 0.3 seconds, so the first bite comes just after the arrival.
  // Counted from the start of the skill, the bites fall at 2.32, 2.62 and 2.84 seconds.
  co_await Seconds(toFirstBite);
  Bite();
  co_await Seconds(toSecondBite);
  DamageToTarget();
  co_await Seconds(toThirdBite);
  DamageToTarget();
}

void Zombie::Move() {
  isFindenemy = true;
  boxCollider->size = boxColliderChangeSize;
  boxCollider->center = boxColliderChangeCenter;
  Start(LeapCo());
}

void Zombie::OnTriggerEnter(Collider& other) {
  // Under the Solo tag, units with the same tag are victims too. The last contact of the search
  // decides.
  if (isFindenemy && (tag() == keys::Solo || other.node().tag != tag())) targetMonster = other.Get<MonsterFSM>();
}

Routine Zombie::LeapCo() {
  constexpr float searchSeconds = 0.1f;
  constexpr float blindDistance = 2.6f, blindSeconds = 0.6f;
  constexpr float biteDistance = 1.1f, pounceSeconds = 0.3f;
  co_await Seconds(searchSeconds);
  PlaySound(attackReadySound, 1, SoundKind::other);
  // The search closes before the leap, so nobody met on the way becomes the victim.
  boxCollider->size = oriBoxColliderSize;
  boxCollider->center = Vec3(0);
  isFindenemy = false;

  if (targetMonster) {
    const Vec3 victim = targetMonster->position();
    // Stops 1.1 short of the victim, on the zombie's side: from x = 0 towards a victim at x = 5,
    // it lands at x = 3.9.
    LeapTo(victim + Normalized(position() - victim) * biteDistance, pounceSeconds);
  } else {
    arrivePosition = node().localPosition() + node().forward() * blindDistance;
    LeapTo(arrivePosition, blindSeconds);
  }
}

void Zombie::LeapTo(Vec3 point, float seconds) {
  moveId = Tween::Move(node(), point, seconds).Eased(Ease::OutSine).Then([this] { StopMoving(); });
}

void Zombie::Bite() {
  // The effect is made once and moved from victim to victim; it is made anew only when it is gone.
  if (!_effect2Obj) _effect2Obj = GlobalMethod::ABInstantiate(effect2Obj);
  if (targetMonster && _effect2Obj) {
    _effect2Obj->Hide();  // so that it plays anew
    _effect2Obj->SetParent(targetMonster->node());
    _effect2Obj->SetLocalPosition(Axis::up);
    _effect2Obj->Show();
  }
  DamageToTarget();
}

void Zombie::DamageToTarget() {
  // After a miss the bites pass without sound or damage.
  if (!targetMonster) return;
  PlaySound(attackBiteSound, 1, SoundKind::other);
  targetMonster->OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), position());
}
