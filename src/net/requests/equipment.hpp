// Putting items and runes on heroes, taking them off, and enchanting runes.
#pragma once

#include "base/signal.hpp"
#include "wire/records/heroes.hpp"

namespace ServerMessage {

// Slots count from 1.
void RequestHeroEquipItem(int64_t heroUID, int32_t slotIndex, int64_t itemUID);
void RequestHeroEquipRune(int64_t heroUID, int32_t slotIndex, int64_t runeUID);
void RequestHeroUnequipItem(int64_t itemUID);
void RequestHeroUnequipRune(int64_t runeUID);

// Raised first for all four, with the records already changed: the inventory closes.
inline Signal<> equipmentChanged;
// The hero's detail window plays the effect on this slot.
inline Signal<int32_t> itemEquipped;
inline Signal<int32_t> runeEquipped;
// The hero's detail window redraws those slots and the stats.
inline Signal<> itemUnequipped;
inline Signal<> runeUnequipped;

void RequestEnchantRune(int64_t runeUID, const std::vector<int64_t>& materialList);
// The rune as now stored. The materials that were sent have left the player state.
inline Signal<const MsgStruct::RuneInfo&> runeEnchanted;

}  // namespace ServerMessage
