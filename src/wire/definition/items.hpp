// The kinds, well-known ids and limits of items and runes.
#pragma once

#include "base/enum.hpp"

namespace Definition {

// None is 0 here, so a zeroed ItemType names no kind. ItemGrade has no None, and a zeroed grade
// reads as Normal.
VYR_ENUM(ItemType, int32_t, None, Equipment, key, SoulStone, UseableItem, Item, ExpItem, Etc, Rune)
VYR_ENUM(ItemGrade, int32_t, Normal, Rare, Mythical, Legendary)
VYR_ENUM(EquipPart, int32_t, None, Weapon, Dress, Necklace, Ring)
VYR_ENUM(ItemOption, int32_t, None, Attack_Fixed, Attack_Rated, Defence_Fixed, Defence_Rated, HP_Fixed, HP_Rated,
         CriticalRate, DodgeRate)
VYR_ENUM(RuneType, int32_t, None, Water, Fire, Nature)

inline constexpr int ENCHANT_STONE_ID = 28001;
inline constexpr int AWAKE_PIECE_ID = 28002;
inline constexpr int MINERAL_STONE_ID = 28010;
inline constexpr int CRYSTAL_ID = 28011;
inline constexpr int GOLD_ID = 28012;
inline constexpr int RAID_TICKET_ID = 28013;
inline constexpr int ACCOUNT_EXP_ID = 28014;
inline constexpr int STAMINA_ID = 28015;
inline constexpr int ARENAMEDAL_ID = 28016;
// The same id as GOLD_ID. A lookup by id cannot tell the two apart, and a switch with both as
// cases would not compile.
inline constexpr int DEFENDER_REWARD_ITEM_ID = 28012;

inline constexpr int MAX_ENCHANT_LEVEL = 12;  // of an item
inline constexpr int ITEM_MAX_OWN_COUNT = 1000;
// Lies outside the range from MIN to MAX below, so a zeroed position means that the item is in
// none of the four places.
inline constexpr int ITEM_HEROEQUIP_POSITION_EMTPY = 0;
inline constexpr int ITEM_HEROEQUIP_POSITION_MIN = 1;
inline constexpr int ITEM_HEROEQUIP_POSITION_MAX = 4;
// Both ends belong to the range, which makes nine positions, counted from 1.
inline constexpr int ITEM_AWAKE_POSITION_MIN = 1;
inline constexpr int ITEM_AWAKE_POSITION_MAX = 9;
inline constexpr int ITEM_MAX_SELL_COUNT = 30;
inline constexpr int ITEM_ENCHANT_DEFAULT_PRICE = 100;
inline constexpr float ITEM_ENCHANT_CONSTANT = 0.0555f;  // growth per enchant level

inline constexpr int RUNE_MAX_SELL_COUNT = 10;
inline constexpr int RUNE_MAX_LEVEL = 10;
inline constexpr int RUNE_SELL_PRICE = 1000;

}  // namespace Definition
