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
  if (effect) std::exchange(effect, {})->Destroy();
}

}  // namespace

void Wraith::Init() {
  MonsterFSM::Init();
  monsterAttribute = ValueOr(GlobalData::instance->monsterAttributeMap, monsterId);
  oriBoxColliderSize = boxCollider->size;
  boxColliderChangeSize = {rushWidth, oriBoxColliderSize.y, oriBoxColliderSize.z};
}

void Wraith::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill1Attack) return;
  SkillCancel();
  attackAttribute = used->attackAttributes.at(0);
  _WraithRushCo = Start(WraithRushCo());
}

void Wraith::SkillCancel() {
  _WraithRushCo.Stop();
  lingering.Cancel();
  leanID.Cancel();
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
  arrivePosition = position() + node().forward() * record.attackRange;

  _wraithShowAttack = GlobalMethod::ABInstantiate(wraithShowAttack, node().ToWorld(laneOffset), node().rotation());
  _wraithShowAttack->Find<DangerArea>("ShowSprite")->Init(this);
  // The sweep widens with the wraith's size, but goes no further.
  _wraithShowAttack->SetLocalScale({node().scale().x, 1, 1});
  _wraithShowAttack->SetParent(node());
}

void Wraith::RushAttack() {
  isRushAttacking = true;
  swept.clear();
  Discard(_wraithReadyGo);
  Discard(_wraithShowAttack);
  if (!_effect2Obj) _effect2Obj = InstantiateGo(wraithSkill2Move2Go, Axis::up);
  boxCollider->size = boxColliderChangeSize;
  leanID = Tween::Move(node(), arrivePosition, rushSeconds).Eased(Ease::OutExpo).Then([this] { Halt(); });
}

void Wraith::OnTriggerEnter(Collider& other) {
  if (!isRushAttacking) return;
  if (const auto unit = other.Get<MonsterFSM>()) return SweepThrough(*unit);
  if (other.node().tag == "Collider" && leanID.IsRunning()) Halt();
}

void Wraith::SweepThrough(MonsterFSM& unit) {
  if (!_effect2Obj || !IsOtherSide(unit) || std::ranges::count(swept, Ref<MonsterFSM>(unit)) > 0) return;
  swept.emplace_back(unit);
  unit.InstantiateGo(onDamageObj, Axis::up);
  unit.OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), position());
}

void Wraith::Halt() {
  leanID.Cancel();
  boxCollider->size = oriBoxColliderSize;
  StopMoving();
  lingering = Tween::After(node(), lingerSeconds, [this] { EndRush(); });
}

void Wraith::EndRush() {
  isRushAttacking = false;
  Discard(_wraithReadyGo);
  Discard(_effect2Obj);
  Discard(_wraithShowAttack);
}
