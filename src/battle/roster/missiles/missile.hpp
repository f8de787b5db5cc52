// What all flying and ground missiles share: a life, a fading tail, and the rules of whom they hurt.
#pragma once

#include "battle/roster/missiles/attack_object.hpp"
#include "engine/physics/collider.hpp"

class Attackable;
class MonsterAttack;
class Particles;
class PreviewAttackArea;

class Missile : public AttackObject, public TriggerListener {
 public:
  VYR_COMPONENT(Missile, AttackObject, speed, remainTailTime);

  // Decides how the attack code places it.
  virtual Definition::MissileType Kind() const { return Definition::MissileType::None; }
  void Init() override;
  void OnTriggerEnter(Collider& other) override { OnEnter(other); }
  // Passes a touch on to `DamageToTarget`, unless it is of the missile's own side.
  void OnEnter(Collider& other);
  virtual void DamageToTarget(Node& /*target*/) {}
  // False when nothing on the node took the hit.
  virtual bool EffectDamageToTarget(Node& target, bool isDestroy);
  void EffectDamageToRange();
  // Stops the missile, and removes it once its tail has faded.
  void DelayDestroy(bool isObjDestory, bool isGroundTraceObjDestroy);
  bool IsTargetDie() const;
  static void ShowAttackRange(Vec3 arrivalPosition);

  float speed = 10;
  float remainTailTime = 0;

  // Filled by its creator.
  FunctionType damageType{};
  Ref<MonsterFSM> TargetMonster;
  Ref<Attackable> TargetObject;
  Ref<MonsterAttack> monsterAttack;
  AttackCasePtr attackCase;
  AttackType attackType{};
  Template SecondExplosionEffect;
  Ref<PreviewAttackArea> previewAttackAreaGo;

  AttackTargetType attackTargetType{};
  Ref<Node> targetTransform;
  Ref<Collider> crashCollider;
  std::vector<Ref<Particles>> particleSystems;
  Ref<Node> obj;
  Ref<Node> groundTraceObj;
  bool isMove = true;
  bool isInit = false;
  Vec3 previousPosition{0};  // where its hits come from
  float initTime = 0;
  RoutineHandle _DelayDestroyCo;

 protected:
  void OnCreate() override;

  // What ends nearly every flight: the body stays while the tail fades.
  void Stop() { DelayDestroy(false, true); }
  bool IsFlying() const { return isMove && isInit; }
  void FlyForward(float atSpeed);
  void KeepLevel();
  void LiftTo(float height);
  // Whether the record limits it to its case's range, and it has left that.
  bool IsOutOfRange() const;
  // Turns toward the point, the more sharply the longer it has been turning.
  void CurveToward(Vec3 point, float secondsTurning);
  // Absent once it is gone.
  virtual Ref<Node> Shooter() const;
  // Shatters on a wall, unless its shooter stands within `leeway` and so may shoot through.
  void TouchWall(const Node& other, float leeway);
  // Hits the living unit and the unbroken object on the node, and stops at either, living or not.
  void HitAndStop(Node& target, const std::function<void(MonsterFSM&)>& hitUnit = {});
  // The second effect and the area hit of a missile that bursts.
  void Explode();

 private:
  Routine LifeCo();
  Routine DelayDestroyCo();
};
