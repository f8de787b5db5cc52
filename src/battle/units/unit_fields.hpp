// The fields of `MonsterFSM`, grouped by concern. Where it has a setter for one, a plain write skips the setter's
// effect.
#pragma once

#include "base/ordered_map.hpp"
#include "battle/roster/data_type.hpp"
#include "battle/roster/jobs/job.hpp"
#include "battle/units/attack_table.hpp"
#include "battle/units/rules/aggro.hpp"
#include "battle/units/rules/stats.hpp"
#include "battle/units/unit_state.hpp"
#include "engine/time/tween.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/records/heroes.hpp"

class Animator;
class Attackable;
class AudioSource;
class BoxCollider;
class BtnHero;
class ChargeAttackEffect;
class GetableItem;
class HpBar;
class Label;
class Model;
class MonsterAttack;
class MonsterMovement;
class NavAgent;
class PreviewAttackArea;
class RunAwayTrigger;

// The value is a yaw.
VYR_ENUM(BodyYRotation, int, Zero = 0, Invert = 180)

// A poison, burn, fear or chill on a unit. Further hits of the same attack only move its end.
struct Addicted : std::enable_shared_from_this<Addicted> {
  Addicted(AttackAttributePtr attackAttribute, Ref<MonsterFSM> defender);

  // Starts the routine of its kind on the defender, and tints it.
  void AddDamageByFunctionTypeCo();

  AttackAttributePtr attackAttribute;
  Ref<MonsterFSM> defender;
  std::string uid;
  std::string iconName;
  float endAddictionTime = 0;
  RoutineHandle _AddictedCo;
};

// What a template authors.
struct UnitTraits {
  BodyYRotation bodyYRotation{};
  BodyYRotation dodgeJumpRotation{};
  bool haveShield = false;
  bool isDontKnock = false;
  bool isChangeAppearanceHero = false;  // stands in for a hero, and takes no hero record
  float weight = 0;                     // from 0 to 1: how much of a knock-back it shrugs off
  float roundSize = 1;                  // of its shadow and target mark
  float sight = 9;
  float atPointRange = 0.5f;
  float dodgeJumpSpeed = 15;
  float hpRegenDelay = 1;
};

struct UnitIdentity {
  int64_t myIndex = 0;  // its key in the registry
  int monsterId = 0;
  bool isBoss = false;
  bool isSummonMonster = false;
  Definition::HeroType HeroType{};
  Definition::ClassType classType{};
  MsgStruct::HeroInfo heroInfo;
  const MonsterAttribute* monsterAttribute = nullptr;  // null for an id without a row
  const HeroLevelAttribute* heroLevelAttribute = nullptr;
  float enchantStatWeight = 1;
  Ref<MonsterFSM> summoner;
  Ref<MonsterFSM> summonMonsterFSM;
};

struct UnitParts {
  Ref<MonsterAttack> monsterAttack;
  Ref<MonsterMovement> monsterMovement;
  Ref<NavAgent> navMeshAgent;
  Ref<BoxCollider> boxCollider;
  std::vector<Ref<AudioSource>> audioSource;  // by `SoundKind`
  Ref<Node> bodyTransform;
  Ref<Node> headEffectTr;
  Ref<Node> centerTr;
  Ref<Node> centerGroundTr;
  Ref<Animator> animator;
  Ref<Model> meshRenderer;
  Ref<HpBar> hpBar;
  Ref<BtnHero> btnHero;
};

struct UnitLook {
  float originalBodyTrYPosition = 1;
  OrderedMap<std::string, float> clipLength;
  std::string previousClipName;
  Ref<Node> fakeShadowGo;
  Ref<Node> healEffectGo;
  Tween outlineLeanID;
  bool displayLog = false;
  Ref<Label> logTextmesh;
  float lastSoundTime = 0;
  DataType::BattleClip lastSoundClip{};
};

struct UnitVitals : DefensiveStats, StatBonuses {
  int currentHP = 100;
  double currentSp = 0;
  int protectShieldValue = 0;  // soaks up part of the next loss
  bool isDie = false;
  float lastOnDamageTime = 0;
  RoutineHandle MinusHpCo_;
};

struct UnitStates {
  UnitState _state{};
  UnitState nextState{};  // when set, the next change enters this state in place of the one asked for
  int stateCount = 0;
  int dragSkillStateCount = 0;
  int sameStateCount = 0;
  float stateChangeTime = 0;
  float fixIdleTime = 0;
  bool enableControl = false;
  bool enableUseSkill = true;  // a skill may cut a hit reaction short
  bool isDodgeJumpable = true;
  bool isGoingToDoor = false;
  Job idle, runAway, moveAttack, moveToPoint, chase, dodgeJump, attack, onDamage, freeze, die;
};

// At most one of the three nearest things is set.
struct UnitTargets {
  Ref<MonsterFSM> nearestEnemy;
  Ref<Attackable> nearestAttackableObject;
  Ref<GetableItem> nearestGetableItem;
  Ref<MonsterFSM> targetMyTeamFSM;
  AggroTable aggroEnemyMaps;
  bool isSelectEnemyAggroCo = false;  // the aggro decays
  RoutineHandle stopAggroDownCo;
  bool IsProvoked = false;
  Ref<Node> provokIconGo;
  RoutineHandle _ProvokeCo;
};

struct UnitMotion {
  MoveKind moveKind{};
  Vec3 savePosition{0};  // where the next walk, escape or jump goes
  bool isDestinationed = true;
  Ref<Node> eatItem;
  Vec3 movementVector{0};  // the stick, on the ground plane
  Vec3 lookDirection{0};
  float lastDodgeJumpTime = -10;
  std::vector<Ref<RunAwayTrigger>> runAwayTriggerGos;      // every placed probe
  std::vector<Ref<RunAwayTrigger>> runAwayTriggers;        // the candidates
  std::vector<Ref<RunAwayTrigger>> exceptRunAwayTriggers;  // those in danger
  RoutineHandle _FindRunAwayMyDumyCo;
};

struct UnitAttacking {
  AttackTargetType attackTargetType{};
  AttackIndex attackIndex = AttackIndex::DefaultAttack;  // the coming attack; `None` lets the unit choose
  AttackIndex nextSkillIndex = AttackIndex::None;        // queued to follow the running one
  AttackIndex onAttackIndex = AttackIndex::None;         // the running one
  bool isPositionSkill = false;
  Vec3 useSkillPosition{0};
  int defaultAttackCount = 0;
  bool isActiveAttacking = false;
  bool isSuperSkillAttacking = false;
  bool isMovingSkillAttacking = false;
  float lastAttackStartTime = 0;
  float endAttackTime = 0;
  Job generateAttackDamage, generateAttackEffect, generateSommonMonster, changeAttackSpeed, generateBuff;
  Job generateSound, voiceSound;
  RoutineHandle _UseContinueSkillCo, _UseContinueDefaultAttackCo, autoContinuSkillCo_;
  Ref<Node> effectSlash;
  Ref<Node> directAttackEffect;
  Ref<PreviewAttackArea> previewAttackAreaGo;
  Ref<ChargeAttackEffect> chargeAttackEffectGo, chargeAttackEffect2Go;
};

// The last hit taken, and the reaction to it.
struct UnitReaction {
  int damage = 0;
  bool isCritical = false;
  FunctionType functionType{};
  float functionAmount = 0;
  float functionAmount2 = 0;
  float functionTime = 0;
  Vec3 damagedPosition{0};
  bool isKnockBack = false;
  bool isFixPosition = false;
  bool isDodgeJumpAfterOnDamage = false;
  int continueKnockCount = 0;
  float endDontKnockBackTime = 0;
  RoutineHandle _OnDamageDefaultAttackCo, _OnDamageKnockBackCo, _OnDamagePuchBackCo, EndDontKnockTimeCo_, DefenceAniCo_;
};

struct UnitStatus {
  OrderedMap<std::string, DataType::ShareBuff> sharedBuffMap;
  OrderedMap<std::string, std::shared_ptr<Addicted>> addictedMap;
  bool isPoisonAddiction = false;
  bool isFireAddiction = false;
  bool isIceSlowAddiction = false;
  bool isIceRigidAddiction = false;
  Ref<Node> poisonAddictionEffect, fireAddictionEffect, iceAddictionEffect, criticalAddictionEffect;
  RoutineHandle _DodgeBuffCo;
};
