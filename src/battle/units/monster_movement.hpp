// Walks a unit over the navigation mesh at the speed that its stats and slow-downs allow.
#pragma once

#include "engine/scene/component.hpp"

class MonsterFSM;
class NavAgent;

class MonsterMovement : public Component {
 public:
  VYR_COMPONENT(MonsterMovement, Component, chaseSpeed);

  enum class SpeedKind { Default, Fix };

  void InitStat();
  // `value` counts only for `Fix`. The joystick hero's default speed is 0, since the stick moves it.
  void SetSpeed(SpeedKind speedKind, float value = 0);
  float SpeedBuff() const { return speedBuff; }
  void SetSpeedBuff(float factor);
  // Drops the speed to 0 and lets it recover by `addVelocity` of the full speed each frame, for `applyTime` at most.
  void ReductionSpeed(float applyTime, float addVelocity);

  // Heads for the mesh near the point, when a way leads there or to the mesh within 20 of it; else keeps going where
  // it went.
  void SetDestination(Vec3 desPos);
  // Heads for a point `offsetDis` short of the target, or for the target itself when a wall is in the way or no way
  // leads there.
  void SetDesPosAvoidWall(Vec3 targetPos, float offsetDis);
  // Whether the agent moves the unit.
  void EnabledMove(bool enable);

  float chaseSpeed = 5;
  float speedBuff = 1;
  float reductionSpeed = 1;
  Ref<MonsterFSM> monsterFSM;
  Ref<NavAgent> navMeshAgent;
  RoutineHandle ReductionSpeedCo_;
  std::vector<Vec3> navMeshPath;  // reused by every path query

 private:
  void OnAttach() override;
  void OnStart() override { InitStat(); }

  Routine ReductionSpeedCo(float applyTime, float addVelocity);
  void SetReduction(float factor);
  float FullSpeed() const;
};
