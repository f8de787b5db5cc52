// The side tags of units, and the small records that battle code shares.
#pragma once

#include <array>
#include <string>

#include "battle/units/attack_kinds.hpp"
#include "content/sound/battle_clip.hpp"
#include "engine/assets/asset.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/time/routine.hpp"
#include "ui/colors.hpp"

// A unit's layer has the same name as its tag. To a `Solo` unit, every other unit is an enemy.
namespace keys {
inline constexpr char MyTeam[] = "MyTeam";
inline constexpr char EnemyTeam[] = "EnemyTeam";
inline constexpr char Solo[] = "Solo";
inline constexpr char NotUse[] = "NotUse";
}  // namespace keys

namespace DataType {

inline constexpr std::array attackAngles{30, 60, 90, 120, 180, 270, 360};
inline constexpr Color chargeBarMaxColor = Color::Bytes(241, 255, 0);

// Whether a unit plays a sound of its own or one of the sound manager's battle clips.
VYR_ENUM(ClipType, int, EngineClip, StAsset)
VYR_ENUM(DropItemType, int, None, FoodSmall, FoodBig, SpPotion, Crystal = 100, EnchantStone, Mineral, AwakeStone)

struct DropItem {
  VYR_RECORD(DropItem, dropItemType, prefab);

  DropItemType dropItemType{};
  Template prefab;
};

// A timed attack or defence bonus.
struct ShareBuff {
  std::string uid;
  FunctionType functionType{};
  float amount = 0;
  float endTime = 0;
  std::string iconName;
  Template effectObject;

  // Of the copy that a unit holds.
  Ref<Node> iconGo;
  Ref<Node> buffEffect;
  RoutineHandle _ShardBuffCo;
};

}  // namespace DataType
