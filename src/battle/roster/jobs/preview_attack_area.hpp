// The pooled ground marker that shows where an attack is about to land.
#pragma once

#include "engine/render/mesh.hpp"

struct AttackCase;

class PreviewAttackArea : public Component {
 public:
  VYR_COMPONENT(PreviewAttackArea, Component, longMissile, rangeMagic, directAttack);

  void Init(Node& attacker, const AttackCase& attackCase, Vec3 targetPos);
  void SetWidth(float width);
  // Returns the marker to its pool.
  void DestroyObject();
  // Returns the marker that `preview` holds, if any, and empties it.
  static void Release(Ref<PreviewAttackArea>& preview);

  float attackRange = 0;

 private:
  void ShowMissileArea(const Node& attacker, const AttackCase& attackCase, Vec3 targetPos);
  void PointFrom(Vec3 origin, Vec3 targetPos);
  void Grow(const Sprite& picture, float range);

  Sprite longMissile;
  Sprite rangeMagic;
  std::vector<Sprite> directAttack;  // one fan for each of `DataType::attackAngles`
  Child<Mesh> previewSprite{this, "ShowSprite"};
};
