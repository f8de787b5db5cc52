// One skill of the hero detail window, with its upgrade button. Pressing it shows what the skill does.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/pointer.hpp"
#include "wire/records/heroes.hpp"

class HeroInfoWindowSkill : public Component, public PressListener {
 public:
  VYR_COMPONENT(HeroInfoWindowSkill, Component, upgradEffect, MessageUpgrade);

  // Skills count from 1, as the attacks do after the basic one.
  void Init(const MsgStruct::HeroInfo& heroInfo, int index);
  void MessageUpgrade();

 private:
  void OnPress(const PointerEvent&) override { skillExplain->Show(); }
  void OnRelease(const PointerEvent&) override { skillExplain->Hide(); }

  void ShowLevel();

  int64_t heroUID = 0;
  int skillIndex = 0;
  int skillLevel = 0;
  int upgradePrice = 0;

  Template upgradEffect;
  Child<Label> skillName{this, "Name"};
  Child<Label> damageType{this, "DamageType"};
  Child<> skillExplain{this, "Explain"};
  Child<Label> skillExplainText{this, "Explain/Text"};
  Child<Image> skillIcon{this, "Icon"};
  Child<Label> skillLevelText{this, "Level"};
  Child<Label> upgradePriceText{this, "Price"};
  Child<> goldIcon{this, "GoldIcon"};
  Child<> btnUpgrade{this, "BtnUpgrade"};
};
