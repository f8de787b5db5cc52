// Decks, and the growth of heroes.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/heroes.hpp"

namespace ServerMessage {

void RequestSaveDeck(const std::vector<int64_t>& deployHeroUIDs);
void RequestSaveRaidDeck(int64_t raidHeroUID);

void HeroEnchant(int64_t heroUID);
// The hero's detail window stores the new level and the soul stones left.
inline Signal<const MsgStruct::RESULT_HERO_ENCHANT&> heroEnchanted;

void HeroSKillUpgrade(int64_t heroUID, int32_t skillIndex);
// The hero's detail window stores the gold left and raises the skill.
inline Signal<const MsgStruct::RESULT_HERO_SKILL_UPGRADE&> heroSkillUpgraded;

void ReleaseAwakePiece(int64_t heroUID, int32_t pieceNumber);
// The new piece, and what is left of the item that paid for it. The purchase window stores both.
inline Signal<const MsgStruct::AwakeInfo&, const MsgStruct::ItemInfo&> awakePieceReleased;

void RequestReleaseHero(int64_t soulStoneItemUID);
// The design id of a hero about to join the player state, for the window that presents it.
inline Signal<int32_t> heroObtained;
// The hero has joined; a hero window that is shown rebuilds its list.
inline Signal<> heroListChanged;

void RequestUseExpItem(int64_t heroUID, int64_t expItemUID);
// The hero as now stored, whether it gained a level, and the experience gained. The item's count is the window's job.
inline Signal<const MsgStruct::HeroInfo&, bool, int32_t> expItemUsed;

}  // namespace ServerMessage
