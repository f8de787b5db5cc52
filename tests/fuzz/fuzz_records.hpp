// What the fuzzed client holds beyond the lobby's three heroes, so that an answer about an item, a rune or a slot
// finds something to change: a fault one step deeper is then one message deep. The requests name these records.
#pragma once

#include <cstdint>

namespace FuzzRecords {

inline constexpr int64_t hero = 1;       // wears the sword and the water rune
inline constexpr int64_t sword = 7;      // worn in the first slot
inline constexpr int64_t armour = 8;     // worn by nobody
inline constexpr int64_t soulStone = 9;  // of a hero the player holds
inline constexpr int64_t potion = 10;    // experience
inline constexpr int64_t runeWorn = 11;
inline constexpr int64_t runeSpare = 12;
inline constexpr int64_t key = 13;  // opens a lucky box

// Every uid that the player holds: the lobby's three heroes and the records above.
inline constexpr int64_t uids[] = {hero, 2, 3, sword, armour, soulStone, potion, runeWorn, runeSpare, key};

// Gives the player the records above, every held hero its empty slots, and the device a game-service token.
void Give();

}  // namespace FuzzRecords
