// The player's hand in a battle: who is selected, how it is steered, and what a tap on the field orders.
#pragma once

#include "battle/roster/data_type.hpp"
#include "content/control_mode.hpp"
#include "engine/scene/component.hpp"

class Attackable;
class MonsterFSM;
class ShowAttackRange;
struct AttackCase;

class ControlManager : public Component {
 public:
  VYR_COMPONENT(ControlManager, Component, MessageAutoSkill);
  static inline Ref<ControlManager> instance;

  using ControlMode = ::ControlMode;
  enum class SkillMode { None, SelectedSkill };

  // control_manager.cpp
  bool IsStart() const { return isStart; }
  void SetIsStart(bool started);
  bool IsAutoSkill() const { return isAutoSkill; }
  // Stays off where the play context forbids it. Stores the preference, and shows or hides the stick.
  void SetIsAutoSkill(bool isOn);
  void SetAutoSkill(bool isOn) { isAutoSkill = isOn; }  // the flag alone
  void MessageAutoSkill() { SetIsAutoSkill(!isAutoSkill); }
  ControlMode controlMode() const { return _controlMode; }
  void SetControlMode(ControlMode mode);
  // Whether the stick, and never the AI, moves this unit.
  bool ManualSelectedHero(const Ref<MonsterFSM>& monsterFSM) const;
  // Absent outside a battle too.
  static Ref<MonsterFSM> SelectedHero() { return instance ? instance->selectedHero : Ref<MonsterFSM>(); }
  void SetSelectedHero(Ref<MonsterFSM> hero);
  // Also turns the camera, the portraits and the action buttons to the hero.
  void SelectHero(Ref<MonsterFSM> monsterFSM);
  void RefreshAllCharacterOutLineNMark();
  void InitHeroNMonsterFSM();
  void StartMonsterState();
  void Destroy();

  // orders.cpp
  // False when the armed skill takes no target, so that the tap is an ordinary one.
  bool UseOneSKill(Vec3 useSkillPosition);
  void UsePointSkill(MonsterFSM& monsterFSM, Vec3 position);
  void SelectedSkillToTarget(const Ref<MonsterFSM>& targetMonsterFSM);
  void SelectedSkillToTarget(const Ref<Attackable>& AttackableObject);
  static Ref<MonsterFSM> SelectNearestMonsterFSM(Vec3 hitPosition, std::string_view selectTeam);
  void AttackMonster(const Ref<MonsterFSM>& selectEnemyFSM);
  void AttackObject(const Ref<Attackable>& AttackableObject);
  static void MoveToPoint(int64_t heroIndex, Vec3 hitGroundPos);
  static void DodgeJump(int64_t heroIndex, Vec3 hitGroundPos);

  // touch_rules.cpp
  // Whether a tap there would be the second of a double tap.
  bool IsDodgeJump(Vec3 movePosition) const;
  static bool IsPointerOverUIObject();

  bool isNetworkMode = false;
  std::vector<int64_t> clientSelectHeroIndexList;
  std::string team = keys::MyTeam;
  std::string vsTeam = keys::EnemyTeam;
  bool isStart = false;
  bool isAutoSkill = false;
  ControlMode _controlMode = ControlMode::JoyPad;
  Ref<MonsterFSM> selectedHero;
  float LastControlTime = 0;

  Ref<ShowAttackRange> showAttackRange;
  SkillMode skillMode = SkillMode::None;
  int applySkillNum = 0;    // the attack case of the armed skill
  bool isDragMode = false;  // a charged skill is being held
  Vec3 dragPoint{0};        // the ground under the held pointer

 private:
  static constexpr int noSkill = -1;

  void OnCreate() override;
  void OnStart() override { Start(StartBattleCo()); }
  void OnFrame() override;
  void OnHide() override;

  Routine StartBattleCo();
  void HandOverToPlayer();

  const AttackCase* AppliedCase() const;
  const AttackCase* ArmedCase() const;  // null unless a skill waits for its target
  void UseSkillOnUnitNear(Vec3 point, bool isOwnTeam);
  template <class Target>
  void GiveSkillTo(const Ref<Target>& target);

  // These tell whether the pointer is also tracked in this frame.
  bool Tap();
  bool TapOwnUnit(const Node& tapped);
  bool TapEnemy(Node& tapped);
  bool TapGround(const Node& tapped, Vec3 point);
  bool TryDodgeJump(Vec3 point);
  void RememberTap(Vec3 point);
  LayerMask TappableLayers() const;

  LayerMask groundLayerNumber;
  float lastMoveTouchTime = 0;
  Vec3 previousHitPosition{0};
  RoutineHandle _DirectionCo;
};
