// The gate that appears in a cleared area. The first unit to walk into it takes the whole party along.
#pragma once

#include "engine/physics/collider.hpp"

class FightArea;
class MonsterFSM;

class NextAreaGate : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(NextAreaGate, Component);

  // Does nothing once the gate has been shown.
  void IsShow(bool isShow);
  void CalCheckInHeroCount();
  // Sends the deck's heroes walking to the gate, once.
  void MoveHero();
  void MoveNextArea();
  void OnTriggerEnter(Collider& other) override;

  Ref<FightArea> fightArea;
  bool isOpendDoor = false;
  bool isExecuteMoveHero = false;
  std::vector<Ref<MonsterFSM>> aliveHeroList;

 private:
  void OnAttach() override;
};
