/*
 * Drives a bomb that is tossed, chases its target and blows up when its fuse ends, and two root
 * triggers that appear after a delay and hurt enemies who touch them. The triggers share their
 * start and their choice of enemies in EntKingTrigger, and each adds its own reveal and its own
 * answer to an enemy. A trigger ignores contacts until Init has given it an attack record.
 */
#include "battle/roster/characters/monsters/ent.hpp"

#include "base/numbers.hpp"
#include "battle/roster/characters/toss.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"

void EntBomb::Init() {
  constexpr float tossHeight = 5;
  constexpr Vec3 spin{0, 2000, 0};
  animator = node().GetBelow<Animator>();
  skinnedMeshRenderer = node().GetBelow<Model>();
  navMeshAgent = Get<NavAgent>();
  // The agent stays off while tweens carry the bomb through the air; FollowTargetCo turns it on
  // after the landing.
  navMeshAgent->SetEnabled(false);
  Tween::Turn(node(), spin, tossSeconds);
  // The peak is measured from the destination's height, but the landing is at 0: a destination at
  // height 1 gives a peak of 6.
  Toss(node(), WithY(desPos, 0), desPos.y + tossHeight, [this] { FollowTarget(); });
}

void EntBomb::FollowTarget() {
  animator->Play("Run");
  Restart(_FollowTargetCo, FollowTargetCo());
}

Routine EntBomb::FollowTargetCo() {
  constexpr float step = 0.1f, blinkSeconds = 1;
  constexpr Color alarm{1, 0, 0};
  // Turns a length into a moment: a bomb that lands at 12 seconds with a fuse of 2 explodes at 14.
  // A second run would add the clock again, so this is meant to run once for each bomb.
  endTime += Time::Now();
  navMeshAgent->SetEnabled(true);
  while (Time::Now() < endTime) {
    // Without a target the bomb heads for where it already is, and so waits out its fuse on the
    // spot.
    const Vec3 goal = TargetMonster ? TargetMonster->position() : position();
    navMeshAgent->SetDestination(goal);
    node().LookAt(WithY(goal, position().y));
    desPos = position();
    co_await Seconds(step);
    Color& tint = skinnedMeshRenderer->color;
    // In the last second the color flips at each step, ten times a second at most.
    if (endTime - Time::Now() < blinkSeconds) tint = tint == alarm ? Colors::white : alarm;
  }
  Explosion();
}

void EntBomb::Explosion() {
  VyrSoundListener::Play(DataType::BattleClip::Explosion01, node());
  previousPosition = position();
  EffectDamageToRange();
  node().Destroy();
}

void EntKingTrigger::Init(AttackAttributePtr record, float delayTime) {
  attackAttribute = std::move(record);
  Start(RevealCo(delayTime));
}

void EntKingTrigger::Reveal(Node& marker) {
  marker.Get<Mesh>()->SetEnabled(false);
  Get<Animator>()->SetEnabled(true);
}

void EntKingTrigger::Hit(MonsterFSM& unit) const {
  unit.OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), node().position());
}

void EntKingTrigger::OnTriggerEnter(Collider& other) {
  // The attacker is needed to tell friend from enemy, so once it is gone the trigger hurts nobody.
  if (!attackAttribute || !attackAttribute->attacker) return;
  const auto unit = other.Get<MonsterFSM>();
  if (unit && unit->tag() != attackAttribute->attacker->tag()) OnEnemyEnter(*unit);
}

Routine EntKingAttack3Trigger::RevealCo(float delayTime) {
  constexpr float burstSeconds = 0.5f;
  co_await Seconds(delayTime);
  const Ref<Node> burst = node().Find("../EntKingAttack3Particle");
  burst->Show();
  // Here the marker is the parent itself; for the fourth attack it is a sibling named ShowSprite.
  Reveal(*node().parent());
  co_await Seconds(burstSeconds);
  burst->Hide();
}

Routine EntKingAttack4Trigger::RevealCo(float delayTime) {
  co_await Seconds(delayTime);
  Reveal(*node().Find("../ShowSprite"));
}

void EntKingAttack4Trigger::OnEnemyEnter(MonsterFSM& enemy) {
  targets.emplace_back(enemy);
  // Only the first enemy starts the routine. Those who follow just join the list.
  if (!std::exchange(isDamageCo, true)) Start(DamageCo());
}

Routine EntKingAttack4Trigger::DamageCo() {
  constexpr float gatherSeconds = 0.1f, squeezeInterval = 0.8f;
  co_await Seconds(gatherSeconds);
  // The list holds at least the enemy that started this routine. If three have entered within the
  // tenth of a second, one of them is drawn by an index from 0 to 2; later ones are not
  // considered.
  const Ref<MonsterFSM> held = targets[Random::Range(0, CountOf(targets))];
  while (held) {
    held->node().SetPosition(node().position());
    held->StopMoving();
    Hit(*held);
    co_await Seconds(squeezeInterval);
  }
}
