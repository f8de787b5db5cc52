// The answers of the server that count as quest actions.
#include "base/log.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"
#include "ui/player/quests.hpp"
#include "wire/messages/heroes.hpp"
#include "wire/messages/items.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/shops.hpp"
#include "wire/messages/stages.hpp"

namespace GlobalMethod {
namespace {

using namespace MsgStruct;
using Definition::StageType;
using enum Definition::QuestActionType;

// Passes both keys on, though only the first is logged. `QuestUpdate` then looks for fitting day
// quests and achievements.
void CountAction(Definition::QuestActionType action, int key1, int key2, int amount) {
  Log::Info("QuestUpdateByProtocol end actionType: {} key: {} amount: {}", EnumName(action), key1, amount);
  QuestUpdate(action, key1, key2, amount);
}

void CountOnce(Definition::QuestActionType action, int key1 = 0, int key2 = 0) { CountAction(action, key1, key2, 1); }

// Answers name a hero by unique ID, quests by design ID. The translation reads the player's state,
// so the hero must be in it by now.
int HeroID(int64_t heroUID) { return ServerMessage::HeroInfoMap(heroUID).iD; }

void Count(const RESULT_STAGE_RESULT& answer) {
  // Reading the flag also clears it, so one noted win counts for one answer. Without the reset, a
  // later answer could count the same win again.
  if (!std::exchange(instance->isStageWon, false)) return;
  const int stageID = answer.stageInfo.stageID;
  const StageType type = GlobalData::instance->StageAttributeMap(stageID).stageType;
  if (type == StageType::Stage) CountOnce(StageClear, stageID);
  // Relies on the weekday types standing next to each other in `StageType`, from Monday to Sunday.
  if (type >= StageType::Monday && type <= StageType::Sunday) CountOnce(DailyDungeonClear);
}

void Count(const RESULT_USE_RAID_TICKET& answer) {
  // Each ticket counts as one clear: three tickets for stage 12 add 3 under key 12.
  CountAction(StageClear, answer.stageInfo.stageID, 0, answer.useTicketCount);
}

void Count(const RESULT_ENCHANT_ITEM& answer) {
  const ItemInfo item = ServerMessage::ItemInfoMap(answer.itemUID);
  // A success counts as two actions, a failure only as the attempt below. The level in the second
  // key is the one the player's state holds at this moment.
  if (answer.isSuccess) CountOnce(ItemUpgradeSuccese, item.iD, item.enchantLv);
  CountOnce(ItemUpgrade, item.iD);
}

void Count(const RESULT_HERO_ENCHANT& answer) { CountOnce(HeroUpgrade, HeroID(answer.heroUID), answer.enchantLv); }

void Count(const RESULT_HERO_SKILL_UPGRADE& answer) {
  CountOnce(HeroSkillUpgrade, HeroID(answer.heroUID), answer.skillIndex);
}

void Count(const RESULT_AWAKE_PIECE_RELEASE& answer) { CountOnce(HeroAwake, HeroID(answer.awakeInfo.uidHero)); }

void Count(const RESULT_RELEASE_HERO& answer) { CountOnce(GetHero, answer.earnedHeroInfo.iD); }

void Count(const RESULT_BUY_CASH& answer) {
  const CashAttribute& product = GlobalData::instance->CashAttributeMap(answer.cashItemId);
  const bool isBought = answer.errorCode == Definition::ErrorCode::NO_ERROR;
  // Only products paid as a season count, and only if the purchase went through; other purchases
  // move no quest.
  if (isBought && product.paymentMethod == Definition::PaymentMethod::Season) CountOnce(SeasonCard, answer.cashItemId);
}

void Count(const RESULT_END_RAID_GAME& answer) {
  if (!answer.isClear) return;
  // The answer carries a `BossRaidID`, while the quest key is the `raidID` of that row, so the
  // table has to translate.
  CountOnce(RaidClear, GlobalData::instance->RaidAttributeMap(answer.ClearBossRaidInfo.BossRaidID).raidID);
}

// Tries the listed types in turn and decodes the message only for the one whose protocol matches;
// a protocol outside the list does nothing. A new answer needs both a `Count` overload and a place
// in the list below.
template <class... Answers>
void CountAnyOf(Definition::Protocol protocol, const Nexo::buffer& message) {
  ((protocol == Answers::protocol ? Count(message.get_front<Answers>()) : void()), ...);
}

}  // namespace

void QuestUpdateByProtocol(Definition::Protocol protocol, const Nexo::buffer& message) {
  // Answers that arrive before the design tables exist are not counted, since the quests are rows
  // of those tables.
  if (!GlobalData::instance) return;
  // For these two the protocol alone is enough, so the message is not read and an arena match
  // counts whether won or lost.
  if (protocol == Definition::Protocol::RESULT_BUY_STAMINA) return CountOnce(ChargeStamina);
  if (protocol == Definition::Protocol::RESULT_END_ARENA) return CountOnce(ArenaPlay);
  CountAnyOf<RESULT_STAGE_RESULT, RESULT_USE_RAID_TICKET, RESULT_ENCHANT_ITEM, RESULT_HERO_ENCHANT,
             RESULT_HERO_SKILL_UPGRADE, RESULT_AWAKE_PIECE_RELEASE, RESULT_RELEASE_HERO, RESULT_BUY_CASH,
             RESULT_END_RAID_GAME>(protocol, message);
}

// Has to be called before the stage result is handled, because that answer's `Count` takes the win
// from this flag. Without the host the outcome is dropped.
void NoteStageOutcome(bool isSuccess) {
  if (instance) instance->isStageWon = isSuccess;
}

}  // namespace GlobalMethod
