// What the hero and item windows all ask of the player state.
#pragma once

#include <algorithm>
#include <vector>

#include "base/numbers.hpp"
#include "wire/records/heroes.hpp"

// The first stack of the hero's soul stones; all zero when there is none.
MsgStruct::ItemInfo SoulStonesOf(int heroID);
// The positions, counted from 1, of the pieces that the hero has awakened.
std::vector<int> AwakenedPositions(const MsgStruct::HeroInfo& hero);

// Slots and skills count from 1. One that the record lacks reads as 0.
template <class Value>
Value InSlot(const WireList<Value>& slots, int slotNumber) {
  return HasIndex(slots, int64_t{slotNumber} - 1) ? slots[slotNumber - 1] : 0;
}

// How full a bar is. It is full when nothing is needed.
inline float FillOf(int have, int need) {
  return need > 0 ? std::min(static_cast<float>(have) / static_cast<float>(need), 1.f) : 1;
}
