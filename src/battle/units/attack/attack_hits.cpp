// Direct attacks: whatever stands in the fan when a hit record comes due is hit.
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/rules/attack_choice.hpp"
#include "content/global_propertie.hpp"
#include "ui/objects.hpp"

namespace {

constexpr float nearRadius = 1.2f;  // this close to a hit's centre, direction does not matter

// The offset is measured from the hit's centre, but the direction is the attacker's own forward.
bool Reaches(const AttackAttribute& record, const Node& attacker, Vec3 offset) {
  return Rules::IsInFan(offset, attacker.forward(), record.attackRange, static_cast<float>(record.attackAngle));
}

}  // namespace

// Works through the hit records in order, each delay counting from the record before. Centre and
// victims are found after the wait, so a unit that moves or turns meanwhile takes the hit area
// with it.
Routine MonsterAttack::GenerateDamage(AttackCasePtr used, AttackTargetType attackTargetType, int64_t targetIndex) {
  isGeneratingDamage = true;
  for (const AttackAttributePtr& record : used->attackAttributes) {
    attackRange = record->attackRange;
    co_await Seconds(record->delayDamageTime);

    if (used->attackType == AttackType::DirectAttack) PreviewAttackArea::Release(monsterFSM->previewAttackAreaGo);
    const Vec2 offset = record->demagePosition;
    // The record's y runs forward and its x to the right: (1, 2) puts the centre 2 ahead and 1 to
    // the right.
    const Vec3 center = node().position() + node().forward() * offset.y + node().right() * offset.x;
    DamageToMonsters(center, record, *used);
    DamageToObjects(center, record, *used);
    // The cool-down starts with the first record, so an attack of several hits does not restart
    // it. The NextAttack kind does not start it here.
    if (record == used->attackAttributes.front() && used->skillUseKind != SkillUseKind::NextAttack) {
      StartAttackCool(used->attackIndex, true);
    }

    // Looked up by uid after the wait, because the target may have gone in the meantime. Joystick
    // heroes keep the direction the player gives them.
    const auto target = attackTargetType == AttackTargetType::Enemy ? MonsterFSM::Registered(targetIndex) : nullptr;
    if (target && monsterFSM->IsHero() && !monsterFSM->IsJoystickHero()) monsterFSM->LookAtXZ(target->position());
  }
  isGeneratingDamage = false;
  co_await NextFrame();
}

// Writes the unit's present buffs into the record itself, so it has to run before CurrentDamage
// reads that record.
void MonsterAttack::TakeAttackBuff(AttackAttribute& record) const {
  record.SetAttackBuffAmount(monsterFSM->physicalAttackBuff(), monsterFSM->magicalAttackBuff());
}

void MonsterAttack::DamageToMonsters(Vec3 center, const AttackAttributePtr& record, const AttackCase& used) {
  for (const auto& unit : MonsterFSM::All()) {
    // Units with the attacker's tag are spared, except under the Solo tag, where everyone but the
    // attacker can be hit.
    if (unit == monsterFSM || (node().tag != keys::Solo && unit->tag() == node().tag)) continue;
    const Vec3 offset = unit->position() - center;
    // A unit 1 away from the centre is hit even from behind, while one 3 away has to stand in the
    // fan.
    const bool isNear = Length(offset) < nearRadius;
    if (!isNear && !Reaches(*record, node(), offset)) continue;

    if (!isNear) TakeAttackBuff(*record);
    unit->OnDamage(used.isDefaultAttack, GlobalMethod::CurrentDamage(record), node().position());
    if (!isNear && record->functionType == FunctionType::Provoke) CopyProvokIconEffect();
  }
}

// Field objects are hit whatever their tag, and the fan counts for them at any distance, with no
// near radius.
void MonsterAttack::DamageToObjects(Vec3 center, const AttackAttributePtr& record, const AttackCase& used) {
  for (const auto& object : Attackable::All()) {
    if (!Reaches(*record, node(), object->position() - center)) continue;
    TakeAttackBuff(*record);
    object->OnDamage(used.isDefaultAttack, GlobalMethod::CurrentDamage(record), node().position());
  }
}

void MonsterAttack::CopyProvokIconEffect() {
  const Vec3 overHead = monsterFSM->HeadPoint() + Axis::up * 0.5f;
  const Ref<Node> text = GlobalMethod::ABInstantiate(GlobalPropertie::instance->provokeTextEffect, overHead);
  if (!text) return;
  text->SetParent(node());
  // Set after the parent, so the text has scale 1 relative to the unit, whose own scale differs
  // between bosses and others.
  text->SetLocalScale(1);
  text->tag = node().tag;
  text->layer = node().layer;
  text->name = "ProvokeTextEffect";
}

void MonsterAttack::GeneratDirectAttackEffect(const AttackAttribute& record) {
  const Ref<Node> effect = GlobalMethod::ABInstantiate(record.effectObject, node().position(), node().rotation());
  if (!effect) return;
  // An effect that does not follow stays where the attack began, but the unit keeps hold of it
  // either way.
  if (record.isFollowMyBody) effect->SetParent(node());
  monsterFSM->directAttackEffect = effect;
}

// True when no field object stands in the fan ahead within a range of 2, and so also when there
// are no objects at all. DashAhead asks this before it sends the unit forward.
bool MonsterAttack::IsGoFoward() const {
  constexpr float blockingRange = 2, blockingAngle = 90;
  return std::ranges::none_of(Attackable::All(), [&](const Ref<Attackable>& object) {
    return Rules::IsInFan(object->position() - node().position(), node().forward(), blockingRange, blockingAngle);
  });
}
