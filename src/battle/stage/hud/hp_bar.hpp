// The pooled bar that floats over a unit or a field object: health, skill points, charge and buffs.
#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"

class Image;

class HpBar : public Component {
 public:
  VYR_COMPONENT(HpBar, Component);

  // A bar from the pool, on the world canvas and named after its owner; it still needs its `Init`. None outside a
  // battle.
  static Ref<HpBar> TakeFor(const Node& owner);

  void Init(Ref<Node> followed, std::string_view team, bool isShowSpBar, float size);
  // What was lost stays red for a moment.
  void RefreshHpBar(float ratio);
  void ImmediatelyRefreshHpBar(float ratio);
  void ImmediatelyRefreshSpBar(float ratio);
  // A summon shows what is left of its life in the place of skill points.
  void CreateRemainTimeBar() { spGroup->Show(); }
  void EnableChargeBar(bool isEnable) { chargeGroup->SetShown(isEnable); }
  void ImmediatelyRefreshChargeBar(float ratio, Color chargeBarColor);
  void MaxChageEffect();
  void ChangeSprite(bool isSelectHero);
  // The caller destroys the icon when the buff ends.
  Ref<Node> addBuffIcon(std::string_view iconName, float destroyTime = 0);
  void ResetComponent();
  // Returns the bar to its pool.
  void DestroyBar();

  bool isDestroy = false;

 private:
  void OnLateFrame() override { Follow(); }
  void Follow();
  Routine DrainSubBarCo();

  Child<> hpGroup{this, "Hp"};
  Child<Image> hpFillImage{this, "Hp/Fill"};
  Child<Image> HpFillSubImage{this, "Hp/FillSub"};
  Child<> spGroup{this, "Sp"};
  Child<Image> spFillImage{this, "Sp/Fill"};
  Child<> chargeGroup{this, "Charge"};
  Child<Image> chargeFillImage{this, "Charge/Fill"};
  Child<> buffGroup{this, "BuffGroup"};
  Child<> buffIcon{this, "BuffGroup/BuffIcon"};
  Ref<Node> followTransform;
  RoutineHandle subBarDrain;
};
