// The field objects that break at the first hit: drums and supply boxes.
#pragma once

#include "battle/roster/field/attackable.hpp"

class Drum : public Attackable {
 protected:
  // Swaps the drum for its debris, which fades piece by piece. Once the drum is out of the registry, `Burst` runs.
  Routine BreakCo(Ref<Node> whole, Ref<Node> debris);

 private:
  virtual void Burst() = 0;
};

// Sometimes holds a little food.
class DrumDefault : public Drum {
 public:
  VYR_COMPONENT(DrumDefault, Attackable, foodSmallGo, openEffect);

  void Init() override { isRequiredObject = false; }
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;

 private:
  void Burst() override { CheckArea(); }

  Template foodSmallGo;
  Template openEffect;
  Child<> drumDefaultGo{this, "DrumDefault"};
  Child<> drumExplosionAniGo{this, "DrumExplosionAni"};
};

// Hurts the player's enemies around it, and sets off other field objects.
class DrumBomb : public Drum {
 public:
  VYR_COMPONENT(DrumBomb, Attackable, explosionEffect);

  static constexpr int DEFAULT_DAMAGE = 100;

  void Init() override;
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& hit, Vec3 damagedPosition) override;

 private:
  void Burst() override;

  AttackAttributePtr attackAttribute;
  Template explosionEffect;
  Child<> drumBomb{this, "DrumBomb"};
  Child<> drumBombExplosion{this, "DrumBombExplosion"};
};

// Always holds food or a potion.
class SupplyBox : public Attackable {
 public:
  VYR_COMPONENT(SupplyBox, Attackable, openEffect, foodSmallGo, foodBigGo, spPotionGo);

  void Init() override { isRequiredObject = true; }
  void AnimationNInit();
  bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) override;
  void EnemyOutlineAnimation() override;
  void SetOutlineColor() override;

 private:
  Routine BreakCo();

  Template openEffect;
  Template foodSmallGo;
  Template foodBigGo;
  Template spPotionGo;
};
