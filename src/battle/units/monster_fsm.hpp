// The unit: the component that every hero, monster, summon and tower guard in a battle runs.
#pragma once

#include <functional>
#include <limits>

#include "battle/units/in_game_text_type.hpp"
#include "battle/units/unit_fields.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

// Each group of members below is defined in the source file that its comment names.
class MonsterFSM : public Component,
                   public UnitTraits,
                   public UnitIdentity,
                   public UnitParts,
                   public UnitLook,
                   public UnitVitals,
                   public UnitStates,
                   public UnitTargets,
                   public UnitMotion,
                   public UnitAttacking,
                   public UnitReaction,
                   public UnitStatus {
 public:
  VYR_COMPONENT(MonsterFSM, Component, bodyYRotation, dodgeJumpRotation, haveShield, isDontKnock,
                isChangeAppearanceHero, weight, roundSize, sight, atPointRange, dodgeJumpSpeed, hpRegenDelay);
  static constexpr FieldRange fieldRanges[] = {{"weight", 0, 1}};

  using State = UnitState;
  using MoveKind = ::MoveKind;
  using AttackTargetType = ::AttackTargetType;
  using BodyYRotation = ::BodyYRotation;
  using Addicted = ::Addicted;
  // What a state's routine calls when it ends by itself, to choose the next state.
  using Completion = std::function<void()>;
  enum class SoundKind { shout, other };

  static constexpr int SPECIAL_ATTACK_COUNT = 3;
  static constexpr float unlimited = std::numeric_limits<float>::max();

  struct AttackOrder {
    Vec3 trPos{0};  // where the unit stands for it
    int64_t targetIndex = 0;
    AttackIndex attackIndex = AttackIndex::DefaultAttack;
    float waitTime = 0;
    bool isPositionSkill = false;
    Vec3 useSkillPosition{0};
    AttackTargetType attackTargetType{};
  };

  struct Reaction {
    FunctionType functionType{};
    float functionTime = 0;
    float functionAmount2 = 0;
    Vec3 damagedPosition{0};
    Vec3 desPos{0};
  };

  // monster_fsm.cpp: the registry and a unit's life.
  static inline OrderedMap<int64_t, Ref<MonsterFSM>> monsterFSMs;
  static Ref<MonsterFSM> Registered(int64_t index);
  // A snapshot of the registered units that still exist, for a walk that may change the registry.
  static std::vector<Ref<MonsterFSM>> All();
  static void DestroyAll();
  void Register();
  void Unregister();
  virtual void Init();
  virtual void StartState();

  Vec3 position() const { return node().position(); }
  const std::string& tag() const { return node().tag; }
  float DistanceTo(const MonsterFSM& other) const { return Distance(position(), other.position()); }
  float HpRatio() const { return static_cast<float>(currentHP) / static_cast<float>(maxHp); }
  bool IsHero() const { return HeroType == Definition::HeroType::Hero; }
  bool IsDead() const { return isDie || _state == State::Die; }
  bool IsOtherSide(const MonsterFSM& other) const;
  bool IsPlayerTeam() const;
  bool IsSelectedHero() const;
  bool IsJoystickHero() const;
  // Any unit but the selected hero while auto skill is off.
  bool IsAutomatic() const;
  // A hero that the player is not steering just now.
  bool IsNoControlHero() const;
  bool IsControlHero() const;
  bool IsSoloMode() const { return true; }
  bool IsNetworkBattleState() const { return false; }

  // unit_stats.cpp
  virtual void InitStat();
  void SettingHeroInfo();
  void CalculateAddItemStat(const MsgStruct::HeroInfo& hero);
  void CalculateAddRuneStat(const MsgStruct::HeroInfo& hero);
  void CalculateAddAwakePieceStat(const MsgStruct::HeroInfo& hero);
  static bool IsReleaseHero(const MsgStruct::HeroInfo& hero);

  // unit_states.cpp
  State state() const { return _state; }
  void SetState(State wanted);
  // Leaves the current state and records the new one unchecked. The caller enters it.
  void SetNetState(State imposed);
  bool ValidStateCheck(State wanted, State previous);
  void ExitState(State left);
  virtual State OverrideChangeState(State wanted) { return wanted; }
  void SetAndSendState(State entered);
  // What an unsupervised unit does next.
  void SelectState();
  // Idle for the joystick hero, else back to a far-off selected hero, else `SelectState`.
  void FollowOrSelectState();
  bool IsFollowState(float callDistance) const;
  void BattleIdle();
  void EnterIdleState(float idleTime);
  Routine Idling(Completion complete, float idleTime);

  // unit_commands.cpp
  bool EnableControl() const { return enableControl; }
  void SetEnableControl(bool enable);
  bool IsActiveAttacking() const { return isActiveAttacking; }
  void SetIsActiveAttacking(bool attacking);
  bool IsUsableSkill() const;
  void SetSelectHoro(bool isSelect);
  void LookJoypadDirection();
  void ChangeAttackState(State chageState, AttackIndex index);
  void SetMoveAndAttack(const Ref<MonsterFSM>& target);
  void SetMoveAndAttack(const Ref<Attackable>& target);
  void SetMoveToGetableItem(const Ref<GetableItem>& item);
  void UsePointSkill(Vec3 point);
  void SetMoveAndSkillToTarget(const Ref<MonsterFSM>& target);
  void SetMoveAndSkillToTarget(const Ref<Attackable>& target);
  void DefenderDefaultAttack(Vec3 point);
  void MoveToNextAreaTrigger(Vec3 gate);
  void UseContinueSkill(int skillNum);
  void UseContinueDefaultAttack();
  bool IsEnableContinueSkillAttack(AttackIndex index) const;
  bool IsEnableContinueDefaultAttack(AttackIndex index) const;
  Routine AutoContinuSkillCo(AttackIndex index);

  // unit_presentation.cpp
  void CreateHpBar();
  void RefreshHpBar();
  void ChangeHpBarSprite(bool isSelect);
  void CreateLogText();
  void DebugMode(bool isOn);
  void CreateShadow();
  void SetLayerInChild(std::string_view layerName);
  void SetOutlineNMark();
  void EnemyOutlineAnimation();
  void SetOriginalColor();
  void ChangeShader(Color tint);
  Routine ChangeColor(Color to, float changeTime);
  Routine OnDamageShaderEffectCo();
  void CreatInitEffect(InitEffect kind, const Template& customEffect = {});
  void SetAnimationPlay(bool isPlay);
  void PlayAnimation(const std::string& clipName, float fadeTime = 0, BodyYRotation rotation = BodyYRotation::Zero);
  float ClipLength(const std::string& clipName) const;  // 0 for a clip that the body lacks
  void PlaySound(DataType::BattleClip battleClip);
  void PlaySound(const Sound& clip, float volume, SoundKind kind, DataType::ClipType clipType = {},
                 DataType::BattleClip battleClip = {});
  static void BossAppearDirection(MonsterFSM& boss);
  Ref<Node> GetHeadTransform() const;
  Vec3 HeadPoint() const;
  void ShowText(const std::string& text, InGameTextType textType, float seconds, bool critical = false,
                Vec3 offset = Vec3(0));
  static Ref<Node> DuplicatePoolObject(std::string_view resourceName, Vec3 spawnPosition, float scale = 1,
                                       Ref<Node> followTr = {});
  static Ref<Node> DuplicateObject(const Template& source, Vec3 spawnPosition, float scale = 1,
                                   Ref<Node> followTr = {});
  // A child of the unit, with its tag and layer.
  Ref<Node> InstantiateGo(const Template& source, Vec3 localPosition = Vec3(0));

  // unit_attack.cpp
  static bool IsAttackType(AttackType attackType);
  int GetSkillLevel(int skillNumber) const;
  void AttackState();
  bool IsInAttackRange(Vec3 enemyPosition, bool isInclueWall) const;
  bool IsAttackerable() const;
  void BattleAttack();
  void EnterAttackState(AttackOrder order);
  Routine Attacking(Completion complete, AttackOrder order);
  bool IsChargingCondition(bool isCharging, float startAttackTime, const AttackCase& used) const;
  bool IsHaveKnockBackAttack(AttackIndex index) const;
  Ref<PreviewAttackArea> SetPreviewAttackAreaCo(const AttackCase& used, Vec3 targetPos);
  void CreatRangeDisplayEffect(const AttackCase& used);
  void CreatSlashEffect();
  virtual Vec3 ChangeUseSkillPosition(AttackIndex index);
  virtual void OverideBattleAttack(int64_t& /*targetIndex*/, AttackIndex) {}
  // Runs just before the clip plays, and may swap the case for the rest of the run.
  virtual void OverideAttack(AttackCasePtr& /*used*/, Ref<MonsterFSM> /*target*/, Vec3 /*skillPosition*/) {}
  virtual void SkillCancel() {}

  // unit_team_skills.cpp
  // The registered units of its tag, itself among them; a `Solo` unit has only itself.
  std::vector<Ref<MonsterFSM>> Side() const;
  bool IsUseTargetMyTeamSkill() const;
  AttackIndex GetTargetMyTeamSkill() const;
  Ref<MonsterFSM> FindWeakMember();
  // Shows the buff that `sharedBuffMap` holds under this uid until it ends, and then drops it.
  Routine GenerateBuff(std::string uid);

  // unit_damage.cpp
  double CurrentSp() const { return currentSp; }
  void SetCurrentSp(double sp);
  // False when the hit is ignored. `from` is where it came from.
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 from);
  // A tick, which causes no reaction.
  void OnDirectDamage(const AttackAttributePtr& attackAttribute);
  bool IsDodge(bool isDefaultAttack) const;
  int ApplyLevelDIfNPenetrationDamage(const AttackAttribute& hit) const;
  void SuccesOnDamage(bool isDefaultAttack, const AttackAttribute& hit, int amount, bool isDodge,
                      InGameTextType textType, bool isOnDamageStage);
  void ReduceHP(int amount, int shownHp, bool critical, InGameTextType textType);
  int ShieldApplyCurrentHP(int amount);

  // unit_reactions.cpp
  void BattleOnDamage();
  void EnterOnDamageState(Reaction reaction);
  Routine OnDamaging(Completion complete, Reaction reaction);
  Routine OnDamageKnockBackCo(Vec3 from, float speed, Vec3 desPos, float knockBackHeight);
  Routine OnDamagePushBackCo(Vec3 desPos);
  Routine OnDamageDefaultAttackCo();
  Routine FixPositionCo(float seconds);
  void SetEndKnockBackTime(float waitTime);
  Routine EndDontKnockTimeCo(float waitTime);
  bool IsStiffResistance(FunctionType type, int attackerLv) const;
  void BattleFreeze();
  void EnterFreezeState();
  Routine Freezing();
  void ShiledDefence();
  Routine DefenceAniCo();

  // unit_status.cpp
  float phisicalDefenseBuff() const;
  float magicalDefenseBuff() const;
  float physicalAttackBuff() const;  // a factor
  float magicalAttackBuff() const;
  void ApplyBuff(FunctionType type, float bufAmount, float applyTime, const std::string& buffIconName,
                 const Template& buffEffect = {});
  void ReceiveSharedBuff(const DataType::ShareBuff& sharedBuff);
  void DodgeBuff(float dodgeValue, float continueTime);
  Routine DodgeBuffCo(float addDodgeValue, float continueTime);
  static bool IsAddictedFunction(const AttackAttribute& hit);
  void ReceiveAddiction(const AttackAttributePtr& hit);
  Routine PoisonBuffCo(std::shared_ptr<Addicted> addicted);
  Routine FireAddictionCo(std::shared_ptr<Addicted> addicted);
  Routine CriticalAddictionCo(std::shared_ptr<Addicted> addicted);
  Routine IceSlowAddictionCo(std::shared_ptr<Addicted> addicted);
  Routine IceRigidAddictionCo(std::shared_ptr<Addicted> addicted);
  void RemoveAddicted(const Addicted& addicted);
  float RefreshIceAddicteds() const;

  // unit_healing.cpp
  void ReceiveHeal(double healAmount, bool showEffect);
  void AddHp(int addHp);
  void AddSp(float addAmount, bool IsEffect);
  Routine RegenHp();
  Routine RegenSp();
  void MinusHpToDie(float lifeTime);
  Routine MinusHpCo(float lifeTime);

  // unit_death.cpp
  void BattleDie();
  void EnterDieState();
  Routine Dieing();
  virtual void CallBeforDie();
  // Removes the unit at once, but leaves its entry in the registry.
  void ForceDestroy();
  void RandomDropItem();
  void UpdateMonsterKillQuest(int killCount);
  void ChatToSoloDead(const Ref<MonsterFSM>& attacker);

  // unit_summons.cpp
  Routine SummonMonster(AttackCasePtr used);
  // The zero point stands for two steps ahead of the unit.
  void EnterSummonMonster(int monsterID, float lifeTime, Vec3 spawnPosition = Vec3(0));
  bool MakeSlave(float lifeTime, const std::string& iconName);

  // battle_end.cpp
  void CheckEndGame();
  void CheckEndStage();
  static void CheckEndArena(Definition::Mode mode);
  void CheckEndSurvival();
  static bool IsRemainBossCountOne();
  void EndGame();
  static int EnemyMonsterCount();
  int LivingMonsterCount() const { return EnemyMonsterCount(); }

  // unit_targeting.cpp
  Ref<MonsterFSM> NearestEnemy() const { return nearestEnemy; }
  Ref<Attackable> NearestAttackableObject() const { return nearestAttackableObject; }
  Ref<GetableItem> NearestGetableItem() const { return nearestGetableItem; }
  void SetNearestEnemy(Ref<MonsterFSM> enemy);
  void SetNearestAttackableObject(Ref<Attackable> object);
  void SetNearestGetableItem(Ref<GetableItem> item);
  Ref<MonsterFSM> FindNearestEnemy(bool isMaximumSight = false, bool isIncludeKnockEnemy = true,
                                   float inclueAngle = 360, float inclueDistance = unlimited) const;
  // Targets the nearest enemy in sight. False, with the targets as they were, when there is none.
  bool TargetNearestEnemy();
  void AutoFindEnemy();
  Ref<MonsterFSM> OnlyNearestEnemy() const;
  Ref<MonsterFSM> FindNearestHero() const;
  Ref<Attackable> FindNearestAttackableObject(float inclueAngle) const;
  Ref<GetableItem> FindNearestGetableItem() const;
  bool IsEnemyWithinRange(float distance) const;
  static bool WithinRange(Vec3 a, Vec3 b, float distance);
  bool WithinRange(Vec3 a, Vec3 b) const { return WithinRange(a, b, atPointRange); }
  int64_t TargetIndex(std::string_view findTargetTeam);  // -1 for none
  // Targets what the joystick hero faces.
  void TargetAhead();
  Ref<MonsterFSM> ChangeTarget(Vec3& targetPos, Ref<Attackable>& targetObject, AttackType attackType,
                               float attackableRange);

  // unit_aggro.cpp
  void AssignAggroEnemy(const AttackAttribute& hit);
  Ref<MonsterFSM> TopAggroEnemy();
  void NotifyEnemyToTeam();
  Routine SelectEnemyAggroCo();
  Routine StopAggroDown();
  Routine ProvokeCo(float provokeTime);

  // unit_moving.cpp
  Vec3 SavePosition() const { return savePosition; }
  void SetSavePosition(Vec3 point);
  bool IsDestinationed() const { return isDestinationed; }
  void SetIsDestinationed(bool arrived);
  bool EnableMove() const;
  void StopMoving();
  void LookAtXZ(Vec3 target);
  // Faces away from `previous`, which then becomes the unit's position.
  void LookAlongStep(Vec3& previous);
  Vec3 RandomPosition(int distance) const;
  Vec3 EnemyDirectionPos() const;
  Vec3 CenterDirectionPos() const;
  bool IsMoveOtherMonster();
  void BattleMoveToPoint();
  void EnterMoveToPointState(MoveKind kind, Vec3 desPos, float waitTime);
  Routine MoveToPointing(Completion complete, MoveKind kind, Vec3 desPos, float waitTime);

  // unit_chase.cpp
  void BattleChase();
  void EnterChaseState(int64_t chaseTargetHeroIndex);
  Routine Chasing(Completion complete, int64_t chaseTargetHeroIndex);
  void BattleMoveAttack();
  void EnterMoveAttackState(int64_t targetIndex, AttackIndex index, bool atPosition, AttackTargetType targetType);
  Routine MoveAndAttacking(Completion complete, int64_t targetIndex, AttackIndex index, bool atPosition,
                           AttackTargetType targetType);
  Vec3 SetDesPosition(const Node& targetTransform, const AttackCase& used, bool atPosition) const;

  // unit_escape.cpp
  bool CheckRunAwayArcher();
  bool CheckRunAwayFromMultyEnemy();
  Vec3 FindDodgePosition(const Ref<MonsterFSM>& runAwayEnemy, float runawayDistance);
  void BattleRunAway();
  void EnterRunAwayState(Vec3 desPos);
  Routine RunAwaying(Completion complete, Vec3 desPos);
  // The danger area starts this, so that it ends with the area.
  Routine RunAwayByGuideLine(Ref<MonsterFSM> attacker);
  void ReceiveRunAwayTrigger(const Ref<RunAwayTrigger>& dumyTrigger);
  Routine FindRunAwayMyDumyCo();
  void DummyReset();
  bool EnableDodgeJump() const;
  void ChageDodgeJumpState(Vec3 dodgePosition);
  void BattleDodgeJump();
  void EnterDodgeJumpState(Vec3 jumpPosition);
  Routine DodgeJumping(Completion complete, Vec3 jumpPosition);
  void EnterDodge();
  void DodgeArrow();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void SteerByJoystick();
  void ExitAttackState();
  void ExitOnDamageState();
  void ExitDodgeJumpState();
};
