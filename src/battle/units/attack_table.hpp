// The attacks of a unit as its template authors them: cases, and the hits, dashes, buffs and sounds that make up one.
#pragma once

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/roster/data_type.hpp"
#include "battle/units/attack_kinds.hpp"
#include "engine/assets/asset.hpp"
#include "engine/reflect/describe.hpp"
#include "wire/definition/combat.hpp"

class MonsterFSM;

// A hit record. One record serves every hit that it produces, so read a roll's result right after the roll.
struct AttackAttribute {
  VYR_RECORD(AttackAttribute, addAgro, attackRange, isDestroyOfAttackableRange, damageType, damage, criticalDamage,
             damageRatio, chargeDamageRatio, isChargeAttack, delayDamageTime, attackAngle, attackAngleIndex,
             demagePosition, criticalRate, functionType, functionTime, functionInterval, functionAmount,
             functionAmount2, functionRange, effectObject, effectPosition, effectPositionAddress, delayEffectTime,
             effectAngle, throwDistance, isFollowMyBody, missileCount, missileSpreadAngle, isTargetToArea, speed,
             lifeTime, gravity, maxChainCount, chainDistance, magicStartPos, meteorHeight, summonMonsterID,
             summonMonsterLifeTime, summonMonsterDelayTime, onDamageEffectObject, secondEffectObject);

  // Without an interval a poison would strike every frame.
  void CheckFields() const {
    if (functionType == FunctionType::IntoxicatePoison && !(functionInterval > 0)) {
      throw std::invalid_argument("a poison needs a functionInterval above 0");
    }
  }

  // Takes the factor that fits the damage type.
  void SetAttackBuffAmount(float physicalAmount, float magicalAmount) {
    if (damageType == Definition::DamageType::Physical) attackBuffAmount = physicalAmount;
    if (damageType == Definition::DamageType::Magical) attackBuffAmount = magicalAmount;
  }

  // Strength. The type, both damages and the critical rate are filled in from the design row.
  Definition::DamageType damageType{};
  int damage = 0;
  int criticalDamage = 0;
  double criticalRate = 0;  // percent
  int damageRatio = 100;    // percent
  float chargeDamageRatio = 0;
  bool isChargeAttack = false;
  float addAgro = 0;  // extra aggro, as a share of the damage

  // Reach.
  float attackRange = 5;
  float delayDamageTime = 0;  // after the previous record's hit
  int attackAngle = 90;
  int attackAngleIndex = 2;  // into `DataType::attackAngles`, for the preview
  Vec2 demagePosition{0};    // the hit's centre: to the right of and ahead of the attacker

  // Side effect.
  FunctionType functionType{};
  float functionTime = 0;  // a duration, but the speed of a knock-back or push-back
  float functionInterval = 0;
  float functionAmount = 0;   // a distance, or the speed factor of a slow
  float functionAmount2 = 0;  // the height of a knock-back
  float functionRange = 0;

  // Effect or missile.
  Template effectObject;
  ParentTransform effectPosition{};
  std::string effectPositionAddress;
  float delayEffectTime = 0;  // after the previous record's effect
  float effectAngle = 0;
  float throwDistance = 0;  // 0 is no limit
  bool isFollowMyBody = false;
  bool isDestroyOfAttackableRange = false;
  int missileCount = 1;
  float missileSpreadAngle = 0;
  bool isTargetToArea = false;
  float speed = 10;
  float lifeTime = 5;
  float gravity = 9;
  int curChainCount = 0;
  int maxChainCount = 0;
  float chainDistance = std::numeric_limits<float>::max();
  float magicStartPos = 10;
  float meteorHeight = 10;
  Template onDamageEffectObject;  // shown on the victim in place of the usual spark
  Template secondEffectObject;

  // Summon.
  int summonMonsterID = 0;
  float summonMonsterLifeTime = 0;
  float summonMonsterDelayTime = 0;

  // Written in battle.
  Ref<MonsterFSM> attacker;
  AttackIndex attackIndex = AttackIndex::DefaultAttack;
  float attackBuffAmount = 1;
  int currentRealDamage = 0;
  bool currentIsCritical = false;
};

// One step of a dash.
struct SpeedAttribute {
  VYR_RECORD(SpeedAttribute, speedAttributeType, delayTime, momentSpeed, momentDistance, distanceToEnemy, arriveTime);

  float delayTime = 0;  // after the previous step
  float momentSpeed = 0;
  float momentDistance = 0;
  SpeedAttributeType speedAttributeType{};
  float distanceToEnemy = 0;
  float arriveTime = 0;
};

// A buff that a case grants. Its amount and time are filled in from the design row.
struct BenefitAttribute {
  VYR_RECORD(BenefitAttribute, functionType, benefitShareRange, benefitDelayTime, benefitTime, benefitAmount,
             effectObject);

  FunctionType functionType{};
  float benefitShareRange = 0;
  float benefitDelayTime = 0;
  float benefitTime = 0;
  float benefitAmount = 0;
  Template effectObject;
};

struct SoundAttribute {
  VYR_RECORD(SoundAttribute, clipType, battleClip, soundSoruce, soundDelayTime, soundVolume);

  DataType::ClipType clipType{};
  DataType::BattleClip battleClip{};
  Sound soundSoruce;
  float soundDelayTime = 0;  // after the previous sound
  float soundVolume = 1;
};

// Records and cases are shared, since missiles and poison outlive the unit that they came from.
using AttackAttributePtr = std::shared_ptr<AttackAttribute>;

// The basic attack, or one skill.
struct AttackCase {
  VYR_RECORD(AttackCase, skillName, attackIndex, isTargetMyTeam, damage, criticlaDamage, ratio, needSp, effectSlash,
             isShowAttackableRange, isShowAttackRange, clipName, initEffect, customEffect, attackType, skillUseKind,
             attackableRange, invokeTiming, rangeDisplayEffect, rangeDisplayEffectPosition, voiceSoundAttribute,
             continueSkillIndex, continueSkillInvokeStartTime, continueSkillInvokeEndTime, followLevelIndex,
             chargeAttackClipName, chargeAttackEffect, chargeEffectPos, chargeEffectPosAddress, chargeAttackEffect2,
             chargeInvokeStartTime, chargeInvokeMaxTime, chargeInvokeEndTime, chargeAmount, attackAttributes,
             speedAttributes, benefitAttributes, soundAttributes, isDefaultAttack, isHiddenSkill, isContinueSkill,
             isSuperSkill, isMovingSkill, attackRange);

  std::string skillName;
  AttackIndex attackIndex = AttackIndex::DefaultAttack;  // its place in the table
  AttackType attackType = AttackType::DirectAttack;
  SkillUseKind skillUseKind{};
  std::string clipName;  // the attack lasts as long as this clip
  bool isDefaultAttack = false;
  bool isTargetMyTeam = false;
  bool isHiddenSkill = false;
  bool isContinueSkill = false;
  bool isSuperSkill = false;   // hits do not interrupt it
  bool isMovingSkill = false;  // the stick steers its dash

  // When it is used.
  int ratio = 100;  // its weight in the automatic choice
  AttackRange attackRange{};
  float attackableRange = 3;
  InvokeTiming invokeTiming{};
  bool enableAttack = true;  // false while it cools down

  // Filled in from the design row.
  int damage = 0;
  int criticlaDamage = 0;
  float needSp = 0;

  // Presentation.
  Template effectSlash;
  Ref<Node> effectSlashGo;  // the unit's own hidden copy of `effectSlash`
  bool isShowAttackableRange = false;
  bool isShowAttackRange = false;
  InitEffect initEffect{};
  Template customEffect;
  Template rangeDisplayEffect;
  RangeDisplayEffectPosition rangeDisplayEffectPosition{};
  SoundAttribute voiceSoundAttribute;

  // Follow-up.
  AttackIndex continueSkillIndex = AttackIndex::None;
  float continueSkillInvokeStartTime = 0;
  float continueSkillInvokeEndTime = 1;
  AttackIndex followLevelIndex = AttackIndex::None;  // the case whose skill level and button it shares

  // Charge.
  std::string chargeAttackClipName;
  Template chargeAttackEffect;
  Template chargeAttackEffect2;
  ParentTransform chargeEffectPos{};
  std::string chargeEffectPosAddress;
  float chargeInvokeStartTime = 0.5f;
  float chargeInvokeMaxTime = 1.5f;
  float chargeInvokeEndTime = 3;
  float chargeAmount = 0.1f;

  std::vector<AttackAttributePtr> attackAttributes;
  std::vector<SpeedAttribute> speedAttributes;
  std::vector<BenefitAttribute> benefitAttributes;  // only the first counts
  std::vector<SoundAttribute> soundAttributes;
};

using AttackCasePtr = std::shared_ptr<AttackCase>;
