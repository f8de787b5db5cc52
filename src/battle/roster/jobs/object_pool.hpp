// Hidden copies of the small things that a battle shows many times a second, kept for re-use.
#pragma once

#include <deque>

#include "ui/objects.hpp"

namespace Pools {
inline constexpr char InGameText[] = "InGameText";
inline constexpr char InGameBonusText[] = "InGameBonusText";
inline constexpr char DamageEffect[] = "DamageEffect";
inline constexpr char DamageCrash[] = "DamageCrash";
inline constexpr char SpawnEffect[] = "SpawnEffect";
inline constexpr char GhostUp[] = "GhostUp";
inline constexpr char DefenceShieldEffect[] = "DefenceShieldEffect";
inline constexpr char RunAwayTrigger[] = "RunAwayTrigger";
inline constexpr char FakeShadow[] = "FakeShadow";
inline constexpr char HpBar[] = "HpBar";
inline constexpr char SkillApplyPosition[] = "SkillApplyPosition";
inline constexpr char SkillIntEffect[] = "SkillIntEffect";
inline constexpr char PreviewAttackArea[] = "PreviewAttackArea";
inline constexpr char PreviousAttackArc[] = "PreviousAttackArc";
}  // namespace Pools

// One pool. It hands its members out oldest first, and grows when it has none.
struct PooledObject {
  VYR_RECORD(PooledObject, poolItemName, prefab, poolCount);

  void Initialize(const Ref<Node>& parent);
  Ref<Node> CreateItem(const Ref<Node>& parent) const;
  // Still hidden. `parent` counts only for a member that has to be made.
  Ref<Node> PopFromPool(const Ref<Node>& parent);
  void PushToPool(const Ref<Node>& item, const Ref<Node>& parent);

  std::string poolItemName;
  Template prefab;
  int poolCount = 0;
  std::deque<Ref<Node>> poolList;
};

class ObjectPool : public Singleton<ObjectPool> {
 public:
  VYR_COMPONENT(ObjectPool, Component, objectPool);

  // A shown member, or none for an unknown name.
  Ref<Node> PopFromPool(std::string_view itemName, const Ref<Node>& parent = {});
  // False for an unknown name, and in the lobby.
  bool PushToPool(std::string_view itemName, const Ref<Node>& item, const Ref<Node>& parent = {});
  PooledObject* GetPoolItem(std::string_view itemName);

  std::vector<PooledObject> objectPool;

 private:
  void OnCreate() override;
};

// Returns its node to a pool a while after each showing.
class ObjectPush : public Component {
 public:
  VYR_COMPONENT(ObjectPush, Component, delayTime, poolObjectName);

  float delayTime = 1;
  std::string poolObjectName;

 private:
  void OnShow() override { Restart(DelayPushCo_, DelayPushCo()); }
  Routine DelayPushCo();

  RoutineHandle DelayPushCo_;
};
