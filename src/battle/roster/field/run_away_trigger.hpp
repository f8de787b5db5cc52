// A pooled probe that a unit puts down to learn whether a spot is fit to run to.
#pragma once

#include "engine/physics/collider.hpp"

class MonsterFSM;

class RunAwayTrigger : public Component, public TriggerListener {
 public:
  VYR_COMPONENT(RunAwayTrigger, Component);

  void init(Ref<MonsterFSM> receiver, int probeIndex);
  int GetIndex() const { return index; }
  // Tells its unit that it lies in a danger area.
  void SendMaster();
  void PushPool();

  Ref<MonsterFSM> receiveFsm;
  int index = 0;
  bool walkableArea = true;

 private:
  void OnTriggerEnter(Collider& other) override;
};
