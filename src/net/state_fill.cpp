#include "net/state_fill.hpp"

#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/services/preferences.hpp"
#include "net/requests/mail.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/session.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

// Of two records of one quest, the later holds.
void FillQuests(OrderedMap<int32_t, QuestInfo>& map, const std::vector<QuestInfo>& quests) {
  map.clear();
  for (const QuestInfo& quest : quests) map[quest.QuestID] = quest;
}

// A record is filed under its own id or uid. One that the answer files under another key is a fault of the answer, and
// is left out rather than read for a record that it is not.
template <class Record, class Id>
bool IsFiledUnderItsOwn(int64_t key, const Record& record, Id Record::* id, std::string_view kind) {
  if (key == record.*id) return true;
  Log::Warning("{}: a {} of id {} filed under {} is skipped", EnumName(RESPONSE_ACCOUNT_LOGIN::protocol), kind,
               record.*id, key);
  return false;
}

// Leaves out the blank records, whose `id` is 0.
template <class Key, class Record>
void FillUsed(OrderedMap<Key, Record>& map, const WireMap<int64_t, Record>& records, int32_t Record::* id,
              std::string_view kind) {
  map.clear();
  for (const auto& [key, record] : records) {
    if (record.*id != 0 && IsFiledUnderItsOwn(key, record, id, kind)) map[record.*id] = record;
  }
}

// Every record, blank or not, as the raids and the days of the week, whose id 0 is Sunday.
template <class Key, class WireKey, class Record, class Id>
void FillKeyed(OrderedMap<Key, Record>& map, const WireMap<WireKey, Record>& records, Id Record::* id,
               std::string_view kind) {
  map.clear();
  for (const auto& [key, record] : records) {
    if (IsFiledUnderItsOwn(key, record, id, kind)) map[record.*id] = record;
  }
}

void FillMails(OrderedMap<int64_t, MailInfo>& map, const WireMap<int64_t, MailInfo>& mails) {
  map.clear();
  for (auto [key, mail] : mails) {
    if (mail.isDelete == 1 || !IsFiledUnderItsOwn(key, mail, &MailInfo::uID, "mail")) continue;
    mail.isDelete = Preferences::GetInt(ReadMarkKey(mail.uID));
    map[mail.uID] = std::move(mail);
  }
}

// Every empty slot of a deck, a defence, the equipment or the awake pieces holds uid 0, so a record filed under 0, or
// of uid 0, would be read for each of them.
template <class Record>
void FillHeld(OrderedMap<int64_t, Record>& map, const WireMap<int64_t, Record>& records, int64_t Record::* uid,
              std::string_view kind) {
  map.clear();
  for (const auto& [key, record] : records) {
    if (record.*uid == 0) {
      Log::Warning("{}: a {} of uid 0 is skipped", EnumName(RESPONSE_ACCOUNT_LOGIN::protocol), kind);
    } else if (IsFiledUnderItsOwn(key, record, uid, kind)) {
      map[record.*uid] = record;
    }
  }
}

// The raid that the server holds open comes among the raid records, under a key that no raid has. Without it none is.
void FillRaids(PlayerState& state, WireMap<int32_t, BossRaidInfo> raids) {
  const auto open = raids.find(openBossRaidKey);
  state.opendBossRaidID = open == raids.end() ? 0 : open->second.BossRaidID;
  if (open != raids.end()) raids.erase(open);
  FillKeyed(state.bossRaidMap, raids, &BossRaidInfo::BossRaidID, "boss raid");
}

void FillRecords(PlayerState& state, const RESPONSE_ACCOUNT_LOGIN& snapshot) {
  state.clientInfo = snapshot.clientInfo;
  SyncStamina(snapshot.clientInfo.stamina, snapshot.clientInfo.refreshStaminaTime);
  state.clientInfo.nickName = Trim(snapshot.clientInfo.nickName);

  DateTime& arenaCharge = GlobalMethod::instance->lastArenaStaminaChargeTime;
  SetClock(arenaCharge, snapshot.arenaInfo.LastStaminaChargeTime);
  state.arenaInfo = snapshot.arenaInfo;
  state.arenaInfo.LastStaminaChargeTime = arenaCharge;

  state.eliteArenaInfo = snapshot.eliteArenaInfo;
  state.guildUserInfo = snapshot.guildUserInfo;
  state.guildInfo = snapshot.guildInfo;
  state.vipInfo = snapshot.vipInfo;
  state.defenderInfo = snapshot.defenderInfo;
  SetClock(GlobalMethod::instance->lastDefenderStaminaChargeTime, snapshot.defenderInfo.lastChargeDate);
}

void FillMaps(PlayerState& state, const RESPONSE_ACCOUNT_LOGIN& snapshot) {
  FillQuests(state.dayQuestMap, snapshot.dayQuestList);
  FillQuests(state.achievementMap, snapshot.achievementList);
  FillRaids(state, snapshot.BossRaid);
  FillKeyed(state.defendingChampionMap, snapshot.defendingChampion, &DefendingChampionInfo::dayOfWeek, "day dungeon");
  FillHeld(state.heroInfoMap, snapshot.Hero, &HeroInfo::uID, "hero");
  FillHeld(state.itemInfoMap, snapshot.Item, &ItemInfo::uID, "item");
  FillHeld(state.runeInfoMap, snapshot.Rune, &RuneInfo::uid, "rune");
  FillHeld(state.awakePieceInfoMap, snapshot.AwakePiece, &AwakeInfo::uID, "awake piece");
  FillMails(state.mailInfoMap, snapshot.Mail);
  FillUsed(state.stageInfoMap, snapshot.Stage, &StageInfo::stageID, "stage");
  FillUsed(state.mineInfoMap, snapshot.Mine, &MineInfo::stageID, "mine");
  FillUsed(state.seasonCardInfoMap, snapshot.SeasonCardMap, &SeasonCardInfo::questID, "season card");
  state.enableContentMap = snapshot.enableContenstMap;
}

}  // namespace

std::vector<int64_t> InitStateHeroUIDs(const OrderedMap<int64_t, HeroInfo>&,
                                       const std::vector<int64_t>& deployHeroUIDs) {
  return deployHeroUIDs;
}

void FillPlayerState(const RESPONSE_ACCOUNT_LOGIN& snapshot) {
  FillRecords(*instance, snapshot);
  FillMaps(*instance, snapshot);
  instance->welcomeMsg = snapshot.welcomeMsg;
  instance->noticeURL = snapshot.noticeURL;
}

}  // namespace ServerMessage
