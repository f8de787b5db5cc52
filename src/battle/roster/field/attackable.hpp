// The base of the things on a map that can be hit but are not units.
#pragma once

#include "base/ordered_map.hpp"
#include "battle/units/attack_table.hpp"
#include "engine/scene/component.hpp"
#include "engine/time/tween.hpp"

class Animator;
class HpBar;
class Model;

class Attackable : public Component {
 public:
  VYR_COMPONENT(Attackable, Component);

  static inline OrderedMap<int64_t, Ref<Attackable>> attackableOjects;
  static inline int64_t generatedMonsterUID = 1000;  // for the guards of towers
  static Ref<Attackable> Registered(int64_t uid) { return ValueOr(attackableOjects, uid); }
  // A snapshot of the registered objects that still exist.
  static std::vector<Ref<Attackable>> All();

  virtual void Init() = 0;
  // The record holds the rolled damage. False when the hit is refused.
  virtual bool OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) = 0;
  // Answers a tap.
  virtual void EnemyOutlineAnimation();
  virtual void SetOutlineColor();

  Vec3 position() const { return node().position(); }
  const std::string& tag() const { return node().tag; }
  // Takes the next id of the object spawners.
  void Register();
  // Asks the current fight area whether it is clear now.
  static void CheckArea();
  void CreatHpBar();
  void DestroyHpBar() {}  // the bar goes with `DestoryObject`, or when the object breaks
  void DestoryObject();
  static Ref<Node> DuplicatePoolObject(std::string_view resourceName, Vec3 spawnPosition, float scale = 1,
                                       Ref<Node> followTr = {});

  int64_t objectUID = 0;
  bool isDestroy = false;
  bool isRequiredObject = false;  // units seek it out, and a mine's area is not clear while it stands
  Ref<HpBar> hpBar;
  Child<> effectPosition{this, "EffectPosition"};
  Ref<Node> headEffectTr;

 protected:
  static constexpr float restingOutline = 0.0003f;
  static constexpr float tappedOutline = 0.0006f;
  static constexpr float outlineSeconds = 0.2f;
  static constexpr Vec3 towardCamera{0, 1.5f, -1};  // where an effect shows in front of the object

  void OnCreate() override;

  bool IsTargeted() const;
  void TweenOutline(float width);
  // From now on, nothing touches or hurts it.
  void Break();
  void Unregister() { attackableOjects.erase(objectUID); }

  void ReleaseHpBar();
  void PlayClip(const std::string& clip);
  // The shudder and sparks of a hit that it survives.
  void ShowHitSplash(const AttackAttribute& hit, Vec3 damagedPosition);
  Vec3 GroundPosition() const { return WithY(position(), 0.1f); }
  void ShowOnGround(const Template& effect) const;
  void DropPickUp(const Template& pickUp) const { DropPickUp(pickUp, effectPosition->position()); }
  void DropPickUp(const Template& pickUp, Vec3 from) const;

  Ref<Model> meshRenderer;
  Ref<Animator> animator;
  Tween outlineLeanID;
};
