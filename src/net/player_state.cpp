/*
 * Reads and updates the driver's copy of the player's records. The `Held` functions return
 * pointers into the maps, so a handler changes a record in place, while the `Store` functions
 * insert or overwrite a whole record by its uid. The code reaches its data through `instance`, so
 * a driver must exist first.
 */
#include "net/server_message.hpp"

#include "base/log.hpp"
#include "ui/player/game_day.hpp"

namespace ServerMessage {

using namespace MsgStruct;

HeroInfo HeroInfoMap(int64_t heroUID) { return ValueOr(instance->heroInfoMap, heroUID); }
ItemInfo ItemInfoMap(int64_t itemUID) { return ValueOr(instance->itemInfoMap, itemUID); }
RuneInfo RuneInfoMap(int64_t runeUID) { return ValueOr(instance->runeInfoMap, runeUID); }
ItemInfo VsUserItemInfoMap(int64_t itemUID) { return ValueOr(instance->vsUserItemInfoMap, itemUID); }
StageInfo StageInfoMap(int32_t stageID) { return ValueOr(instance->stageInfoMap, stageID); }
MineInfo MineInfoMap(int32_t stageID) { return ValueOr(instance->mineInfoMap, stageID); }
QuestInfo DayQuestInfoMap(int32_t questID) { return ValueOr(instance->dayQuestMap, questID); }
QuestInfo AchivementQuestInfoMap(int32_t questID) { return ValueOr(instance->achievementMap, questID); }

namespace {

template <class Record>
Record* Held(OrderedMap<int64_t, Record>& records, int64_t uid, std::string_view kind, Definition::Protocol answer) {
  auto found = records.find(uid);
  if (found != records.end()) return &found.value();
  // Uid 0 gives null without a warning; another uid that is missing is logged under the answer's
  // name. Callers must handle null in both cases.
  if (uid != 0) Log::Warning("{}: no {} {} is held; that part is skipped", EnumName(answer), kind, uid);
  return nullptr;
}

}  // namespace

HeroInfo* HeldHero(int64_t heroUID, Definition::Protocol answer) {
  return Held(instance->heroInfoMap, heroUID, "hero", answer);
}
ItemInfo* HeldItem(int64_t itemUID, Definition::Protocol answer) {
  return Held(instance->itemInfoMap, itemUID, "item", answer);
}
RuneInfo* HeldRune(int64_t runeUID, Definition::Protocol answer) {
  return Held(instance->runeInfoMap, runeUID, "rune", answer);
}

OrderedMap<int32_t, QuestInfo>* GetQuestInfoList(Definition::QuestType questType) {
  switch (questType) {
    case Definition::QuestType::Day: return &instance->dayQuestMap;
    case Definition::QuestType::Achievement: return &instance->achievementMap;
  }
  // Reached for a quest type with no map here, so callers must check for null.
  return nullptr;
}

void StoreItem(const ItemInfo& item) {
  if (item.uID != 0) instance->itemInfoMap[item.uID] = item;
}

void StoreRune(const RuneInfo& rune) {
  if (rune.uid != 0) instance->runeInfoMap[rune.uid] = rune;
}

bool StoreHero(int64_t heroUID, const HeroInfo& hero, Definition::Protocol answer) {
  // Both uids must be non-zero. The hero is filed under `heroUID`, and false tells the caller that
  // nothing was stored.
  if (heroUID == 0 || hero.uID == 0) {
    Log::Warning("{}: a hero (design id {}) of uid 0 is skipped", EnumName(answer), hero.iD);
    return false;
  }
  instance->heroInfoMap[heroUID] = hero;
  return true;
}

bool IsContentEnabled(const std::string& key, bool whenMissing) {
  return ValueOr(instance->enableContentMap, key, whenMissing);
}

bool IsGuildMember() {
  const GuildUserInfo& membership = instance->guildUserInfo;
  // A guild uid alone is not enough: a permission below Normal counts as no member.
  return membership.guildUID != 0 && membership.guildMemberPermission >= Definition::GuildMemberPermission::Normal;
}

void RefreshVIPPlayCount() {
  VIPInfo& vip = instance->vipInfo;
  const DateTime now = GlobalMethod::GetNowTime();
  // Calendar dates are compared, not elapsed hours: a stamp of 23:50 read at 00:10 clears the
  // counts, while one of 00:10 read at 23:50 keeps them.
  if (GlobalMethod::SystemTimeToDateTime(vip.LastChargeTime).Date() == now.Date()) return;
  vip.buyStaminaCount = 0;
  vip.buyGoldCount = 0;
  vip.ResetArenaChance = 0;
  vip.LastChargeTime = now;
}

}  // namespace ServerMessage
