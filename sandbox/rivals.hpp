// Other players as opponents, for the arenas and for survival.
#pragma once

#include "sandbox/player.hpp"

namespace Sandbox {

// So many different players, drawn from those whose level is closest to this one's.
std::vector<Player*> DrawRivals(Player& player, int count);

// Adds a hero with all that it wears to a record or an answer that has the four maps.
void Field(const Player& owner, int64_t heroUID, auto& side) {
  if (!owner.heroes.contains(heroUID)) return;
  const HeroInfo& hero = side.heroInfoMap[heroUID] = owner.heroes.at(heroUID);
  const auto copyWorn = [](const auto& uids, const auto& from, auto& to) {
    for (int64_t uid : uids) {
      if (from.contains(uid)) to[uid] = from.at(uid);
    }
  };
  copyWorn(hero.equipedItemUIDs, owner.items, side.itemInfoMap);
  copyWorn(hero.awakedPieceUIDs, owner.awakePieces, side.awakeInfoMap);
  copyWorn(hero.equipedRuneUIDs, owner.runes, side.runeInfoMap);
}

}  // namespace Sandbox
