// The panel that shows whom the selected hero is hitting or, in the defender mode, the fence.
#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/combat.hpp"

class DefenderFenceGroup;
class Image;
class Label;
class Slider;

class TargetHpUI : public Component {
 public:
  VYR_COMPONENT(TargetHpUI, Component, fireToWater, fireToNature, waterToFire, waterToNature, NatureToFire,
                NatureToWater, SetInstance);
  static inline Ref<TargetHpUI> instance;

  void SetInstance();
  void Init();
  // Both kinds of hit are told before the damage is taken. `receiveObj` carries a unit or a mineral.
  void Init(Node& receiveObj, int damage, Definition::RuneDamageType runeDamageType);
  void DefendeFenceInit(Ref<DefenderFenceGroup> fence);
  void DefendeFenceOnDamage(float damage);
  void OnDestory() { StopAllRoutines(); }

 private:
  void ShowBadge(Definition::RuneDamageType runeDamageType);
  void ShowLoss(float ratio, bool isAutoHide);
  Routine RefreshSubHpBarCo(bool isAutoHide);
  Routine BlinkDeathMarkCo();

  Child<> ui{this, "UI"};
  Child<Label> targetName{this, "UI/TargetName"};
  Child<Slider> hpSlider{this, "UI/HpSlider"};
  Child<Image> fillSub{this, "UI/HpSlider/Fill Area/FillSub"};
  Child<Image> targetIcon{this, "UI/TargetIconMask/TargetIcon"};
  Child<> deathMark{this, "UI/TargetIconMask/DeathMark"};
  Child<Image> addRateImage{this, "UI/AddRateImage"};
  Sprite fireToWater, fireToNature, waterToFire, waterToNature, NatureToFire, NatureToWater;
  Ref<Node> previousTarget;
  Ref<DefenderFenceGroup> defenderFence;
  RoutineHandle deathMarkBlink;
  RoutineHandle subBar;
};
