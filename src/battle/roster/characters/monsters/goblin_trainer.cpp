/*
 * Starts the trainer with his summoning skill, and turns his first skill into an order for the dog
 * to attack one second later. When the dog dies, it sets the ratio of that skill to 0.
 */
#include "battle/roster/characters/monsters/goblin_trainer.hpp"

#include "battle/units/monster_attack.hpp"

namespace {

constexpr AttackIndex orderSkill = AttackIndex::Skill1Attack;
constexpr AttackIndex summonSkill = AttackIndex::Skill2Attack;
constexpr float obeySeconds = 1;

}  // namespace

void GoblinTrainer::StartState() {
  attackTargetType = AttackTargetType::Enemy;
  attackIndex = summonSkill;
  SetState(State::Attack);
}

void GoblinTrainer::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != orderSkill) return;
  if (summonMonsterFSM) {
    LookAtXZ(summonMonsterFSM->position());
    Tween::After(node(), obeySeconds, [this] {
      // Asked again because the dog may have gone during the delay.
      if (summonMonsterFSM) summonMonsterFSM->ChangeAttackState(State::Attack, AttackIndex::Skill1Attack);
    });
  }
  // The cooldown starts even when there is no dog to command.
  monsterAttack->StartAttackCool(orderSkill, true);
}

void GoblinDog::CallBeforDie() {
  MonsterFSM::CallBeforDie();
  if (const AttackCasePtr order = summoner ? summoner->monsterAttack->Case(orderSkill) : nullptr) order->ratio = 0;
}
