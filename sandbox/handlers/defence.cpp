// Wave defence, and the champion who defends each day of the week.
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/modes.hpp"

namespace Sandbox {
namespace {

// Each amount starts at zero, so a defeat that leaves the prize untouched pays no experience, gold
// or item.
struct Prize {
  int accountExp = 0;
  int heroExp = 0;
  int gold = 0;
  int itemGroupID = 0;
};

// Both modes report their end in the same fields.
template <class Answer>
Answer Pay(Player& player, bool isClear, const Prize& prize) {
  // The group is drawn from only on a clear; after a defeat the item fields of the answer come
  // from an empty ItemGain.
  const ItemGain drop = isClear ? player.AddItemOfGroup(prize.itemGroupID) : ItemGain();
  player.AddGold(prize.gold);
  player.AddAccountExp(prize.accountExp);
  // The fields are filled in order, after the account experience is added, so the level and
  // experience reported already include this prize. The heroes paid are those deployed now, at the
  // end of the run.
  return {.isClear = isClear,
          .accountLevel = player.clientInfo.accountLevel,
          .accountExp = player.clientInfo.accountExp,
          .accountGetExp = prize.accountExp,
          .getGold = prize.gold,
          .heroGetExp = player.AddBattleExp(player.clientInfo.deployHeroUIDs, prize.heroExp),
          .finalRewardItemInfo = drop.held,
          .thisTimeRewardItemInfo = drop.gained};
}

RESULT_ENTER_DEFENDER EnterDefender(Player& player, const REQUEST_ENTER_DEFENDER& request) {
  const auto& stage = Require(player.tables.defenderAttributeMap, request.stageID, ErrorCode::NOT_EXSIST_STAGE);
  DefenderInfo& record = player.defenderInfo;
  Require(player.clientInfo.accountLevel >= player.realm.Config("LimitLevelDefender"),
          ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  // One stage past the furthest cleared is open: with 4 cleared, stages up to 5 may be entered,
  // earlier ones included.
  Require(stage.stageNumber <= record.maxClearedStageNumber + 1, ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  player.RequireDeck(player.clientInfo.deployHeroUIDs);
  // A true result means that an earlier entry is taken up again, so stamina is checked and taken
  // only when it is false.
  if (!player.BeginRun(Mode::Defender, stage.stageID, {.stamina = stage.needStamina})) {
    Require(record.stamina >= stage.needStamina, ErrorCode::ACCOUNT_NOT_ENOUGH_STAMINA);
    record.stamina -= stage.needStamina;
  }
  record.lastEnterDate = player.realm.now;
  return {.StageID = stage.stageID, .LastStaminaChargeTime = record.lastChargeDate, .Stamina = record.stamina};
}

// The coins picked up are kept even when the fence falls, up to as much again as the stage pays.
RESULT_END_DEFENDER EndDefender(Player& player, const REQUEST_END_DEFENDER& request) {
  // The stage comes from the run that was entered, not from the request, so its rewards are those
  // of the stage paid for.
  const DefenderAttribute& stage = player.tables.DefenderAttributeMap(player.EndRun(Mode::Defender));
  Prize prize;
  if (request.isWin) {
    prize = {stage.rewardAccuntExp, stage.rewardHeroExp, stage.rewardGold, stage.rewardItemGroupID};
    int32_t& furthest = player.defenderInfo.maxClearedStageNumber;
    // Winning an earlier stage again must not lower the record, which decides what EnterDefender
    // opens.
    furthest = std::max(furthest, stage.stageNumber);
  }
  // With a stage gold of 500, a reported 800 adds 500 and a negative report adds nothing; a win
  // then pays at most 1000 in all, and a defeat at most 500.
  prize.gold += std::clamp(request.getGold, 0, stage.rewardGold);
  auto answer = Pay<RESULT_END_DEFENDER>(player, request.isWin, prize);
  answer.defenderInfo = player.defenderInfo;
  return answer;
}

// Only victories count against the day's limit.
RESULT_ENTER_DEFENDING_CHAMPION EnterChampion(Player& player, const REQUEST_ENTER_DEFENDING_CHAMPION& request) {
  const int day = request.dayOfWeek;
  const auto& champion = Require(player.tables.defendingChampionAttributeMap, day, ErrorCode::NOT_EXSIST_STAGE);
  Require(day == player.realm.now.DayOfWeek(), ErrorCode::INVALID_TIME);
  player.RequireDeck(player.clientInfo.deployHeroUIDs);
  DefendingChampionInfo& record = player.defendingChampions[day];
  // The count is of the day of the last play, which a clock stepped back does not move back.
  if (player.realm.IsNewDay(record.LastPlayTime)) record.SuccessCount = 0;
  if (record.LastPlayTime.GetDateTime() < player.realm.now) record.LastPlayTime = player.realm.now;
  record.dayOfWeek = day;
  // A maxPlayCount below 1 means no limit. With a limit of 3, entry is open at 0, 1 or 2 victories
  // and refused at 3.
  Require(champion.maxPlayCount < 1 || record.SuccessCount < champion.maxPlayCount, ErrorCode::NOT_ENOUGH_CHANGE);
  // Entry costs nothing, so it makes no difference here whether the run is new or taken up again.
  player.BeginRun(Mode::DefendingChanmpion, day);
  return {.defendingChampionInfo = record, .difficulty = request.difficulty};
}

RESULT_END_DEFENDING_CHAMPION EndChampion(Player& player, const REQUEST_END_DEFENDING_CHAMPION& request) {
  // The day is the one entered, so a fight that ends after midnight is still paid and counted
  // under that day's champion.
  const int day = player.EndRun(Mode::DefendingChanmpion);
  Prize prize;
  if (request.isWin) {
    const DefendingChampionAttribute& champion = player.tables.DefendingChampionAttributeMap(day);
    prize = {champion.rewardAccountExp, champion.rewardHeroExp, champion.rewardGold, champion.rewardItemGroupID};
    ++player.defendingChampions[day].SuccessCount;
  }
  return Pay<RESULT_END_DEFENDING_CHAMPION>(player, request.isWin, prize);
}

}  // namespace

void AddDefenceRoutes(Routes& routes) {
  routes.Add(EnterDefender);
  routes.AddEnd(EndDefender);
  routes.Add(EnterChampion);
  routes.AddEnd(EndChampion);
}

}  // namespace Sandbox
