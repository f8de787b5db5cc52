/*
 * Reports quest progress, collects quest rewards and starts the tutorial. Progress answers
 * overwrite the player's quest records. A reward answer marks the quest first, then pays the
 * currencies from the quest's table row and the items and runes from the answer, and last tells
 * the windows. Daily quests and achievements live in separate maps and tables, so the quest type
 * must pick both alike.
 */
#include "net/requests/quests.hpp"

#include "base/log.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "ui/player/account_level.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/get_reward_window.hpp"
#include "wire/messages/profile.hpp"
#include "wire/messages/quests.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::QuestActionType;
using Definition::QuestType;
using Definition::RewardType;

// Each record in the answer replaces the stored one whole, or adds it if the quest was not there
// yet. The marks are raised in the main scene alone, while `questsUpdated` goes out in every mode.
void ResultQuestUpdate(const RESULT_QUEST_UPDATE& answer) {
  for (const QuestInfo& quest : answer.ClearDayQuestInfo) instance->dayQuestMap[quest.QuestID] = quest;
  for (const QuestInfo& quest : answer.ClearAchievementsInfo) instance->achievementMap[quest.QuestID] = quest;
  questsUpdated.Raise();
  if (GlobalPropertie::CurrentMode() == Definition::Mode::MainScene) newMarksChanged.Raise();
}

// Random runes are left out, since only the answer knows which they turned out to be.
std::vector<RewardInfo> FixedRewards(const QuestAttribute& row) {
  // All three reward slots go in at first, including unused ones, so the first slot is sure to
  // exist for the change below.
  std::vector<RewardInfo> rewards = {{.Type = row.reward1_Type, .ID = row.reward1_ID, .Count = row.reward1_Count},
                                     {.Type = row.reward2_Type, .ID = row.reward2_ID, .Count = row.reward2_Count},
                                     {.Type = row.reward3_Type, .ID = row.reward3_ID, .Count = row.reward3_Count}};
  const VIPAttribute* vip = GlobalData::instance->VIPAttributeMap(instance->vipInfo.lv);
  // A raid card quest pays by VIP level: if the row says 1 and the player's level grants 3, the
  // first reward becomes 3. Without a row for the level, the table's count stands. This must come
  // before the erasing, which could shift another reward to the front or leave the list empty.
  if (vip && row.actionType == QuestActionType::RaidCard) rewards.front().Count = vip->raidTicket;
  std::erase_if(rewards, [](const RewardInfo& reward) {
    return reward.Type == RewardType::None || reward.Type == RewardType::RandomRune;
  });
  return rewards;
}

// Stamina comes last, so that it adds to what a new account level fills up.
void PayCurrencies(const std::vector<RewardInfo>& rewards) {
  // Two passes over the same list: for stamina, gold, experience the first pays gold and
  // experience, the second stamina. Within a pass the list's order holds.
  for (const bool isStaminaPass : {false, true}) {
    for (const RewardInfo& reward : rewards) {
      const bool isStamina = reward.Type == RewardType::Stamina;
      if (isStamina == isStaminaPass) GlobalMethod::GetReward_NoItem(reward.Type, reward.Count);
    }
  }
}

// The quest's id is appended to the term, so daily quest 12 reads "Quest/DayContents12".
std::string CompletionText(QuestType type, const QuestAttribute& row) {
  const char* term = type == QuestType::Achievement ? "Quest/AchievementContents" : "Quest/DayContents";
  return Format("{0} : {1}", Localization("Code/ServerMessageResult_CompleteQuest"),
                Localization(term + std::to_string(row.id)));
}

void ResultQuestGetReward(const RESULT_QUEST_GET_REWARD& answer) {
  const bool isDay = answer.QuestType == QuestType::Day;
  const QuestAttribute& row = isDay ? GlobalData::instance->DayQuestAttributeMap(answer.QuestID)
                                    : GlobalData::instance->AchievementsAttributesMap(answer.QuestID);
  // A reference into the player's map, so the mark below is kept there. A quest without a record
  // gets an empty one here, which is why its id is filled in as well.
  QuestInfo& quest = (isDay ? instance->dayQuestMap : instance->achievementMap)[answer.QuestID];
  // A repeated answer, or one that a sign-in has overtaken, was paid already.
  if (quest.IsReward == 1) {
    return Log::Warning("{}: quest {} was rewarded already", EnumName(answer.protocol), answer.QuestID);
  }
  quest.QuestID = answer.QuestID;
  // Marked ahead of the payment, so that a second answer for this quest stops at the check above.
  quest.IsReward = 1;
  // A season card quest also brings the card's own record, kept under its quest id.
  if (isDay && row.actionType == QuestActionType::SeasonCard) {
    instance->seasonCardInfoMap[answer.seasonCardInfo.questID] = answer.seasonCardInfo;
  }

  std::vector<RewardInfo> rewards = FixedRewards(row);
  PayCurrencies(rewards);
  std::ranges::for_each(answer.RewarItemList, StoreItem);
  // Added after the currencies are paid, so the runes are stored once and otherwise only listed
  // for the window. Here the random runes that `FixedRewards` dropped appear as what they became.
  for (const RuneInfo& rune : answer.rewarRuneList) {
    StoreRune(rune);
    rewards.push_back({.Type = RewardType::Rune, .UID = rune.uid, .ID = rune.runeID, .Count = 1});
  }
  // The quest window lists what the rewards unlock, such as the quests of a new account level.
  questRewardTaken.Raise(isDay ? QuestType::Day : QuestType::Achievement);
  if (GetRewardWindow::instance) GetRewardWindow::instance->ShowUI(CompletionText(answer.QuestType, row), rewards);
  newMarksChanged.Raise();
}

void ResultTutorialStart(const RESULT_TUTORIAL_START& answer) {
  // The step is stored before the signal, so whoever runs the tutorial finds the record and the
  // signal's step in agreement.
  instance->clientInfo.tutorialStep = answer.proceedToturialStep;
  tutorialStarted.Raise(*Instantiate(AssetBundleLoader::LoadPrefab("VyrTutorial")), answer.proceedToturialStep);
}

}  // namespace

void RequestQuestUpdate(QuestType questType, int32_t questID, int32_t targetValue) {
  Ask(REQUEST_QUEST_UPDATE{.QuestType = questType, .QuestID = questID, .AddTargetValue = targetValue},
      ResultQuestUpdate);
}

void RequestQuestGetReward(QuestType questType, int32_t questID) {
  Ask(REQUEST_QUEST_GET_REWARD{.QuestType = questType, .QuestID = questID}, ResultQuestGetReward);
}

void RequestTutorialStart(int32_t completeTutorialStep) {
  AskUntilAnswered(REQUEST_TUTORIAL_START{.completeTutorialStep = completeTutorialStep}, ResultTutorialStart);
}

}  // namespace ServerMessage
