/*
 * Shows a bomb in the hero's hand until the second skill's blast is due, and runs a mine that
 * explodes on contact or at the end of its life. Each wait is a coroutine kept by a handle, so
 * that it can be restarted or stopped.
 */
#include "battle/roster/characters/heroes/julien.hpp"

#include "battle/roster/characters/cast_point.hpp"
#include "battle/units/monster_attack.hpp"
#include "ui/objects.hpp"

void Julien::Init() {
  MonsterFSM::Init();
  // The whole tree is walked, so the last part of that name is kept. If there is none, the second
  // skill shows neither bomb nor blast.
  node().Walk(Among::All, [this](Node& part) {
    if (part.name == fakeBobmTransformName) fakeBobmTransform = part;
  });
}

void Julien::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill2Attack || !fakeBobmTransform) return;
  Restart(RunawayCo_, RunawayCo(used->attackAttributes.at(0)));
}

Routine Julien::RunawayCo(AttackAttributePtr blast) {
  if (fakeBombGo) fakeBombGo->Destroy();  // of a use that was cut short
  // In the hand, at its own size.
  fakeBombGo = GlobalMethod::ABInstantiate(fakeBomb, fakeBobmTransform->position());
  if (fakeBombGo) {
    fakeBombGo->SetParent(fakeBobmTransform);
    fakeBombGo->SetLocalPosition(Vec3(0));
    fakeBombGo->SetLocalAngles(Vec3(0));
  }
  co_await Seconds(blast->delayDamageTime);

  if (fakeBombGo) fakeBombGo->Destroy();
  // The hand's position is read again after the wait, so the blast follows him if he has moved.
  GlobalMethod::ABInstantiate(blast->effectObject, fakeBobmTransform->position());
}

Vec3 Julien::ChangeUseSkillPosition(AttackIndex index) {
  const Vec3 stored = MonsterFSM::ChangeUseSkillPosition(index);
  if (index != AttackIndex::Skill3Attack) return stored;
  return AimAtGroundAhead(*this, monsterAttack->Case(index)->attackableRange / 2);
}

void JulienAttackMine::Init() {
  previousPosition = position();
  Restart(_ExplosionTimerCo, ExplosionTimerCo());
}

Routine JulienAttackMine::ExplosionTimerCo() {
  co_await Seconds(attackAttribute->lifeTime);
  Explode();
}

void JulienAttackMine::OnTriggerEnter(Collider& other) {
  if (IsOwnSide(other.node()) || !other.Get<MonsterFSM>()) return;
  // Stopped first, so that the timer cannot explode the mine a second time.
  _ExplosionTimerCo.Stop();
  Explode();
}
