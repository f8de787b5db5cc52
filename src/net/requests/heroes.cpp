/*
 * Saves decks and asks for the growth of heroes: enchanting, skills, awake pieces, new heroes and
 * experience items. Handlers check an answer against the held heroes before raising a signal,
 * since most listeners write the result into the hero's record themselves. New heroes and
 * experience gains are the exception, and are stored here.
 */
#include "net/requests/heroes.hpp"

#include "base/format.hpp"
#include "net/request.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/decks.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::ChatType;

// Builds the line as nickname and design id joined by "&", so "Ann" with design id 12 gives
// "Ann&12". Level 2 is announced as the second awakening and any other level as the first. The
// line is posted locally even when the content switch keeps it from being sent.
void AnnounceEnchant(const RESULT_HERO_ENCHANT& answer) {
  const std::string text = Format("{0}&{1}", instance->clientInfo.nickName, HeroInfoMap(answer.heroUID).iD);
  const ChatType type = answer.enchantLv == 2 ? ChatType::UserHeroAwake2 : ChatType::UserHeroAwake1;
  if (IsContentEnabled("EnableChatEvent")) RequestSendChattingMsg(text, type);
  chatLinePosted.Raise(text, type);
}

// The announcement names the hero by its design id, which only the held record tells.
void ResultHeroEnchant(const RESULT_HERO_ENCHANT& answer) {
  const bool isHeld = instance->heroInfoMap.contains(answer.heroUID);
  // The held check must come before the announcement, which looks the hero up. With no chat
  // listening nothing is sent either, but `heroEnchanted` is raised in all cases.
  if (isHeld && chatLinePosted.HasSubscribers()) AnnounceEnchant(answer);
  heroEnchanted.Raise(answer);
}

void ResultHeroSkillUpgrade(const RESULT_HERO_SKILL_UPGRADE& answer) {
  // The index must exist in the held hero's skill list, because the listener raises the skill at
  // that place.
  if (!HasPlace(answer.heroUID, &HeroInfo::skillLevels, answer.skillIndex)) {
    return RefuseAnswer(RESULT_HERO_SKILL_UPGRADE::protocol, "ConfirmBox/HeroLacksThePlace",
                        Format("hero {0} has no skill {1}", answer.heroUID, answer.skillIndex));
  }
  ConfirmBox::Notify(Localization("ConfirmBox/스킬_강화_완료"));
  heroSkillUpgraded.Raise(answer);
}

void ResultReleaseAwakePiece(const RESULT_AWAKE_PIECE_RELEASE& answer) {
  const AwakeInfo& piece = answer.awakeInfo;
  if (!HasPlace(piece.uidHero, &HeroInfo::awakedPieceUIDs, piece.Position)) {
    return RefuseAnswer(RESULT_AWAKE_PIECE_RELEASE::protocol, "ConfirmBox/HeroLacksThePlace",
                        Format("hero {0} has no awake piece {1}", piece.uidHero, piece.Position));
  }
  awakePieceReleased.Raise(answer.awakeInfo, answer.awakePieceInfo);
}

void ResultReleaseHero(const RESULT_RELEASE_HERO& answer) {
  // Raised before the hero is stored, so listeners can rely only on the design id. The list signal
  // waits until the hero is in the player state, or a rebuilt list would lack it.
  heroObtained.Raise(answer.earnedHeroInfo.iD);
  StoreItem(answer.soulStoneItemInfo);
  StoreHero(answer.earnedHeroInfo.uID, answer.earnedHeroInfo, RESULT_RELEASE_HERO::protocol);
  heroListChanged.Raise();
}

// A hero that the player no longer holds is not brought back, but the hero window still hears that the item was used.
void ResultUseExpItem(const RESULT_USE_EXP_ITEM& answer) {
  HeroInfo* hero = HeldHero(answer.heroInfo.uID, RESULT_USE_EXP_ITEM::protocol);
  // The exchange stores the new record and hands back the old one, so going from level 4 to 5
  // reports a gain. Without a held hero, the answer is compared with itself and reports none.
  const HeroInfo before = hero ? std::exchange(*hero, answer.heroInfo) : answer.heroInfo;
  expItemUsed.Raise(answer.heroInfo, answer.heroInfo.lv != before.lv, answer.addExp);
}

}  // namespace

// Sent without an answer handler, so nothing here confirms that the deck was saved.
void RequestSaveDeck(const std::vector<int64_t>& deployHeroUIDs) {
  Tell(REQUEST_SAVE_DECK{.deployHeroUIDs = deployHeroUIDs});
}

void RequestSaveRaidDeck(int64_t raidHeroUID) { Tell(REQUEST_SAVE_RAID_DECK{.raidHeroUID = raidHeroUID}); }

void HeroEnchant(int64_t heroUID) { AskOnce(REQUEST_HERO_ENCHANT{.heroUID = heroUID}, ResultHeroEnchant); }

void HeroSKillUpgrade(int64_t heroUID, int32_t skillIndex) {
  Ask(REQUEST_HERO_SKILL_UPGRADE{.heroUID = heroUID, .skillIndex = skillIndex}, ResultHeroSkillUpgrade);
}

void ReleaseAwakePiece(int64_t heroUID, int32_t pieceNumber) {
  Ask(REQUEST_AWAKE_PIECE_RELEASE{.heroUID = heroUID, .pieceNumber = pieceNumber}, ResultReleaseAwakePiece);
}

void RequestReleaseHero(int64_t soulStoneItemUID) {
  AskOnce(REQUEST_RELEASE_HERO{.soulStoneItemUID = soulStoneItemUID}, ResultReleaseHero);
}

void RequestUseExpItem(int64_t heroUID, int64_t expItemUID) {
  Ask(REQUEST_USE_EXP_ITEM{.heroUID = heroUID, .expItemUID = expItemUID}, ResultUseExpItem);
}

}  // namespace ServerMessage
