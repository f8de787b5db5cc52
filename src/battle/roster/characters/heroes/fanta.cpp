/*
 * Sends a stampede across the view when the first skill is used. The hero's facing is reduced to
 * left or right, and a coroutine spawns the runners one after another at random depths. Each
 * runner keeps moving its destination ahead of itself, hits the enemies and objects that touch its
 * trigger, and destroys its node when its time is up or it stops advancing.
 */
#include "battle/roster/characters/heroes/fanta.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "engine/animation/animator.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/time/random.hpp"
#include "ui/objects.hpp"

namespace {

Vec3 Heading(Fanta::Direction direction) { return direction == Fanta::Direction::RIght ? Axis::right : -Axis::right; }

Fanta::Direction SideFaced(const Node& node) {
  // In whole thousandths, since a yaw of 0 or 180 does not come back exactly from a rotation.
  constexpr long perDegree = 1000, halfTurn = 180 * perDegree;
  // Adding a full turn before the remainder brings small negative yaws into range: -90 becomes
  // -90000 + 360000 = 270000, which is left. A yaw of 179.9999 rounds to 180000 and is left too.
  const long yaw = (std::lround(node.angles().y * perDegree) + 2 * halfTurn) % (2 * halfTurn);
  return yaw < halfTurn ? Fanta::Direction::RIght : Fanta::Direction::Left;
}

}  // namespace

void Fanta::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex == AttackIndex::Skill1Attack) Start(StampedeCo(used->attackAttributes.at(0)));
}

Routine Fanta::StampedeCo(AttackAttributePtr trample) {
  constexpr float runUp = 3, interval = 0.2f;
  const Direction direction = SideFaced(node());
  node().SetRotation(LookRotation(Heading(direction)));

  // Centred on what the camera follows, so that the stampede crosses the view wherever the hero
  // stands. Without a camera his own position serves.
  const Vec3 focus = InGameCamara::instance ? InGameCamara::instance->cameraTarget->position() : position();
  // Facing right with the focus at x = 10, the runners start at x = 7, on height 0.
  const Vec3 line = WithY(focus, 0) - Heading(direction) * runUp - Axis::forward;
  for (int i = 0; i < summonCount; ++i) {
    SendPanda(line + Axis::forward * Random::Range(-summonAreaZlength, summonAreaZlength), direction, trample);
    co_await Seconds(interval);
  }
}

void Fanta::SendPanda(Vec3 from, Direction direction, const AttackAttributePtr& trample) const {
  constexpr float nearby = 1, anywhere = 100;
  const Ref<Node> copy = GlobalMethod::ABInstantiate(summonPandaGo, from, LookRotation(Heading(direction)));
  if (!copy) return;
  const auto panda = copy->Get<LesserPanda>();
  // The near search comes first so that a runner keeps its random depth where it can. If even the
  // wide one finds no ground, the runner stays where it was spawned.
  auto ground = Navigation::Sample(from, nearby);
  if (!ground) ground = Navigation::Sample(from, anywhere);
  if (ground) panda->navMeshAgent->Warp(*ground);
  copy->tag = tag();
  panda->Init(direction, trample, summonPandaSpeed, summonPandaLifeTime);
}

void LesserPanda::Init(Fanta::Direction direction, AttackAttributePtr record, float moveSpeed, float life) {
  initTIme = Time::Now();
  toDirection = direction;
  attackAttribute = std::move(record);
  lifeTime = life;
  navMeshAgent->speed = moveSpeed;
  Start(RunCo());
}

void LesserPanda::HeadOn() {
  constexpr float stride = 10;
  navMeshAgent->SetDestination(position() + Heading(toDirection) * stride);
}

Routine LesserPanda::RunCo() {
  constexpr float arrivalDistance = 1, leastProgress = 0.1f, checkInterval = 0.5f;
  if (const auto animator = node().GetBelow<Animator>()) animator->Play("Run");
  co_await NextFrame();
  HeadOn();
  co_await NextFrame();

  // Starts as the destination, some 10 units ahead, so that the first progress test does not fail
  // on an animal that has hardly moved yet. Later rounds compare with the position half a second
  // earlier, and less than 0.1 of progress ends the run.
  Vec3 previous = navMeshAgent->destination();
  while (Time::Now() < initTIme + lifeTime && Distance(position(), navMeshAgent->destination()) > arrivalDistance &&
         Distance(position(), previous) >= leastProgress) {
    previous = position();
    HeadOn();
    co_await Seconds(checkInterval);
  }
  node().Destroy();
}

void LesserPanda::OnTriggerEnter(Collider& other) {
  // Contacts are ignored until Init has handed over the record.
  if (!attackAttribute || IsOwnSide(other.node())) return;
  if (const auto unit = other.Get<MonsterFSM>(); unit && !unit->isDie && IsEnemy(*unit)) Hit(*unit, position());
  if (const auto object = other.Get<Attackable>(); object && !object->isDestroy) Hit(*object, position());
}
