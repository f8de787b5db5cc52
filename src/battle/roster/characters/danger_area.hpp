// The trigger of a ground marker that announces an attack: units that find themselves in it try to get out.
#pragma once

#include "engine/physics/collider.hpp"

class MonsterFSM;

class DangerArea : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(DangerArea, Component);

  void Init(Ref<MonsterFSM> announced) { attacker = std::move(announced); }

  Ref<MonsterFSM> attacker;

 private:
  void OnTriggerEnter(Collider& other) override;
};
