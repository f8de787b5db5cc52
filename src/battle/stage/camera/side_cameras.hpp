// The cameras that a battle can have beside its main one: a close-up rig, and the mini-map.
#pragma once

#include "engine/scene/component.hpp"

class Animator;
class Camera;
class MonsterFSM;

class DirectionCamera : public Component {
 public:
  VYR_COMPONENT(DirectionCamera, Component);
  static inline Ref<DirectionCamera> instance;

  // Takes over from the battle camera for a sweep round the unit's head.
  void MoveCamera(Ref<MonsterFSM> monsterFSM) { Restart(sweep, MoveCameraCo(monsterFSM)); }

 private:
  void OnCreate() override;
  Routine MoveCameraCo(Ref<MonsterFSM> unit);
  void EnableRig(bool enable);

  Child<Camera> myCamera{this, "Transform/Camara"};
  Child<Animator> animator{this, "Transform"};
  RoutineHandle sweep;
};

class MiniMapCamera : public Component {
 public:
  VYR_COMPONENT(MiniMapCamera, Component);

 private:
  void OnStart() override;
};
