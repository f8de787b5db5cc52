/*
 * Answers the default attack with one javelin and the first skill with a rain of seven. Each throw
 * sends out two nodes on the same arc, an unseen lead and then the shaft that aims at it, and each
 * of them ends its own life through Javelin. The attack record and index are kept in fields
 * because the throwing routines read them only after their delay.
 */
#include "battle/roster/characters/monsters/gnolljavelin.hpp"

#include "battle/roster/characters/danger_area.hpp"
#include "battle/roster/characters/toss.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"
#include "ui/objects.hpp"

void Gnolljavelin::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  const bool isRain = used->attackIndex == AttackIndex::Skill1Attack;
  if (!nearestEnemy || (!isRain && used->attackIndex != AttackIndex::DefaultAttack)) return;
  currentAttackIndex = used->attackIndex;
  attackAttribute = used->attackAttributes.at(0);
  if (isRain) return RainOn(nearestEnemy->position());
  // Start rather than Restart: each javelin has its own routine, and those of a rain must run side
  // by side.
  Start(InstantiateJavelin(nearestEnemy->position(), attackAttribute->delayEffectTime));
}

void Gnolljavelin::CallBeforDie() {
  MonsterFSM::CallBeforDie();
  RemoveMarker();
}

void Gnolljavelin::RainOn(Vec3 center) {
  constexpr int javelinCount = 7;
  constexpr float interval = 0.1f, markerHeight = 0.1f;
  const float half = attackAttribute->attackRange / 2;
  // Only one marker is remembered, so the old one goes before a new one takes its place.
  RemoveMarker();
  _showAttackRange = Instantiate(showAttackRange);
  _showAttackRange->SetPosition(WithY(center, markerHeight));
  _showAttackRange->SetLocalScale({half, half, 1});
  _showAttackRange->Get<DangerArea>()->Init(this);

  for (int i = 0; i < javelinCount; ++i) {
    // Landing points are spread over a square: an attackRange of 6 gives offsets from -3 to 3
    // along x and z.
    const Vec3 offset{Random::Range(-half, half), 0, Random::Range(-half, half)};
    // With a delay of 1 second, the seven throws start from 1.0 to 1.6 seconds.
    Start(InstantiateJavelin(center + offset, attackAttribute->delayEffectTime + static_cast<float>(i) * interval));
  }
}

Routine Gnolljavelin::InstantiateJavelin(Vec3 arrival, float delay) {
  constexpr float headStart = 0.02f;
  co_await Seconds(delay);
  monsterAttack->StartAttackCool(currentAttackIndex, true);
  const Ref<Node> lead = Throw(dumyObj, Javelin::leadName, {}, arrival);
  // Both nodes take the same time over the same arc, so this small lead keeps a point of the path
  // just ahead of the shaft.
  co_await Seconds(headStart);
  // The tag marks the thrower's side, and OnTriggerEnter spares units that share it.
  Throw(javelinObj, Javelin::shaftName, lead, arrival)->tag = tag();

  if (!_showAttackRange) co_return;
  // The marker stays until this routine's javelin is due to land, so in a rain the first landing
  // takes it away.
  co_await Seconds(tossSeconds);
  RemoveMarker();
}

Ref<Node> Gnolljavelin::Throw(const Template& source, const char* name, Ref<Node> lead, Vec3 arrival) {
  const Ref<Node> thrown = GlobalMethod::ABInstantiate(source, headEffectTr->position());
  // The name is set before Init, which decides by it whether the node has to aim.
  thrown->name = name;
  thrown->Get<Javelin>()->Init(std::move(lead), arrival, attackAttribute);
  return thrown;
}

void Gnolljavelin::RemoveMarker() {
  if (_showAttackRange) _showAttackRange->Destroy();
}

void Javelin::Init(Ref<Node> lead, Vec3 arrival, AttackAttributePtr record) {
  constexpr float peak = 3, stuckHeight = 0.24f;
  dummy = std::move(lead);
  attackAttribute = std::move(record);
  if (node().name == shaftName) Restart(movingCo, AimCo());
  Toss(node(), WithY(arrival, stuckHeight), peak, [this] { Land(); });
}

Routine Javelin::AimCo() {
  // The lead destroys itself on landing, just before the shaft does, and the shaft then keeps its
  // last angle.
  while (dummy) {
    node().LookAt(dummy->position());
    co_await NextFrame();
  }
}

void Javelin::Land() {
  constexpr float stuckSeconds = 2;
  if (node().name == leadName) return node().Destroy();
  // A javelin stuck in the ground must not hurt those who walk into it.
  Get<Collider>()->SetEnabled(false);
  movingCo.Stop();
  hideTweenID = Tween::After(node(), stuckSeconds, [this] { Darken(); });
}

void Javelin::Darken() {
  constexpr float darkest = 0.4f;
  const auto shade = [shaft = node().Find<Mesh>("Obj")](float value) { shaft->color = {value, value, value}; };
  // Fades from full brightness to 0.4 within a second, so a javelin that missed lies there for
  // three seconds in all.
  Tween::Value(node(), 1, darkest, 1, shade).Eased(Ease::InQuad).Then([this] { node().Destroy(); });
}

void Javelin::OnTriggerEnter(Collider& other) {
  // A node already marked for destruction may still be touched, and must not deal a second hit.
  if (node().IsDoomed()) return;
  if (!dummy) node().Destroy();
  const auto unit = other.Get<MonsterFSM>();
  if (!unit || unit->tag() == node().tag) return;
  unit->OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), node().position());
  node().Destroy();
}
