// Putting the effects and missiles of an attack into the world.
#include <array>

#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/roster/missiles/missile.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/assets/assets.hpp"
#include "engine/navigation/navigation.hpp"
#include "ui/objects.hpp"

using Definition::MissileType;

namespace {

// An anchor may name just one path; the second entry is then empty and has to be skipped by
// whoever walks the list.
struct Anchor {
  std::array<std::string_view, 2> paths;  // tried in turn
  std::string_view bone;                  // searched for at any depth when no path leads to it
};

// Rigs differ in their joints, but name their bones alike.
Anchor AnchorOf(ParentTransform anchor) {
  switch (anchor) {
    case ParentTransform::RHand:
      return {{"Transform/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/"
               "Bip001 R Forearm/Bip001 R Hand",
               "Transform/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/"
               "Bip001 R Hand"},
              "Bip001 R Hand"};
    case ParentTransform::LHand:
      return {{"Transform/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 L Clavicle/Bip001 L UpperArm/"
               "Bip001 L Forearm/Bip001 L Hand",
               "Transform/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/"
               "Bip001 L Hand"},
              "Bip001 L Hand"};
    case ParentTransform::HeadEffectTr: return {{"HeadEffectTr"}, "HeadEffectTr"};
    case ParentTransform::Head:
      return {{"Transform/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck/Bip001 Head"}, "Bip001 Head"};
    case ParentTransform::Spine: return {{"Transform/Bip001/Bip001 Pelvis/Bip001 Spine"}, "Bip001 Spine"};
    case ParentTransform::Pelvis: return {{"Transform/Bip001/Bip001 Pelvis"}, "Bip001 Pelvis"};
    // With no bone to search for, a body that lacks this child yields no anchor at all.
    default: return {{"Transform"}, ""};
  }
}

// The enemy goes before the object, and an aim with neither gives none.
Ref<Node> TargetOf(const MonsterAttack::Aim& aim) {
  if (aim.enemy) return aim.enemy->node();
  return aim.object ? &aim.object->node() : nullptr;
}

// Shortens a throw that is too long: with a limit of 6 and a goal 10 away, the point lies 6 from
// the thrower, turned by effectAngle. A goal within reach is returned unturned, and a limit of 0
// means no limit.
Vec3 ThrowPoint(const AttackAttribute& record, Vec3 thrower, Vec3 desPos) {
  if (record.throwDistance == 0 || Distance(thrower, desPos) <= record.throwDistance) return desPos;
  return thrower + FromYaw(record.effectAngle) * Normalized(desPos - thrower) * record.throwDistance;
}

}  // namespace

MissileType GlobalMethod::ReturnMissileType(const Template& effectObject) {
  // The name is checked first so that Inspect is not asked for a template that does not exist.
  // That case and a template without a Missile both give None.
  if (!Assets::Has(AssetKind::Template, effectObject.name)) return MissileType::None;
  const auto missile = Inspect(effectObject).Get<Missile>();
  return missile ? missile->Kind() : MissileType::None;
}

// An ETC anchor is looked up by the record's own address, with no second try. For the others the
// fixed paths come first and the search by bone name last, which copes with rigs whose joints are
// nested differently. The result can be none, so callers need a fallback.
Ref<Node> GlobalMethod::ToEffectPosition(Node& body, ParentTransform anchor, const std::string& etcAddress) {
  if (anchor == ParentTransform::ETC) return body.Find(etcAddress);
  const auto [paths, bone] = AnchorOf(anchor);
  for (const std::string_view path : paths) {
    if (!path.empty()) {
      if (const Ref<Node> found = body.Find(path)) return found;
    }
  }
  return bone.empty() ? Ref<Node>() : FindTransform(body, bone);
}

Routine MonsterAttack::GenerateEffect(AttackCasePtr used, Aim aim) {
  for (const AttackAttributePtr& record : used->attackAttributes) {
    co_await Seconds(record->delayEffectTime);

    isGeneratingDamage = true;
    if (used->attackType == AttackType::DirectAttack) GeneratDirectAttackEffect(*record);
    // Only missile attacks go on from here. The victims of a direct attack are found in
    // GenerateDamage, and here it just shows its effect.
    if (used->attackType != AttackType::Missile) continue;

    const auto anchor = GlobalMethod::ToEffectPosition(node(), record->effectPosition, record->effectPositionAddress);
    // Without an anchor the missile leaves from one unit above the attacker's position.
    Produce(used, record, anchor ? anchor->position() : node().position() + Axis::up, aim);
    // As with direct hits, the first record alone starts the cool-down, however many missiles
    // follow.
    if (record == used->attackAttributes.front() && used->skillUseKind != SkillUseKind::NextAttack) {
      StartAttackCool(used->attackIndex, true);
    }
  }
}

// The kind is read from the effect's template. Meteors, arcs and ground summons have their own
// ways of being placed; everything else, even an effect without a Missile, leaves from the given
// point through ProduceLongMissile.
void MonsterAttack::Produce(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from, const Aim& aim) {
  switch (GlobalMethod::ReturnMissileType(record->effectObject)) {
    case MissileType::Meteo: return GenerateMeteoMissile(used, record, from, aim);
    case MissileType::Arc:
    case MissileType::SummonAtGround: return GenerateRangeMagic(used, record, from, aim, used->isDefaultAttack);
    case MissileType::Linear:
    case MissileType::SplashLinear:
    case MissileType::Pierce:
    // These kinds drop the attack preview at launch, while an arc takes it along through
    // MissileInit.
    case MissileType::PierceDot: PreviewAttackArea::Release(monsterFSM->previewAttackAreaGo); break;
    default: break;
  }
  ProduceLongMissile(used, record, from, aim, used->isDefaultAttack);
}

Ref<Node> MonsterAttack::Spawn(const AttackAttribute& record, Vec3 at, Quat rotation) const {
  const Ref<Node> spawned = GlobalMethod::ABInstantiate(record.effectObject, at, rotation);
  // The copy carries the attacker's tag, which is what marks its team.
  if (spawned) spawned->tag = node().tag;
  return spawned;
}

void MonsterAttack::ProduceLongMissile(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from,
                                       const Aim& aim, bool isDefaultAttack) {
  const Ref<Node> target = TargetOf(aim);
  const int count = record->missileCount;
  for (int i = 0; i < count; ++i) {
    // Only the yaw is taken over, so a tilt of the attacker's body does not tilt the shot.
    Vec3 angles = WithY(Vec3(0), node().angles().y);
    if (count > 1) {
      // Spreads the missiles evenly about the facing: three with a spread of 60 leave at -30, 0
      // and 30. The test for more than one also keeps count - 1 from being zero.
      angles.y += record->missileSpreadAngle * (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f);
    } else if (target) {
      // A single missile is pitched towards a point one unit above the target's position, while
      // its yaw stays the attacker's.
      angles.x = ToAngles(LookRotation(target->position() + Axis::up - from)).x;
    }
    if (const auto missile = Spawn(*record, from, FromAngles(angles)))
      MissileInit(used, record, *missile, aim, isDefaultAttack);
  }
}

// Hands the attack's data to the spawned object. An AttackObject that is not a Missile still gets
// its record, though the result is null. Init is left to the callers, which have more fields to
// set first. The pointer is a plain one into the node's component, so it must not be kept beyond
// the node's life.
Missile* MonsterAttack::Load(const AttackCasePtr& used, const AttackAttributePtr& record, Node& node, Vec3 desPos,
                             bool isDefaultAttack) {
  const auto object = node.Get<AttackObject>();
  if (!object) return nullptr;
  // Buffs are written before the record is handed over. The object gets the shared record, not a
  // copy of its own.
  TakeAttackBuff(*record);
  object->attackAttribute = record;

  Missile* missile = object.As<Missile>().get();
  if (!missile) return nullptr;
  missile->desPos = desPos;
  missile->monsterAttack = this;
  missile->attackCase = used;
  missile->attackType = used->attackType;
  missile->attackIndex = used->attackIndex;
  missile->isDefaultAttack = isDefaultAttack;
  return missile;
}

void MonsterAttack::MissileInit(const AttackCasePtr& used, const AttackAttributePtr& record, Node& missile,
                                const Aim& aim, bool isDefaultAttack) {
  if (record->isFollowMyBody && missile.Get<AttackObject>()) missile.SetParent(node());
  Missile* loaded = Load(used, record, missile, aim.desPos, isDefaultAttack);
  if (!loaded) return;
  loaded->TargetMonster = aim.enemy;
  loaded->TargetObject = aim.object;
  // Without a second effect in the record, the missile keeps the one from its template.
  if (record->secondEffectObject) loaded->SecondExplosionEffect = record->secondEffectObject;
  // The preview passes to the missile and the unit's own handle is emptied. In a volley of three,
  // only the first missile can therefore carry it.
  loaded->previewAttackAreaGo = std::exchange(monsterFSM->previewAttackAreaGo, {});
  loaded->speed = record->speed;
  // Comes last, once targets, speed and preview are in place.
  loaded->Init();
}

// Places the kinds that come down on a spot. Only an arc starts at the given point; a meteor
// starts in the air near its goal, and a summon appears on the ground at the goal.
void MonsterAttack::GenerateRangeMagic(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from,
                                       const Aim& aim, bool isDefaultAttack) {
  const MissileType kind = GlobalMethod::ReturnMissileType(record->effectObject);
  if (kind == MissileType::Meteo) {
    // Moves the start back towards the attacker so that the meteor falls at a slant. On level
    // ground, with the goal 10 ahead and magicStartPos 4, it starts 6 ahead, at meteorHeight.
    const Vec3 back = Normalized(aim.desPos - node().position()) * record->magicStartPos;
    const Ref<Node> meteor = Spawn(*record, WithY(aim.desPos, record->meteorHeight) - back, node().rotation());
    if (!meteor) return;
    if (record->isFollowMyBody) meteor->SetParent(node());
    Load(used, record, *meteor, aim.desPos, isDefaultAttack)->Init();
  } else if (kind == MissileType::Arc) {
    // The aim keeps its targets, but its point is cut to the throwing distance.
    const Aim thrown{aim.enemy, aim.object, ThrowPoint(*record, node().position(), aim.desPos)};
    if (const auto arc = Spawn(*record, from, node().rotation()))
      MissileInit(used, record, *arc, thrown, isDefaultAttack);
  } else if (kind == MissileType::SummonAtGround) {
    // The same ground point serves as the place of the summon and as its goal, so the two cannot
    // differ.
    const Vec3 ground = SetMeteorEffectPosition(aim.desPos);
    const Ref<Node> summoned = Spawn(*record, ground, noRotation);
    if (!summoned) return;
    Missile* loaded = Load(used, record, *summoned, ground, isDefaultAttack);
    loaded->damageType = record->functionType;
    loaded->TargetMonster = aim.enemy;
    loaded->Init();
  }
}

// Without isTargetToArea one meteor falls on the aimed point. With it, each fitting unit closer to
// that point than attackRange gets a meteor of its own: three units bring three meteors, and none
// brings none.
void MonsterAttack::GenerateMeteoMissile(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from,
                                         const Aim& aim) {
  if (!record->isTargetToArea) return GenerateRangeMagic(used, record, from, aim, used->isDefaultAttack);
  for (const auto& unit : MonsterFSM::All()) {
    // With isTargetMyTeam set the tag no longer matters, so the attacker itself can be among the
    // targets.
    if ((unit->tag() != node().tag || used->isTargetMyTeam) &&
        Distance(unit->position(), aim.desPos) < record->attackRange) {
      // The new aim holds just the unit's present position, so the meteor falls there even if the
      // unit walks on.
      GenerateRangeMagic(used, record, from, {.desPos = unit->position()}, used->isDefaultAttack);
    }
  }
}

// Takes walkable ground within 20 of the point. If there is none, the point itself is used, so the
// summon still appears.
Vec3 MonsterAttack::SetMeteorEffectPosition(Vec3 desPos) {
  constexpr float searchRadius = 20;
  return Navigation::Sample(desPos, searchRadius).value_or(desPos);
}
