// Fanta, whose first skill sends red pandas stampeding across the view.
#pragma once

#include "battle/roster/missiles/attack_object.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"

class Fanta : public MonsterFSM {
 public:
  VYR_COMPONENT(Fanta, MonsterFSM, summonPandaGo, summonAreaZlength, summonCount, summonPandaSpeed,
                summonPandaLifeTime);

  enum class Direction { RIght, Left };

  void OverideAttack(AttackCasePtr& used, Ref<MonsterFSM> target, Vec3 skillPosition) override;

  Template summonPandaGo;
  float summonAreaZlength = 0;  // half the depth of the band that they run in
  int summonCount = 0;
  float summonPandaSpeed = 7;
  float summonPandaLifeTime = 4;

 private:
  Routine StampedeCo(AttackAttributePtr trample);
  void SendPanda(Vec3 from, Direction direction, const AttackAttributePtr& trample) const;
};

// Runs to one side through whatever it hits, until its life is over or its way ends.
class LesserPanda : public AttackObject, public TriggerListener {
 public:
  VYR_COMPONENT(LesserPanda, AttackObject);

  using AttackObject::Init;
  void Init(Fanta::Direction direction, AttackAttributePtr record, float moveSpeed, float life);

  Child<NavAgent> navMeshAgent{this, ""};

 private:
  void OnTriggerEnter(Collider& other) override;
  Routine RunCo();
  void HeadOn();

  Fanta::Direction toDirection{};
  float lifeTime = 0;
  float initTIme = 0;
};
