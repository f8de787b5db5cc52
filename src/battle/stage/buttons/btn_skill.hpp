// One of the three skill buttons, which acts on the selected hero.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/pointer.hpp"

class Image;
class Label;
class MonsterAttack;
class MonsterFSM;
struct AttackCase;

class BtnSkill : public Component, public PressListener {
 public:
  VYR_COMPONENT(BtnSkill, Component, skillNum, MessageSelectSkill, ShowSkillExplane, HideSkillExplane);

  void OnPress(const PointerEvent&) override;
  void OnRelease(const PointerEvent&) override;

  // btn_skill.cpp: how it looks.
  void Refresh();  // binds it to the selected hero
  void CheckEnableBySp();
  void EnableSkillUsingEffect(bool enable);
  void SetNotUseIcon(bool isEnable);
  void ResetSkillState();
  void SetDisableState();
  void ShowSkillExplane();  // pauses the battle once the panel is up, unless the battle is over by then
  void HideSkillExplane();
  void Hide() { ui->Hide(); }
  // The game's name for showing the button; it is no misspelt hook.
  void UnHide() { ui->Show(); }  // NOLINT(bugprone-virtual-near-miss)

  // btn_skill_use.cpp: what a press does.
  void MessageSelectSkill();
  void MessageSelectContinueSkill();
  // Arms the skill or, when it is armed already, uses it on the hero's current enemy.
  void ShowAttackableRange();

  int skillNum = 1;                     // its attack case
  bool isUsedContinueSkill = false;     // the follow-up of this use was taken or refused
  bool isUseableContinueSkill = false;  // the follow-up's icon may stay

 private:
  void OnAttach() override;
  const AttackCase* Case() const;  // null while no hero with such a skill is bound
  Routine CoolTimeCo();
  bool IsReady() const;
  bool SuitsCurrentEnemy() const;
  void UseSkill(const AttackCase& skill);
  void OfferFollowUp(bool isOffered);

  Child<> ui{this, "UI"};
  Child<> skillUsingEffect{this, "UI/SkillUsingEffect"};
  Child<Image> skillIcon{this, "UI/MaskGroup/SkillIcon"};
  Child<Image> coolTimeImg{this, "UI/MaskGroup/CoolTimeImg"};
  Child<Label> timeText{this, "UI/TimeText"};
  Child<> selectBg{this, "UI/MaskGroup/SelectBg"};
  Child<> notUseIcon{this, "UI/NotUselIcon"};
  Child<> continueSkillGo{this, "UI/ContinueSkill"};
  Child<Image> continueSkillIcon{this, "UI/ContinueSkill/SkillIcon"};
  Child<> passiveSkillGo{this, "UI/PassiveSkill"};
  Child<Image> passiveSkillIcon{this, "UI/PassiveSkill/PassiveSkillIcon"};
  Child<> skillExplaneGo{this, "UI/SkillExplane"};
  Child<Label> skillName{this, "UI/SkillExplane/SkillName"};
  Child<Label> skillExplane{this, "UI/SkillExplane/SkillExplane"};
  Child<Label> needSp{this, "UI/SkillExplane/NeedSp"};
  Child<> moveUpPositionTransform{this, "UI/SkillExplane/MoveUpPosition"};

  Ref<MonsterFSM> monsterFSM;
  Ref<MonsterAttack> monsterAttack;
  RoutineHandle coolTimeDisplay;
  Tween slide;
  std::optional<float> moveDownPosition;  // the panel's resting height, once it is known
  bool isShowSkillExplane = false;
};
