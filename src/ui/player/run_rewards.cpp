/*
 * Turns the answer that ends a run into one common record of gains and writes that record into the
 * player's data. Each answer type has a `RewardsOf` that fills a `RunRewards`, and a `StoreRunEnd`
 * that decides whether the run counts before it stores anything. The writes go to the shared
 * `ServerMessage::instance` in a fixed order: the account's level and experience, then gold,
 * crystals, items and the rune, and last the heroes in the modes that grow them, because their cap
 * is read from the account just stored.
 */
#include "ui/player/run_rewards.hpp"

#include <algorithm>

#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/settings.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"
#include "ui/player/account_level.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

namespace GlobalMethod {
namespace {

using namespace MsgStruct;

// Takes any answer that has the four experience fields under these names. The heroes are those
// noted for the stage, so a mode fought by another hero must replace the list afterwards, as
// survival does.
RunRewards ExperienceOf(const auto& answer) {
  return {.accountLevel = answer.accountLevel,
          .accountExp = answer.accountExp,
          .accountGetExp = answer.accountGetExp,
          .heroGetExp = answer.heroGetExp,
          .heroUIDs = ServerMessage::instance->stageHeroUIDs};
}

RunRewards GoldAndItemOf(const auto& answer) {
  RunRewards rewards = ExperienceOf(answer);
  rewards.getGold = answer.getGold;
  rewards.slots[0] = {answer.finalRewardItemInfo, answer.thisTimeRewardItemInfo};
  return rewards;
}

// Must run while the account record still holds the old level, which is why the new one is passed
// in and looked up directly.
void CelebrateLevel(int oldLevel, int newLevel) {
  const int maxStamina = GlobalData::instance->AccountLevelAttributeMap(newLevel).maxStamina;
  // Fills the bar but never lowers it: a count already above the new maximum stays.
  if (Stamina() < maxStamina) SetStamina(maxStamina);
  AccountLvUp(oldLevel);
  // Counted once however many levels were gained: a rise from 5 to 7 reports level 7 with a value
  // of 1.
  QuestUpdate(Definition::QuestActionType::AccountLevelUp, newLevel, 0, 1);
}

// The run's heroes grow as the result's icons would have grown them.
void GrowHeroes(const std::vector<int64_t>& heroUIDs, int heroGetExp) {
  PlayerState& player = *ServerMessage::instance;
  for (const int64_t uid : heroUIDs) {
    // A zero id or a hero without a record is passed over, so that no record is made up for it.
    if (uid == 0 || !player.heroInfoMap.contains(uid)) continue;
    const HeroInfo& hero = player.heroInfoMap.at(uid);
    if (!IsHeroCapped(hero)) player.heroInfoMap[uid] = GrownHero(hero, heroGetExp);
  }
}

// The account comes first: a level gained in this run may raise `HeroLevelCap`, and the heroes
// then grow under the new cap.
void StoreWithHeroes(const RunRewards& rewards) {
  StoreRunRewards(rewards);
  GrowHeroes(rewards.heroUIDs, rewards.heroGetExp);
}

}  // namespace

RunRewards RewardsOf(const RESULT_STAGE_RESULT& answer) {
  RunRewards rewards = ExperienceOf(answer);
  rewards.getGold = answer.getGold;
  rewards.slots[0] = {answer.finalStageRewardItemInfo, answer.thisTimeStageRewardItemInfo};
  rewards.slots[1] = {answer.finalFirstClearItemInfo, answer.thisTImeFirstClearItemInfo};
  rewards.isFirstClear = answer.isFirstClear;
  return rewards;
}

RunRewards RewardsOf(const RESULT_END_RAID_GAME& answer) {
  RunRewards rewards = GoldAndItemOf(answer);
  rewards.finalRewardRuneInfo = answer.finalRewardRuneInfo;
  return rewards;
}

RunRewards RewardsOf(const RESULT_END_DEFENDING_CHAMPION& answer) { return GoldAndItemOf(answer); }

RunRewards RewardsOf(const RESULT_END_DEFENDER& answer) { return GoldAndItemOf(answer); }

RunRewards RewardsOf(const RESULT_END_SURVIVAL& answer) {
  RunRewards rewards = ExperienceOf(answer);
  // The run is fought by one hero, who need not be in the deck; a server that leaves it unnamed grew the one entered.
  const Ref<GlobalPropertie> context = GlobalPropertie::instance;
  const int64_t heroUID = answer.enterHeroUID != 0 || !context ? answer.enterHeroUID : context->survivalHeroUID;
  rewards.heroUIDs = {heroUID};
  rewards.getGold = SurvivalRankReward(answer.rank, answer.rewardGold);
  // Items beyond the three slots are left out, and with fewer items the remaining slots keep their
  // defaults.
  for (size_t i = 0; i < std::min(rewards.slots.size(), answer.finalRewardItemList.size()); ++i) {
    const ItemInfo& item = answer.finalRewardItemList[i];
    rewards.slots[i] = {item, ItemInfo(item.iD, 1)};
  }
  return rewards;
}

// The account's present level and experience are copied in so that `StoreRunRewards` writes back
// what is there and sees no rise.
RunRewards RewardsOf(const RESULT_MINE_END& answer) {
  const ClientInfo& account = ServerMessage::instance->clientInfo;
  return {.accountLevel = account.accountLevel,
          .accountExp = account.accountExp,
          .getGold = answer.getGold,
          .getCrystal = answer.getCrystal,
          .heroUIDs = ServerMessage::instance->stageHeroUIDs,
          .slots = {{{answer.finalMineralInfo, answer.getMineralInfo},
                     {answer.finalEnchantStoneInfo, answer.getEnchantStoneInfo},
                     {answer.finalAwakeStoneInfo, answer.getAwakeStoneInfo}}}};
}

// Integer division drops the remainder: of 1001 gold, second place takes 500, third 250 and any
// rank outside 1 to 3 takes 100.
int SurvivalRankReward(int rank, int allRewardGold) {
  switch (rank) {
    case 1: return allRewardGold;
    case 2: return allRewardGold / 2;
    case 3: return allRewardGold / 4;
    default: return allRewardGold / 10;
  }
}

void StoreRunRewards(const RunRewards& rewards) {
  ClientInfo& account = ServerMessage::instance->clientInfo;
  // Compared before the next line overwrites the old level, or no rise would ever be seen.
  if (rewards.accountLevel > account.accountLevel) CelebrateLevel(account.accountLevel, rewards.accountLevel);
  account.accountLevel = rewards.accountLevel;
  account.accountExp = rewards.accountExp;
  GetReward_NoItem(Definition::RewardType::Gold, rewards.getGold);
  GetReward_NoItem(Definition::RewardType::Crystal, rewards.getCrystal);

  for (const RunRewards::Slot& slot : rewards.slots) {
    // A `uID` of 0 marks a slot with nothing to store. The stored record is the final one, not
    // this run's share.
    if (slot.finalRewardItemInfo.uID != 0) ServerMessage::StoreItem(slot.finalRewardItemInfo);
  }
  if (rewards.finalRewardRuneInfo.uid != 0) ServerMessage::StoreRune(rewards.finalRewardRuneInfo);
}

int HeroLevelCap() {
  return GlobalData::instance->AccountLevelAttributeMap(ServerMessage::instance->clientInfo.accountLevel).maxHeroLevel;
}

// Never below 1: with a row of 0, a hero without any experience would pass that level for nothing.
int HeroExpToLevelUp(int level) { return std::max(1, GlobalData::instance->HeroLevelAttributeMap(level).exp); }

// A hero at the cap still gathers experience until its bar is full, and only then counts as
// capped.
bool IsHeroCapped(const HeroInfo& hero) {
  return hero.lv > HeroLevelCap() || (hero.lv == HeroLevelCap() && hero.exp >= HeroExpToLevelUp(hero.lv));
}

// Carries the surplus from level to level. Suppose level 3 needs 100 and level 4 needs 150: a hero
// at level 3 with 80 that gains 200 has 280, reaches level 4 with 180 and level 5 with 30. Under a
// cap of 4 it stops at level 4, and the 180 is cut to 150. A negative gain counts as 0, and the
// sum is 64 bits wide so that it cannot overflow.
HeroInfo GrownHero(HeroInfo hero, int gain) {
  int64_t exp = int64_t{hero.exp} + std::max(gain, 0);
  while (exp >= HeroExpToLevelUp(hero.lv) && hero.lv < HeroLevelCap()) exp -= HeroExpToLevelUp(hero.lv++);
  hero.exp = static_cast<int>(std::min<int64_t>(exp, HeroExpToLevelUp(hero.lv)));
  return hero;
}

void SaveStageInfo(const StageInfo& record) {
  const GlobalData& data = *GlobalData::instance;
  auto& played = ServerMessage::instance->stageInfoMap;
  played[record.stageID] = record;

  const StageAttribute& stage = data.StageAttributeMap(record.stageID);
  const int nextNumber = stage.stageNumber + 1;
  // Compares the number alone, so a record of the next number in any difficulty means that nothing
  // is marked as new. The row sought below must match the difficulty too.
  const auto isNext = [&](const auto& entry) { return data.StageAttributeMap(entry.first).stageNumber == nextNumber; };
  if (std::ranges::any_of(played, isNext)) return;

  const auto next = std::ranges::find_if(data.stageAttributes, [&](const StageAttribute& row) {
    return row.stageNumber == nextNumber && row.difficulty == stage.difficulty;
  });
  if (next != data.stageAttributes.end()) GlobalPropertie::instance->newStageID = next->id;
}

int StageQuestRewardCrystals(bool isGetStageQuestReward) {
  if (!isGetStageQuestReward) return 0;
  return GlobalData::instance->ConfigAttributeMapToInt("StageQuestRewardCount", 0);
}

void AdvanceAchievement(std::string_view setting) {
  GameService& service = GameService::Current();
  // A step made while signed out is dropped here, not kept for later.
  if (service.IsAuthenticated()) service.IncrementAchievement(Settings::Get(setting), 1);
}

void StoreRunEnd(const RESULT_STAGE_RESULT& answer) {
  // The answer does not tell a win from a loss, so the flag set through `NoteStageOutcome`
  // decides. It guards the achievement alone; the rewards and the stage's record are stored either
  // way.
  if (instance && instance->isStageWon) AdvanceAchievement("ACHIVEMENT_STAGE_CLEAR");
  StoreWithHeroes(RewardsOf(answer));
  // Added apart, since `RewardsOf` leaves these crystals out of the record.
  GetReward_NoItem(Definition::RewardType::Crystal, StageQuestRewardCrystals(answer.isGetStageQuestReward));
  SaveStageInfo(answer.stageInfo);
}

void StoreRunEnd(const RESULT_END_RAID_GAME& answer) {
  if (!answer.isClear) return;
  StoreWithHeroes(RewardsOf(answer));
  AdvanceAchievement("ACHIVEMENT_BOSS_HUNTER");
}

void StoreRunEnd(const RESULT_END_DEFENDING_CHAMPION& answer) {
  if (answer.isClear) StoreWithHeroes(RewardsOf(answer));
}

void StoreRunEnd(const RESULT_END_DEFENDER& answer) { StoreWithHeroes(RewardsOf(answer)); }

void StoreRunEnd(const RESULT_END_SURVIVAL& answer) {
  if (answer.isWin) StoreWithHeroes(RewardsOf(answer));
}

// Skips the heroes: a mine's record names them but carries no experience for them.
void StoreRunEnd(const RESULT_MINE_END& answer) { StoreRunRewards(RewardsOf(answer)); }

}  // namespace GlobalMethod
