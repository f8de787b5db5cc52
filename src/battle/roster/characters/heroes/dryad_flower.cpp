/*
 * Runs a planted turret as a state machine in which each state is a coroutine held in one shared
 * job. SetState kills the old job before it starts the next. After the rising clip the flower
 * idles until its delay has passed and an enemy is in range, attacks, and goes back to idling.
 * Once its life time is over, the idle check sends it to wither, which destroys the node.
 */
#include "battle/roster/characters/heroes/dryad_flower.hpp"

#include "battle/units/monster_fsm.hpp"
#include "engine/animation/animator.hpp"
#include "ui/objects.hpp"

void DryadFlower::Init() {
  animator = node().GetBelow<Animator>();
  Tween::After(node(), Play("Rising"), [this] { SetState(State::Idle); });
  generateTime = Time::Now();
}

void DryadFlower::SetState(State wanted) {
  stateJob.Kill();
  _state = wanted;
  if (wanted == State::Idle) stateJob = Job(Idling());
  if (wanted == State::Attack) stateJob = Job(Attacking());
  if (wanted == State::Die) stateJob = Job(Withering());
}

bool DryadFlower::FindEnemy() {
  const auto enemies = EnemiesWithin(attackAttribute->attackRange);
  if (!enemies.empty()) nearestEnemy = enemies.front();
  return !enemies.empty();
}

Routine DryadFlower::Idling() {
  Play("Idle");
  // The delay counts from the start of the last attack: with the default 3 seconds and an attack
  // clip of 1 second, about 2 seconds remain to wait here.
  co_await Seconds(lastAttackTime + attackDelayTime - Time::Now());
  for (;;) {
    co_await NextFrame();
    // Expiry is tested here and not during an attack, so a shot under way is finished first. If
    // the life is over and an enemy is near, withering wins.
    const bool isSpent = Time::Now() > generateTime + attackAttribute->lifeTime;
    if (!isSpent && !FindEnemy()) continue;
    SetState(isSpent ? State::Die : State::Attack);
    co_return;
  }
}

Routine DryadFlower::Attacking() {
  constexpr float recoilSeconds = 0.5f;
  const float windUp = Play("Attack") - recoilSeconds;
  lastAttackTime = Time::Now();
  const Ref<FlowerCanonMissile> seed = LoadSeed();
  co_await Seconds(windUp);

  // Searches again after the wind-up, since the enemy that started the attack may have left. With
  // nobody in range the seed is discarded without being initialised, and the recoil is not waited
  // for.
  if (FindEnemy()) {
    if (seed) {
      seed->TargetMonster = nearestEnemy;
      seed->Init();
    }
    co_await Seconds(recoilSeconds);
  } else if (seed) {
    seed->DelayDestroy(false, true);
  }
  SetState(State::Idle);
}

Routine DryadFlower::Withering() {
  co_await Seconds(Play("Die"));
  node().Destroy();
}

// The seed waits in the blossom until it is initialised.
Ref<FlowerCanonMissile> DryadFlower::LoadSeed() const {
  const Ref<Node> copy = GlobalMethod::ABInstantiate(canon, canonPosition->position());
  // Without a copy the attack still plays its clip and keeps its timing, but shoots nothing.
  if (!copy) return {};
  copy->tag = node().tag;
  attackAttribute->onDamageEffectObject = onDamageEffectObject;

  const auto seed = copy->Get<FlowerCanonMissile>();
  seed->monsterAttack = monsterAttack;
  seed->attackType = attackCase->attackType;
  seed->isDefaultAttack = true;
  seed->attackAttribute = attackAttribute;
  seed->damageType = attackAttribute->functionType;
  seed->FlowCanonTr = node();
  return seed;
}

float DryadFlower::Play(const std::string& clip) const {
  animator->Play(clip);
  return animator->ClipLength(clip);
}
