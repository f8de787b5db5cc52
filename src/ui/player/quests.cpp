/*
 * Turns an action of the player into progress on the quests it fits, and leads from a quest to the
 * place where it can be done. The short `QuestUpdate` runs the long one for day quests and for
 * achievements; for each matching row, `Remaining` limits the amount that is sent through
 * `ServerMessage::RequestQuestUpdate`. The only progress this code writes itself is the daily
 * reset in `InitDayQuest`.
 */
#include "ui/player/quests.hpp"

#include <algorithm>

#include "content/tables/global_data.hpp"
#include "net/requests/quests.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/windows/window_stack.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;
using ProgressMap = OrderedMap<int32_t, MsgStruct::QuestInfo>;

// What the quest still lacks; 0 while it is locked, and once it is complete.
int Remaining(const QuestAttribute& quest, const ProgressMap& progress) {
  const MsgStruct::QuestInfo record = ValueOr(progress, quest.id);
  if (record.IsReward == 1 || ServerMessage::instance->clientInfo.accountLevel < quest.limitAccountLevel) return 0;
  // The predecessor must have its `IsReward` set; reaching its target value is not enough to
  // unlock this quest.
  if (quest.prevQuestID >= 1 && ValueOr(progress, quest.prevQuestID).IsReward == 0) return 0;
  // With a target of 10, a recorded 7 leaves 3 and a recorded 12 leaves 0. The inner `max` keeps
  // the upper bound from falling below 0, which `std::clamp` does not allow; a negative target
  // then gives a negative result, which the caller skips.
  return quest.targetValue - std::clamp(record.TargetValue, 0, std::max(quest.targetValue, 0));
}

void OpenPlaceOf(const QuestAttribute& quest) {
  const auto open = [](LobbyMenu menu) { menuWanted.Raise(menu, 0, ""); };
  switch (quest.actionType) {
    using enum QuestActionType;
    case DayQuestAllClear: return open(LobbyMenu::Quest);
    case StageClear:
    case HeroLevelUp:
    case AccountLevelUp:
    case DailyDungeonClear: return open(LobbyMenu::Hunt);
    // Passes the currently open raid along, so that the menu can go to it.
    case RaidClear: return menuWanted.Raise(LobbyMenu::Raid, ServerMessage::instance->opendBossRaidID, "");
    case ArenaPlay: return open(LobbyMenu::Arena);
    case MonsterKill:
      // Sends the first stage that has the monster, or 0 if there is none, together with the
      // monster's icon name.
      return menuWanted.Raise(LobbyMenu::Hunt, StageIdByMonsterID(quest.targetKey1),
                              GlobalData::instance->MonsterAttributeMap(quest.targetKey1).iconName);
    case ItemUpgradeSuccese:
    case ItemUpgrade: return open(LobbyMenu::Inventory);
    case HeroUpgrade:
    case HeroAwake:
    case HeroSkillUpgrade:
    case GetHero: return open(LobbyMenu::Hero);
    case ChargeStamina: return staminaPurchaseWanted.Raise();
    case AchiveHeroCount: return soulStoneShopWanted.Raise();
    case SeasonCard: return cashShopWanted.Raise();
    case ArenaGradeUp: return arenaWindowWanted.Raise();
    case EliteArenaGradeUp: return eliteArenaWindowWanted.Raise();
    case SurvivalKiller: return open(LobbyMenu::Survival);
    case GuildWarPoint: return open(LobbyMenu::GuildWar);
    default: return;
  }
}

}  // namespace

void QuestUpdate(QuestActionType actionType, int targetKey1, int targetKey2, int targetValue) {
  QuestUpdate(QuestType::Day, actionType, targetKey1, targetKey2, targetValue);
  QuestUpdate(QuestType::Achievement, actionType, targetKey1, targetKey2, targetValue);
}

void QuestUpdate(QuestType questType, QuestActionType actionType, int targetKey1, int targetKey2, int addValue) {
  // Must come before the progress is read: a quest finished yesterday would otherwise have nothing
  // remaining and today's action would be lost.
  if (questType == QuestType::Day) InitDayQuest();
  const auto* quests = GlobalData::instance->GetQuestAttribute(questType);
  const ProgressMap* progress = ServerMessage::GetQuestInfoList(questType);
  if (!quests || !progress) return;

  for (const QuestAttribute& quest : *quests) {
    if (quest.actionType != actionType || !CheckTargetKey(actionType, quest.targetKey1, targetKey1) ||
        !CheckTargetKey(actionType, quest.targetKey2, targetKey2)) {
      continue;
    }
    const int remaining = Remaining(quest, *progress);
    // Never sends more than is lacking: an amount of 5 with 3 remaining sends 3. Locked and
    // finished quests send nothing.
    if (remaining > 0) ServerMessage::RequestQuestUpdate(questType, quest.id, std::min(addValue, remaining));
  }
}

bool CheckTargetKey(QuestActionType actionType, int rowKey, int key) {
  return MatchesQuestKey(actionType, rowKey, key);
}

void InitDayQuest() {
  const DateTime now = GetNowTime();
  MsgStruct::SYSTEMTIME& lastReset = ServerMessage::instance->clientInfo.lastDayQuestResetTime;
  // Compares with the midnight after the last reset: one made at 23:50 is followed by the next
  // from 00:00 on, ten minutes later. A zero date resets at once.
  if (now < GetDayLastTime(SystemTimeToDateTime(lastReset))) return;

  ProgressMap& progress = ServerMessage::instance->dayQuestMap;
  for (auto entry = progress.begin(); entry != progress.end(); ++entry) {
    // The records stay in the map and are only zeroed, the reward mark included, so each quest can
    // be earned again.
    entry.value().TargetValue = 0;
    entry.value().IsReward = 0;
  }
  // This writes through the reference into the player's state; without it each call would wipe the
  // day's progress again.
  lastReset = now;
}

void QuestShortcuts(const QuestAttribute& quest) {
  // The quest is captured by value, because the routine can outlive the caller's reference.
  instance->Start(AllUIClose([quest] { OpenPlaceOf(quest); }));
}

}  // namespace GlobalMethod
