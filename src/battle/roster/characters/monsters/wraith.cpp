/*
 * Runs the first skill in three stages: a wind-up that shows the lane, a rush along it with a
 * widened collider, and a short linger before the effects go. A routine, a tween and a timer carry
 * one stage each, and SkillCancel has to stop all three. The flag isRushAttacking decides whether
 * contacts count, and it stays set through the linger, so a unit that touches the resting wraith
 * is still hit.
 */
#include "battle/roster/characters/monsters/wraith.hpp"

#include "battle/roster/characters/danger_area.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "content/tables/global_data.hpp"
#include "ui/objects.hpp"

namespace {

constexpr float rushWidth = 3.65f;
constexpr float windUpSeconds = 1.3f;
constexpr float rushSeconds = 2;
constexpr float lingerSeconds = 1;
constexpr Vec3 laneOffset{0, 0.1f, 0};

void Discard(Ref<Node>& effect) {
  // The reference is emptied before the node is destroyed, so a later check sees at once that the
  // effect is gone.
  if (effect) std::exchange(effect, {})->Destroy();
}

// The effect keeps its own size, whatever the unit's.
void Attach(const Ref<Node>& effect, Node& unit) {
  if (!effect) return;
  effect->SetParent(unit);
  effect->SetLocalPosition(Axis::up);
}

}  // namespace

void Wraith::Init() {
  MonsterFSM::Init();
  monsterAttribute = ValueOr(GlobalData::instance->monsterAttributeMap, monsterId);
  // Each rush ends by going back to this size, so it has to be read while the collider is not
  // widened.
  oriBoxColliderSize = boxCollider->size;
  boxColliderChangeSize = {rushWidth, oriBoxColliderSize.y, oriBoxColliderSize.z};
}

void Wraith::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill1Attack) return;
  // Only a wind-up gives way: a sweep already under way runs its course.
  attackAttribute = used->attackAttributes.at(0);
  Restart(_WraithRushCo, WraithRushCo());
}

void Wraith::SkillCancel() {
  // The stages are stopped first, so that none of them acts on what is cleared below.
  _WraithRushCo.Stop();
  lingering.Cancel();
  leanID.Cancel();
  // The flag outlasts the wide collider by the linger; setting the size a second time then changes
  // nothing.
  if (isRushAttacking) boxCollider->size = oriBoxColliderSize;
  EndRush();
}

void Wraith::CallBeforDie() {
  MonsterFSM::CallBeforDie();
  SkillCancel();
}

Routine Wraith::WraithRushCo() {
  BeforeAttackMotion(*attackAttribute);
  co_await Seconds(windUpSeconds);
  RushAttack();
}

void Wraith::BeforeAttackMotion(const AttackAttribute& record) {
  monsterAttack->StartAttackCool(record.attackIndex, true);
  _wraithReadyGo = GlobalMethod::ABInstantiate(wraithReadyGo, WithY(position(), 0));
  _wraithReadyGo->SetParent(node());
  // The end of the lane is fixed as the wind-up begins: from z = 1, facing along z with a range of
  // 8, it is z = 9. The rush goes there even if the wraith has turned since.
  arrivePosition = position() + node().forward() * record.attackRange;

  // The lane keeps its own size, whatever the wraith's.
  _wraithShowAttack = GlobalMethod::ABInstantiate(wraithShowAttack, Vec3(0));
  _wraithShowAttack->Find<DangerArea>("ShowSprite")->Init(this);
  _wraithShowAttack->SetParent(node());
  _wraithShowAttack->SetLocalPosition(laneOffset);
  _wraithShowAttack->SetLocalAngles(Vec3(0));
}

void Wraith::RushAttack() {
  isRushAttacking = true;
  Discard(_wraithReadyGo);
  Discard(_wraithShowAttack);
  // An effect still lingering from the last rush is used again.
  if (!_effect2Obj) _effect2Obj = GlobalMethod::ABInstantiate(wraithSkill2Move2Go);
  Attach(_effect2Obj, node());
  boxCollider->size = boxColliderChangeSize;
  // The easing spends most of the speed at the start: half of the lane is covered in the first 0.2
  // of the 2 seconds.
  leanID = Tween::Move(node(), arrivePosition, rushSeconds).Eased(Ease::OutExpo).Then([this] { Halt(false); });
}

void Wraith::OnTriggerEnter(Collider& other) {
  if (!isRushAttacking) return;
  // Units are swept through and do not stop the rush; only a node tagged Collider does.
  if (const auto unit = other.Get<MonsterFSM>()) return SweepThrough(*unit);
  // Once the rush has come to rest, a wall must not start the linger again.
  if (other.node().tag == "Collider" && leanID.IsRunning()) Halt(true);
}

// Every time a unit comes into the sweep, it takes a hit.
void Wraith::SweepThrough(MonsterFSM& unit) {
  // Without the sweep's effect there is no hit, even while the flag is set.
  if (!_effect2Obj || !IsOtherSide(unit)) return;
  Attach(GlobalMethod::ABInstantiate(onDamageObj), unit.node());
  unit.OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), position());
}

void Wraith::Halt(bool isBlocked) {
  // At a wall this leaves the wraith where it is, short of arrivePosition.
  leanID.Cancel();
  boxCollider->size = oriBoxColliderSize;
  StopMoving();
  // At the lane's end only the rush itself goes; a wall also takes what a new wind-up may have put up.
  lingering = Tween::After(node(), lingerSeconds, [this, isBlocked] {
    if (isBlocked) return EndRush();
    Discard(_effect2Obj);
    isRushAttacking = false;
  });
}

void Wraith::EndRush() {
  isRushAttacking = false;
  Discard(_wraithReadyGo);
  Discard(_effect2Obj);
  Discard(_wraithShowAttack);
}
