// Day quests and achievements: their progress, counted here for what the server carries out and otherwise as the
// client reports it, and their rewards.
#include "wire/messages/quests.hpp"

#include "base/numbers.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {
namespace {

// A free stamina window covers this many whole hours from its first: one that opens at 18 takes in
// hours 18 and 19 and is shut at 20.
constexpr int freeStaminaHours = 2;

// One quest of one player. It has a record only once it has moved.
struct Quest {
  // An id that the table of its type lacks ends in QUEST_EMPTY, so the other methods can rely on
  // row. The type also picks the records, which keeps a day quest and an achievement with the same
  // id apart.
  Quest(Player& player, QuestType type, int id)
      : player(player),
        row(Require(
            type == QuestType::Day ? player.tables.dayQuestAttributesMap : player.tables.achievementsAttributesMap, id,
            ErrorCode::QUEST_EMPTY)),
        records(type == QuestType::Day ? player.dayQuests : player.achievements) {}

  // Gives a copy, with a blank record standing in for a quest that has none. Changes to it are
  // lost unless they are written back to records, as Advance does.
  QuestInfo Record() const { return ValueOr(records, row.id, {.uidOwner = player.UID(), .QuestID = row.id}); }
  bool IsOffered() const { return player.clientInfo.accountLevel >= row.limitAccountLevel; }
  // The quest before must have had its reward claimed; reaching its target is not enough. An id of
  // 0 or less marks the start of a chain.
  bool IsNextInChain() const { return row.prevQuestID <= 0 || ValueOr(records, row.prevQuestID).IsReward; }
  // Looks at stored progress alone, so a quest that Measure covers must go through Advance first
  // to be judged by the present state.
  bool IsComplete() const { return Record().TargetValue >= row.targetValue; }

  Player& player;
  const QuestAttribute& row;
  WireMap<int32_t, QuestInfo>& records;
};

int HighestHeroLevel(const Player& player) {
  int highest = 0;
  for (const auto& [uid, hero] : player.heroes) highest = std::max(highest, hero.lv);
  return highest;
}

// The day quests that are handed out, not earned.
bool IsGift(const QuestAttribute& row) {
  // Rests on the order of the enum: whatever is declared between these two values counts as a
  // gift.
  return row.actionType >= QuestActionType::SeasonCard && row.actionType <= QuestActionType::FreeStamina3;
}

// The all-clear quest is left out so that it does not count towards itself. The others count by
// their stored progress, not by a fresh measurement.
int CountFinishedTasks(Player& player) {
  return static_cast<int>(std::ranges::count_if(player.tables.dayQuestAttributes, [&](const QuestAttribute& row) {
    return row.actionType != QuestActionType::DayQuestAllClear && !IsGift(row) &&
           Quest(player, QuestType::Day, row.id).IsComplete();
  }));
}

// The progress of a quest that follows from the account's state, where the client's word is not needed.
std::optional<int> Measure(const Quest& quest) {
  // A result replaces the stored progress, so it can also lower it. Yes-or-no conditions come out
  // as 1 or 0.
  Player& player = quest.player;
  const int key = quest.row.targetKey1;
  const auto isOpenFrom = [hour = player.realm.now.Hour()](int first) {
    return hour >= first && hour < first + freeStaminaHours;
  };
  switch (quest.row.actionType) {
    case QuestActionType::DayQuestAllClear: return CountFinishedTasks(player);
    case QuestActionType::AccountLevelUp: return player.clientInfo.accountLevel;
    case QuestActionType::HeroLevelUp: return HighestHeroLevel(player);
    case QuestActionType::AchiveHeroCount: return CountOf(player.heroes);
    case QuestActionType::GetHero: return player.FindHero(key) != nullptr;
    case QuestActionType::ArenaGradeUp: return player.arenaInfo.Grade >= key;
    case QuestActionType::EliteArenaGradeUp: return player.eliteArenaInfo.Grade >= key;
    case QuestActionType::Tutorial: return player.clientInfo.tutorialStep > 0;
    case QuestActionType::SeasonCard: return player.HasSeasonCard(quest.row.id);
    case QuestActionType::RaidCard: return player.vipInfo.lv > 0;
    case QuestActionType::FreeStamina: return isOpenFrom(18);
    case QuestActionType::FreeStamina2: return isOpenFrom(2);
    case QuestActionType::FreeStamina3: return isOpenFrom(10);
    // Nothing, unlike 0, tells Advance to keep the stored progress and add to it.
    default: return std::nullopt;
  }
}

// Actions that the server carries out, and so counts itself.
bool IsCountedHere(QuestActionType action) {
  // Update ignores the client's amount for these. An action that goes through CountQuest but is
  // missing here would be counted from both sides.
  switch (action) {
    case QuestActionType::StageClear:
    case QuestActionType::RaidClear:
    case QuestActionType::ArenaPlay:
    case QuestActionType::ItemUpgradeSuccese:
    case QuestActionType::HeroUpgrade:
    case QuestActionType::HeroAwake:
    case QuestActionType::HeroSkillUpgrade:
    case QuestActionType::ChargeStamina:
    case QuestActionType::ItemUpgrade:
    case QuestActionType::DailyDungeonClear: return true;
    default: return false;
  }
}

// The client reports by itself and often, so a report that does not count is not an error.
QuestInfo Advance(const Quest& quest, int amount) {
  QuestInfo record = quest.Record();
  // Progress stands still once the reward is claimed, and does not build up before the level or
  // the chain opens the quest.
  if (record.IsReward || !quest.IsOffered() || !quest.IsNextInChain()) return record;
  const int target = quest.row.targetValue;
  // With a target of 10 and 8 stored, an amount of 5 gives 10 and an amount of -3 leaves 8. The
  // amount is capped before the addition so that a huge report cannot overflow the sum.
  record.TargetValue =
      std::min(target, Measure(quest).value_or(record.TargetValue + std::min(std::max(amount, 0), target)));
  return quest.records[record.QuestID] = record;
}

RESULT_QUEST_UPDATE Update(Player& player, const REQUEST_QUEST_UPDATE& request) {
  const Quest quest(player, request.QuestType, request.QuestID);
  const QuestInfo record = Advance(quest, IsCountedHere(quest.row.actionType) ? 0 : request.AddTargetValue);
  if (request.QuestType != QuestType::Day) return {.ClearAchievementsInfo = {record}};

  RESULT_QUEST_UPDATE answer{.ClearDayQuestInfo = {record}};
  // Must follow the Advance above, since the all-clear quest counts what is stored and would
  // otherwise miss the task that this report has just finished.
  for (const QuestAttribute& row : player.tables.dayQuestAttributes) {
    if (row.actionType != QuestActionType::DayQuestAllClear) continue;
    answer.ClearDayQuestInfo.push_back(Advance(Quest(player, QuestType::Day, row.id), 0));
  }
  return answer;
}

// The client adds the currencies from its own copy of the row, so these must be the same.
std::array<Reward, 3> RewardsOf(const Quest& quest) {
  const QuestAttribute& row = quest.row;
  // The raid card's first reward follows the player's VIP level; its table count is not used.
  const int firstCount =
      row.actionType == QuestActionType::RaidCard ? quest.player.VIPRow().raidTicket : row.reward1_Count;
  return {{{row.reward1_Type, row.reward1_ID, firstCount},
           {row.reward2_Type, row.reward2_ID, row.reward2_Count},
           {row.reward3_Type, row.reward3_ID, row.reward3_Count}}};
}

SeasonCardInfo StampCard(Player& player, int questID) {
  SeasonCardInfo& card = player.seasonCards[questID];
  card.lastReceivedDate = player.realm.now;
  ++card.receivedCount;
  return card;
}

RESULT_QUEST_GET_REWARD Claim(Player& player, const REQUEST_QUEST_GET_REWARD& request) {
  const Quest quest(player, request.QuestType, request.QuestID);
  Require(quest.IsOffered(), ErrorCode::QUEST_NOT_OPEN_LEVEL);
  Require(quest.IsNextInChain(), ErrorCode::QUEST_NO_CLEAR_PREVQUEST);
  Require(!quest.Record().IsReward, ErrorCode::QUEST_EXIST_GET_REWARD);
  // Measures once more at the moment of the claim. A free stamina quest with a target of 1 that
  // was complete at 18:30 falls back to 0 at 20:05, and the claim is refused.
  Advance(quest, 0);
  Require(quest.IsComplete(), ErrorCode::QUERT_NOT_ATTAINMENT);

  // Advance has just stored this record, so its progress is kept. The mark bars a second claim and
  // opens the next quest in the chain.
  quest.records[quest.row.id].IsReward = 1;
  const Loot loot = player.Give(RewardsOf(quest));
  const bool isCard = quest.row.actionType == QuestActionType::SeasonCard;
  return {.QuestType = request.QuestType,
          .QuestID = quest.row.id,
          .RewarItemList = loot.items,
          .seasonCardInfo = isCard ? StampCard(player, quest.row.id) : SeasonCardInfo(),
          .rewarRuneList = loot.runes};
}

// Every day quest is listed, since the client shows the season cards only when it has a record of the monthly one.
void ListQuests(Player& player, RESPONSE_ACCOUNT_LOGIN& answer) {
  for (const auto& [id, row] : player.tables.dayQuestAttributesMap) {
    answer.dayQuestList.push_back(Quest(player, QuestType::Day, id).Record());
  }
  // Unlike the day quests, achievements are sent only where a record exists.
  answer.achievementList = ValuesOf(player.achievements);
}

}  // namespace

void Player::CountQuest(QuestActionType action, int key1, int key2, int amount) {
  for (const QuestType type : {QuestType::Day, QuestType::Achievement}) {
    const auto& rows = type == QuestType::Day ? tables.dayQuestAttributes : tables.achievementsAttributes;
    for (const QuestAttribute& row : rows) {
      // Both keys must match. One action can move several rows, day quests and achievements alike.
      if (row.actionType != action || !MatchesQuestKey(action, row.targetKey1, key1) ||
          !MatchesQuestKey(action, row.targetKey2, key2)) {
        continue;
      }
      Advance(Quest(*this, type, row.id), amount);
    }
  }
  // A pass of its own after all rows have moved, so that the count does not depend on where the
  // all-clear row stands in the table.
  for (const QuestAttribute& row : tables.dayQuestAttributes) {
    if (row.actionType == QuestActionType::DayQuestAllClear) Advance(Quest(*this, QuestType::Day, row.id), 0);
  }
}

void AddQuestRoutes(Routes& routes) {
  routes.Add(Update);
  routes.Add(Claim);
  // Runs while the sign-in answer is being filled, before its size is measured and it is sent.
  routes.onSignIn.push_back(ListQuests);
}

}  // namespace Sandbox
