// The action buttons: the basic attack, the dodge and the three skills.
#pragma once

#include "battle/stage/buttons/btn_skill.hpp"

class BtnDefaultAttack : public Component, public PressListener {
 public:
  VYR_COMPONENT(BtnDefaultAttack, Component, MessageClick);

  void Refresh();
  void MessageClick();
  void OnPress(const PointerEvent&) override { MessageClick(); }
  void OnRelease(const PointerEvent&) override {}

 private:
  Child<Image> skillIcon{this, "UI/MaskGroup/SkillIcon"};
  Ref<MonsterFSM> monsterFSM;
};

class BtnDodgeJump : public Component, public PressListener {
 public:
  VYR_COMPONENT(BtnDodgeJump, Component, MessageClick);

  void Refresh();
  void MessageClick();
  void OnPress(const PointerEvent&) override { MessageClick(); }
  void OnRelease(const PointerEvent&) override {}

 private:
  Ref<MonsterFSM> monsterFSM;
};

class BtnSkillGroup : public Component {
 public:
  VYR_COMPONENT(BtnSkillGroup, Component, PlayGame);
  static inline Ref<BtnSkillGroup> instance;

  // The button of an attack case. None outside a battle, and for a case that has no button.
  static Ref<BtnSkill> ButtonOf(int skillNum);

  void AllSkillBtnRefresh();
  void IsShow(bool isShow);
  void SetSize(float buttonSize);
  void CheckEnableBySp();
  void SetDisableSkillBtn();
  // While a skill's explanation holds the battle still, a tap anywhere resumes it.
  void ShowBtnPlayGame();
  void PlayGame();

  std::array<Ref<BtnSkill>, 3> btnSkills;

 private:
  void OnAttach() override;

  Child<> btnPlayGame{this, "BtnPlayGame"};
  Child<BtnDefaultAttack> btnDefaultAttack{this, "BtnDefaultAttack"};
  Child<BtnDodgeJump> btnDodgeJump{this, "BtnDodgeJump"};
};
