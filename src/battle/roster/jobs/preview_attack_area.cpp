/*
 * Shows on the ground where an attack will land. `Init` resets a preview to a tiny size and then
 * shapes it by the attack: a picture that grows to the range at the attacker or the target, or a
 * strip that points at the target. `attackRange` carries the length from there to `SetWidth`. The
 * owner ends a preview with `Release`, which returns it to the pool for re-use.
 */
#include "battle/roster/jobs/preview_attack_area.hpp"

#include "base/numbers.hpp"
#include "battle/roster/characters/danger_area.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/physics/collider.hpp"

namespace {

constexpr Color friendlyColor = Color::Bytes(255, 255, 255, 200);
constexpr Color hostileColor = Color::Bytes(255, 8, 8, 200);
constexpr float seedScale = 0.1f;
constexpr float growSeconds = 0.05f;
constexpr Vec3 aboveShadows{0, 0.075f, 0};
constexpr Vec3 stripOffset{0, 0, 1.2f};

}  // namespace

void PreviewAttackArea::Init(Node& attacker, const AttackCase& attackCase, Vec3 targetPos) {
  previewSprite->color = attacker.tag == keys::MyTeam ? friendlyColor : hostileColor;
  node().Show();
  if (const auto danger = previewSprite->Get<DangerArea>()) danger->attacker = attacker.Get<MonsterFSM>();
  // A re-used preview may still be growing from its last showing, and that tween would fight the
  // new scale.
  Tween::CancelAll(node());
  node().SetLocalScale(seedScale);
  // Protects the `front` calls here and in `ShowMissileArea`. The preview then stays at its seed
  // size, as it does for attack types not handled below.
  if (attackCase.attackAttributes.empty()) return;

  if (attackCase.attackType == AttackType::Missile) return ShowMissileArea(attacker, attackCase, targetPos);
  if (attackCase.attackType != AttackType::DirectAttack) return;
  const AttackAttribute& hit = *attackCase.attackAttributes.front();
  PointFrom(attacker.position(), targetPos);
  // An angle index without a picture of its own falls back to `rangeMagic`.
  Grow(HasIndex(directAttack, hit.attackAngleIndex) ? directAttack[hit.attackAngleIndex] : rangeMagic, hit.attackRange);
}

void PreviewAttackArea::ShowMissileArea(const Node& attacker, const AttackCase& attackCase, Vec3 targetPos) {
  using enum Definition::MissileType;
  const AttackAttribute& hit = *attackCase.attackAttributes.front();
  const Definition::MissileType kind = GlobalMethod::ReturnMissileType(hit.effectObject);
  if (kind == Meteo || kind == Arc) {
    // These two kinds are marked at the target itself, so the attacker's position plays no part.
    node().SetPosition(targetPos + aboveShadows);
    return Grow(rangeMagic, hit.attackRange);
  }
  if (kind != Linear && kind != SplashLinear && kind != Pierce && kind != PierceDot) return;

  PointFrom(attacker.position(), targetPos);
  // Must be set before `SetWidth`, which uses it as the length: a radius of 0.5 and an attackable
  // range of 8 give a scale of 0.5, 0.5, 8.
  attackRange = attackCase.attackableRange;
  previewSprite->texture = longMissile;
  previewSprite->node().SetLocalPosition(stripOffset);
  const Ref<SphereCollider> head = Inspect(hit.effectObject).Get<SphereCollider>();
  // The missile's own collider gives the width; without one, the attack range stands in.
  SetWidth(head ? head->radius : hit.attackRange);
}

void PreviewAttackArea::PointFrom(Vec3 origin, Vec3 targetPos) {
  node().SetPosition(origin + aboveShadows);
  // The height difference is dropped, so the picture stays level when the target stands higher or
  // lower.
  node().SetRotation(LookRotation(WithY(targetPos - origin, 0)));
}

void PreviewAttackArea::Grow(const Sprite& picture, float range) {
  attackRange = range;
  previewSprite->texture = picture;
  // Undoes the strip's offset, which a pooled preview may have kept from a straight missile.
  previewSprite->node().SetLocalPosition(Vec3(0));
  Tween::Scale(node(), Vec3(range), growSeconds);
}

void PreviewAttackArea::SetWidth(float width) { node().SetLocalScale({width, width, attackRange}); }

void PreviewAttackArea::DestroyObject() { ObjectPool::Instance()->PushToPool(Pools::PreviewAttackArea, node()); }

void PreviewAttackArea::Release(Ref<PreviewAttackArea>& preview) {
  // The caller's reference is emptied before the node goes back, so a second call does nothing and
  // the caller cannot touch a preview that now serves someone else.
  if (preview) std::exchange(preview, {})->DestroyObject();
}
