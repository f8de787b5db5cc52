// The ids of the battle sounds that the sound manager owns. The hundreds group them.
#pragma once

#include "base/enum.hpp"

namespace DataType {

VYR_ENUM(BattleClip, int32_t, None, Sword01 = 200, Sword02, Sword03, Sword07, Sword08, Sword10, SwordEffect01 = 300,
         ArrowMissile01 = 400, MagicMissile01 = 500, MagicMissile02, FireMissile01 = 600, FireMissile02,
         IceMissile01 = 700, LightningMissile01 = 800, LightningMissile02, OnDamage = 900, DodgeJump, Heal01, OpenChest,
         Pickup, DefenseShield, Explosion01 = 1001, Explosion02, GunBang)

}  // namespace DataType
