// A unit's attack table with its cool-downs, and the routines that turn a case into hits, missiles, dashes and sounds.
#pragma once

#include <array>

#include "battle/roster/jobs/job.hpp"
#include "battle/units/attack_table.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"

class Attackable;
class Missile;
class MonsterMovement;
struct MonsterAttribute;

class MonsterAttack : public Component {
 public:
  VYR_COMPONENT(MonsterAttack, Component, soundIntro, soundDie, soundMoveTouchVoice, attackCase);

  using AttackCase = ::AttackCase;
  using AttackAttribute = ::AttackAttribute;
  using SpeedAttribute = ::SpeedAttribute;
  using BenefitAttribute = ::BenefitAttribute;
  using SoundAttribute = ::SoundAttribute;
  using AttackIndex = ::AttackIndex;
  using AttackType = ::AttackType;
  using SkillUseKind = ::SkillUseKind;
  using FunctionType = ::FunctionType;
  using AttackRange = ::AttackRange;
  using InitEffect = ::InitEffect;
  using ParentTransform = ::ParentTransform;
  using InvokeTiming = ::InvokeTiming;
  using SpeedAttributeType = ::SpeedAttributeType;
  using RangeDisplayEffectPosition = ::RangeDisplayEffectPosition;

  static constexpr int maxCases = 8;

  // What a missile is sent at. The unit and the object may both be absent.
  struct Aim {
    Ref<MonsterFSM> enemy;
    Ref<Attackable> object;
    Vec3 desPos{0};
  };

  // Null for `None` and for an index beyond the table.
  AttackCasePtr Case(AttackIndex index) const {
    return static_cast<size_t>(index) < attackCase.size() ? attackCase[SlotOf(index)] : nullptr;
  }
  std::string IconOf(AttackIndex index) const;
  static bool IsAttackType(AttackType attackType);

  // Set-up.
  void InitStat();
  void ApplyBuffStat();
  void ApplyPassiveBuff();

  // Choice and cool-downs.
  AttackIndex SelectAttack(Vec3 targetPos, bool isOnlyInAttackableRange);
  void StartAttackCool(AttackIndex attackIndex, bool isChangeLastAttackTime);
  Routine AttackCoolCo(AttackIndex attackIndex, bool isChangeLastAttackTime);
  int RemainAttackCoolTime(int skillNum) const;
  float RemainAttackCoolTimeRatio(int skillNum) const;
  bool IsAttackableTime() const;
  float WaitCoolTime() const;
  void ResetCoolTime();
  bool IsEnableContinuSkill(int skillNum) const;

  // Direct hits.
  Routine GenerateDamage(AttackCasePtr used, AttackTargetType attackTargetType, int64_t targetIndex);
  void DamageToMonsters(Vec3 center, const AttackAttributePtr& record, const AttackCase& used);
  void DamageToObjects(Vec3 center, const AttackAttributePtr& record, const AttackCase& used);
  void CopyProvokIconEffect();
  void GeneratDirectAttackEffect(const AttackAttribute& record);
  bool IsGoFoward() const;

  // Missiles.
  Routine GenerateEffect(AttackCasePtr used, Aim aim);
  void ProduceLongMissile(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from, const Aim& aim,
                          bool isDefaultAttack);
  void MissileInit(const AttackCasePtr& used, const AttackAttributePtr& record, Node& missile, const Aim& aim,
                   bool isDefaultAttack);
  void GenerateRangeMagic(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from, const Aim& aim,
                          bool isDefaultAttack);
  void GenerateMeteoMissile(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from, const Aim& aim);
  static Vec3 SetMeteorEffectPosition(Vec3 desPos);

  // Dashes, sounds and buffs.
  Routine ChangeSpeed(AttackCasePtr used);
  void LeanCancel();
  Routine GenerateVoiceSound(SoundAttribute voice);
  Routine GenerateSound(AttackCasePtr used);
  Routine GenerateBuff(AttackCasePtr used);
  Routine ShareBuffCo(BenefitAttribute benefitAttribute, AttackIndex attackindex);

  Sound soundIntro;
  Sound soundDie;
  std::vector<Sound> soundMoveTouchVoice;
  std::vector<AttackCasePtr> attackCase;  // the basic attack comes first

  Ref<MonsterFSM> monsterFSM;
  Ref<MonsterMovement> monsterMovement;
  const MonsterAttribute* monsterAttribute = nullptr;
  float lastAttackTime = -10;
  std::array<Job, maxCases> attackCoolTimeJob;
  std::array<float, maxCases> lastUseAttackTimes{};
  bool isGeneratingDamage = false;
  float attackRange = 0;  // of the record that is being delivered
  RoutineHandle _ShareBuffCo;
  Tween leanId;  // the timed dash

 private:
  // Finds its siblings, gives each case its index and marks every case as never used.
  void OnAttach() override;

  float CoolTime(int slot) const;
  void TakeAttackBuff(AttackAttribute& record) const;
  Ref<Node> Spawn(const AttackAttribute& record, Vec3 at, Quat rotation) const;
  void Produce(const AttackCasePtr& used, const AttackAttributePtr& record, Vec3 from, const Aim& aim);
  // Null when the node is no missile.
  Missile* Load(const AttackCasePtr& used, const AttackAttributePtr& record, Node& node, Vec3 desPos,
                bool isDefaultAttack);
  void DashToPoint(const AttackCase& used);
  Routine DashToEnemy(float distanceToEnemy);
  void DashInTime(float arriveTime);
  void DashAhead(float distance);
};
