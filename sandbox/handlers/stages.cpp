// Decks, and the story and weekday stages: entering, ending, sweeping and buying more plays.
#include "wire/messages/stages.hpp"

#include "base/numbers.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {
namespace {

// Turns a weekday stage's type into a day number in RequireOpen.
constexpr int daysPerWeek = 7;
constexpr int resetPriceStep = 10;
constexpr int maxSweepCount = 10;
// The last stage of a raid's range always opens it.
constexpr double raidChance = 0.2;

const StageAttribute& StageRow(const Player& player, int stageID) {
  return Require(player.tables.stageAttributeMap, stageID, ErrorCode::NOT_EXSIST_STAGE);
}

// Gives the player's record of a stage and creates it on first use. An existing record is left as
// it is. A fresh one gets a zero for every star, which CollectStars relies on when it writes by
// index.
StageInfo& RecordOf(Player& player, int stageID) {
  const StageInfo fresh{.stageID = stageID, .isCompleteQuests = std::vector<int32_t>(StageAttribute::questCount)};
  return player.stages.try_emplace(stageID, fresh).first.value();
}

// The first stage of each difficulty is open from the start. Any other needs a clear of the stage
// one number lower in the same difficulty: stage 5 needs stage 4.
bool IsReached(const Player& player, const StageAttribute& stage) {
  return stage.stageNumber <= 1 || std::ranges::any_of(player.tables.stageAttributes, [&](const StageAttribute& row) {
           return row.difficulty == stage.difficulty && row.stageNumber == stage.stageNumber - 1 &&
                  player.HasCleared(row.id);
         });
}

// Story stages open by progress, all others by the day of the week, and each kind has its own
// feature switch.
void RequireOpen(const Player& player, const StageAttribute& stage) {
  if (stage.stageType == StageType::Stage) {
    player.realm.RequireFeature("EnableStage");
    Require(IsReached(player, stage), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  } else {
    player.realm.RequireFeature("EnableDayofweekDungeon");
    // The remainder makes a type of 7 match day 0, while 1 to 6 match the days of the same number.
    Require(static_cast<int>(stage.stageType) % daysPerWeek == player.realm.now.DayOfWeek(), ErrorCode::INVALID_TIME);
  }
}

// Everything that a play costs, for one play from EnterStage or for several at once from Sweep.
StageInfo& PayForPlays(Player& player, const StageAttribute& stage, int plays) {
  RequireOpen(player, stage);
  StageInfo& record = RecordOf(player, stage.id);
  record.todayPlayCount += plays;
  record.lastEnterDate = player.realm.now;
  // The new plays are already counted in. With a maxPlayCount of 3 and 2 plays made today, one
  // more passes, but a sweep of two would make 4 and is refused. A maximum below 1 means no limit.
  Require(stage.maxPlayCount < 1 || record.todayPlayCount <= stage.maxPlayCount, ErrorCode::NOT_ENOUGH_CHANGE);
  player.SpendStamina(stage.useStamina * plays);
  return record;
}

void SaveDeck(Player& player, const REQUEST_SAVE_DECK& request) {
  // Checked before it is stored, because EnterStage and EndStage later work from the saved deck.
  player.RequireDeck(request.deployHeroUIDs);
  player.clientInfo.deployHeroUIDs = request.deployHeroUIDs;
}

void SaveRaidDeck(Player& player, const REQUEST_SAVE_RAID_DECK& request) {
  player.raidHeroUID = player.Hero(request.raidHeroUID).uID;
}

RESULT_ENTER_STAGE EnterStage(Player& player, const REQUEST_ENTER_STAGE& request) {
  const StageAttribute& stage = StageRow(player, request.enterStageID);
  // Asked here as well as in PayForPlays, because a run that is taken up again skips the payment.
  RequireOpen(player, stage);
  // True when the player returns to a run that is already under way. That entry was paid for, so
  // neither the play count nor the stamina changes again.
  const bool isTakenUp = player.BeginRun(Mode::Stage, stage.id, {.stamina = stage.useStamina, .plays = 1});
  const StageInfo& record = isTakenUp ? RecordOf(player, stage.id) : PayForPlays(player, stage, 1);
  // The saved deck is tested against this stage's own entry condition, which SaveDeck knows
  // nothing about.
  player.RequireDeck(player.clientInfo.deployHeroUIDs, stage.entryCondition);
  // Once in its battle, a player who leaves the tutorial midway comes back to the lobby.
  if (stage.id == TUTORIAL_STAGE1_ID) player.clientInfo.tutorialStep = std::max(player.clientInfo.tutorialStep, 1);
  // The stage only names a level for its monsters; the weights sent to the client come from the
  // table row of that level.
  const MonsterStatAttribute& strength = player.tables.MonsterStatAttributeMap(stage.monsterLevel);
  return {.enterStageID = stage.id,
          .attWeight = strength.addAtk,
          .defWeight = strength.addDef,
          .hpWeight = strength.addHp,
          .RefreshStaminaTime = player.clientInfo.refreshStaminaTime,
          .Stamina = player.clientInfo.stamina,
          .stageInfo = record};
}

// Stars add up over runs. Tells whether this run completed them, which pays once.
bool CollectStars(Player& player, StageInfo& record, const std::vector<bool>& earned) {
  for (int star = 0; star < StageAttribute::questCount; ++star) {
    // The client's list may be shorter than questCount, and stars it leaves out count as not
    // earned. Stars are only ever added: a run with the first two and a later run with the third
    // complete the set.
    if (HasIndex(earned, star) && earned[star]) record.isCompleteQuests[star] = 1;
  }
  // The flag comes first, so a stage whose stars are complete and paid never pays again.
  if (record.isGetStageQuestReward || std::ranges::count(record.isCompleteQuests, 0) > 0) return false;
  record.isGetStageQuestReward = 1;
  record.getStageQuestRewardDate = player.realm.now;
  player.AddCrystal(player.realm.Config("StageQuestRewardCount"));
  return true;
}

// The raid that this clear opens, or 0.
int FindRaid(Player& player, const StageAttribute& stage) {
  // Goes through the raids in table order and stops at the first that opens, with a separate roll
  // for each one in range. For a range of 1 to 10, stage 4 opens the raid one time in five and
  // stage 10 every time. If none opens, openRaidID keeps its earlier value.
  for (const RaidAttribute& raid : player.tables.raidAttributes) {
    if (stage.stageNumber < raid.minLimitStage || stage.stageNumber > raid.maxLimitStage) continue;
    if (stage.stageNumber == raid.maxLimitStage || player.realm.Chance(raidChance))
      return player.openRaidID = raid.raidID;
  }
  return 0;
}

RESULT_STAGE_RESULT RewardClear(Player& player, const StageAttribute& stage, const std::vector<bool>& stars) {
  const bool isStory = stage.stageType == StageType::Stage;
  StageInfo& record = RecordOf(player, stage.id);
  // The record's result turns to 1 on the first clear and stays so, which limits the first clear
  // gift to one.
  const bool isFirstClear = std::exchange(record.result, 1) == 0;
  const ItemGain drop = player.AddItemOfGroup(stage.rewardItemGroupID);
  const ItemGain gift =
      isFirstClear ? player.AddItem(stage.firstClearDropItem, stage.firstClearDropItemCount) : ItemGain();
  player.AddGold(stage.rewardGold);
  // The fields are filled in the order written. CollectStars runs for story stages alone, since
  // the test before it stops weekday stages from earning stars.
  return {.getGold = stage.rewardGold,
          .isGetStageQuestReward = isStory && CollectStars(player, record, stars),
          .isFirstClear = isFirstClear,
          .thisTimeStageRewardItemInfo = drop.gained,
          // Both can be the same stack, which the gift has then added to.
          .finalStageRewardItemInfo = ValueOr(player.items, drop.held.uID),
          .thisTImeFirstClearItemInfo = gift.gained,
          .finalFirstClearItemInfo = gift.held,
          .openRaidID = FindRaid(player, stage)};
}

void CountClear(Player& player, const StageAttribute& stage) {
  if (stage.stageType == StageType::Stage) player.CountQuest(QuestActionType::StageClear, stage.id);
  // Relies on the weekday types standing next to each other in the enum, from Monday to Sunday.
  if (stage.stageType >= StageType::Monday && stage.stageType <= StageType::Sunday) {
    player.CountQuest(QuestActionType::DailyDungeonClear);
  }
}

// Closes the run that EnterStage began. Success brings the rewards and counts towards quests;
// success and defeat both give experience.
RESULT_STAGE_RESULT EndStage(Player& player, const REQUEST_STAGE_RESULT& request) {
  // The run names the stage it was begun for, so a result for any other stage is refused before
  // anything is paid.
  Require(player.EndRun(Mode::Stage) == request.stageID, ErrorCode::NO_PLAYING_CONTENTS);
  const StageAttribute& stage = StageRow(player, request.stageID);
  auto answer = request.isSuccess ? RewardClear(player, stage, request.isCompleteQuests) : RESULT_STAGE_RESULT();
  if (request.isSuccess) CountClear(player, stage);

  // A defeat still teaches something, by how far the party came.
  const float share = request.isSuccess ? 1 : std::clamp(request.failExp, 0.0f, 1.0f);
  // With 40 experience on offer, a defeat at a failExp of 0.25 gives 10. The clamp keeps the
  // client's number from giving more than a win does, or less than nothing.
  answer.accountGetExp = Truncate(stage.rewardAccountExp * share);
  player.AddAccountExp(answer.accountGetExp);
  answer.heroGetExp = player.AddBattleExp(player.clientInfo.deployHeroUIDs, Truncate(stage.rewardHeroExp * share));
  answer.accountLevel = player.clientInfo.accountLevel;
  answer.accountExp = player.clientInfo.accountExp;
  // Fetched again because a defeat starts from an empty answer, and so that it shows what
  // RewardClear changed.
  answer.stageInfo = RecordOf(player, stage.id);
  return answer;
}

// It has no answer to refuse with. Another mode's battle stays open: it ends by its own end, or is left.
void GiveUp(Player& player, const REQUEST_STAGE_GIVE_UP&) {
  if (player.runMode == Mode::Stage) player.EndRun(Mode::Stage);
}

// Plays a stage several times without a battle, for one ticket each. The price is the same as for
// entering it, but there are no stars, first clear gifts or raids.
RESULT_USE_RAID_TICKET Sweep(Player& player, const REQUEST_USE_RAID_TICKET& request) {
  const StageAttribute& stage = StageRow(player, request.stageID);
  const int count = request.useTicketCount;
  // Stands before the multiplications below, so a count of zero or less can never turn a price
  // into a gain.
  Require(count >= 1 && count <= maxSweepCount, ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);
  // CollectStars sets this flag once all stars are in, so a stage has to be mastered before it can
  // be swept.
  Require(RecordOf(player, stage.id).isGetStageQuestReward, ErrorCode::ACCOUNT_RESTRICTED_CONTENT);

  RESULT_USE_RAID_TICKET answer{.accountGetExp = stage.rewardAccountExp * count,
                                .getGold = stage.rewardGold * count,
                                .useTicketCount = count,
                                .stageInfo = PayForPlays(player, stage, count)};
  // Starts with the ticket stack, so that the client also learns how many tickets are left. A set,
  // because several drops can land on one stack: three such drops give three gained entries but a
  // single final one.
  std::set<int64_t> touched = {player.SpendItem(RAID_TICKET_ID, count).uID};
  for (int play = 0; play < count; ++play) {
    const ItemGain drop = player.AddItemOfGroup(stage.rewardItemGroupID);
    if (drop.gained.count == 0) continue;
    answer.thisTimeStageRewardItemInfoList.push_back(drop.gained);
    touched.insert(drop.held.uID);
  }
  // Read after the last drop, so each stack shows its final amount.
  for (int64_t uid : touched) answer.finalStageRewardItemInfoList.push_back(player.Item(uid));

  player.AddGold(answer.getGold);
  player.AddAccountExp(answer.accountGetExp);
  player.CountQuest(QuestActionType::StageClear, stage.id, 0, count);
  answer.accountLevel = player.clientInfo.accountLevel;
  answer.accountExp = player.clientInfo.accountExp;
  answer.remainStamina = player.clientInfo.stamina;
  return answer;
}

RESULT_RESET_STAGE BuyPlays(Player& player, const REQUEST_RESET_STAGE& request) {
  // Looks the record up without creating it: a stage that the player never touched has no plays to
  // buy back.
  StageInfo& record = Require(player.stages, request.stageID, ErrorCode::NOT_EXSIST_STAGE);
  // Raised before the comparison. With a resetStageChange of 3, the third purchase today passes
  // and the fourth is refused.
  Require(++record.todayResetCount <= player.VIPRow().resetStageChange, ErrorCode::NOT_ENOUGH_CHANGE);
  // Uses the count just raised, so the price climbs with each purchase: 10 crystal, then 20, then
  // 30.
  player.SpendCrystal(resetPriceStep * record.todayResetCount);
  record.todayPlayCount = 0;
  return {.stageID = record.stageID, .resetCount = record.todayResetCount, .remainCrystal = player.clientInfo.crystal};
}

// The client shields the heroes of a player who is in the tutorial stage, and knows that by this record. One who left
// midway never comes back to clear it.
void HideAbandonedTutorial(Player& player, RESPONSE_ACCOUNT_LOGIN& answer) {
  // Only the answer loses the record; player.stages keeps it.
  if (!player.HasCleared(TUTORIAL_STAGE1_ID)) answer.Stage.erase(TUTORIAL_STAGE1_ID);
}

}  // namespace

void AddStageRoutes(Routes& routes) {
  routes.Add(SaveDeck);
  routes.Add(SaveRaidDeck);
  routes.Add(EnterStage);
  routes.AddEnd(EndStage);
  routes.Add(GiveUp);
  routes.Add(Sweep);
  routes.Add(BuyPlays);
  // Hooked to the sign-in because it changes the login answer and serves no request of its own.
  routes.onSignIn.push_back(HideAbandonedTutorial);
}

}  // namespace Sandbox
