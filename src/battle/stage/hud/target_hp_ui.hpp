// The panel that shows whom the selected hero is hitting or, in the defender mode, the fence.
#pragma once

#include "engine/assets/asset.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/combat.hpp"
#include "wire/definition/modes.hpp"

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
  // Shows the node but keeps the panel inside it hidden until there is something to report.
  void Init();
  // Every kind of hit is told before its damage is taken.
  void Init(Node& receiveObj, int damage, Definition::RuneDamageType runeDamageType);
  void ShowMineralHit(Node& mineral, Definition::MineralType type, int currentHp, int maxHp, int damage);
  // Stores the fence as well as showing it full; without one, DefendeFenceOnDamage does nothing.
  void DefendeFenceInit(Ref<DefenderFenceGroup> fence);
  void DefendeFenceOnDamage(float damage);
  void OnDestory() { StopAllRoutines(); }

 private:
  // A snapshot taken before the damage, in one shape for units, deposits and the fence.
  struct Target {
    std::string name;
    Sprite icon;
    int currentHp;
    int maxHp;
  };

  void ShowHit(Node& hit, const Target& target, int damage);
  void Introduce(const Target& target);
  void ShowBadge(Definition::RuneDamageType runeDamageType);
  // The ratio is the share left after the hit, and zero or less brings up the death mark. Hits on
  // units and deposits hide the panel after a while, but the fence passes false and keeps it open.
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
  // Compared by identity, so two units of the same name are still introduced separately. Empty
  // after a fence hit.
  Ref<Node> previousTarget;
  Ref<DefenderFenceGroup> defenderFence;
  RoutineHandle deathMarkBlink;
  // Kept so that a new hit can replace the drain still under way.
  RoutineHandle subBar;
};
