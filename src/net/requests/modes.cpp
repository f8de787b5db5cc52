/*
 * Runs the enter and end exchanges of boss raids, wave defence, day-of-week dungeons and survival.
 * An enter answer fills the play context and the player state, and loads the battle last, so the
 * scene starts from complete values. An end request reports the outcome, and its answer goes
 * through `EndAnswered` with the mode's signal. Survival also keeps its rivals and its hero in
 * shared state, which the end request needs to work out the rank.
 */
#include "net/requests/modes.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/wallet.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::Difficulty;
using Definition::Mode;

// Given to the survival players by their place in the name map; those past the third get an empty
// string.
constexpr const char* kSurvivalColors[] = {"#3BB4CCFF", "#AD5AC5FF", "#0FBC49FF"};

void ResultEnterBossRaid(const RESULT_ENTER_BOSS_RAID& answer) {
  // This has to precede the deduction below, which works on the stored stamina. With 30 in the
  // answer and a raid that costs 12, 30 is stored first and 18 remains.
  SyncStamina(answer.Stamina, answer.LastStaminaChargeTime);
  const RaidAttribute& raid = GlobalData::instance->RaidAttributeMap(answer.BossRaidID);
  SetMonsterWeights(raid.monsterStatLv);
  // Unlike the other modes, this answer tells the stamina from before the cost.
  GlobalMethod::SetStamina(Truncate(static_cast<double>(GlobalMethod::Stamina()) - raid.needStamina));
  LoadBattle(Mode::Raid, answer.BossRaidID);
  // Zero stands for no open raid. Once entered, the raid is no longer offered.
  instance->opendBossRaidID = 0;
}

void ResultEndRaidGame(const RESULT_END_RAID_GAME& answer) {
  // A sign-in during the battle named it as open, since its end had not come yet.
  if (instance->opendBossRaidID == GlobalPropertie::instance->raidId) instance->opendBossRaidID = 0;
  // A lost battle leaves an earlier clear of the raid as it was; a win adds the record or replaces
  // it.
  if (answer.isClear) instance->bossRaidMap[answer.ClearBossRaidInfo.BossRaidID] = answer.ClearBossRaidInfo;
  EndAnswered(raidEnded, answer);
}

void ResultEnterDefender(const RESULT_ENTER_DEFENDER& answer) {
  // Sets the three weights only; `monsterStatLv` in the play context keeps its value, as it does
  // for a raid.
  SetMonsterWeights(GlobalData::instance->DefenderAttributeMap(answer.StageID).monsterStatLevel);
  SetClock(GlobalMethod::instance->lastDefenderStaminaChargeTime, answer.LastStaminaChargeTime);
  GlobalMethod::SetDefenderStamina(answer.Stamina);
  LoadBattle(Mode::Defender, answer.StageID);
}

void ResultEndDefender(const RESULT_END_DEFENDER& answer) {
  // Replaced whether the battle was won or lost.
  instance->defenderInfo = answer.defenderInfo;
  EndAnswered(defenderEnded, answer);
}

// Fixed levels rather than a table row; a difficulty not named here falls to 30.
int ChampionStatLevel(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Ellite: return 50;
    case Difficulty::Hard: return 40;
    default: return 30;
  }
}

void ResultEnterDefendingChampion(const RESULT_ENTER_DEFENDING_CHAMPION& answer) {
  const int dayOfWeek = answer.defendingChampionInfo.dayOfWeek;
  SetMonsterStatLevel(ChampionStatLevel(answer.difficulty));
  instance->defendingChampionMap[dayOfWeek] = answer.defendingChampionInfo;
  // Done on the answer and not on the request, so a refused entry marks no hero as used. It
  // records the deck deployed at this moment.
  SaveUsedDCHeroUIDList();
  LoadBattle(Mode::DefendingChanmpion, dayOfWeek);
}

void ResultEndDefendingChampion(const RESULT_END_DEFENDING_CHAMPION& answer) {
  EndAnswered(defendingChampionEnded, answer);
}

// Replaces what the previous run left: the four maps are assigned whole, and the names are cleared
// first because the colours depend on the map's size.
void StoreRivals(const RESULT_ENTER_SURVIVAL& answer) {
  instance->vsHeroInfoMap = answer.heroInfoMap;
  instance->vsUserItemInfoMap = answer.itemInfoMap;
  instance->vsUserAwakeInfoMap = answer.awakeInfoMap;
  instance->vsUserRuneInfoMap = answer.runeInfoMap;

  auto& names = instance->vsUserNameMap;
  names.clear();
  for (const auto& [uid, name] : answer.userNameMap) {
    // The size is read before the entry is added, so the first name sees 0 and gets the first
    // colour, and the fourth sees 3, which is past the end.
    const char* color = HasIndex(kSurvivalColors, names.size()) ? kSurvivalColors[names.size()] : "";
    names[uid] = {name, color};
  }
}

// The run is the entering hero's, so without it there is nothing to play.
void ResultEnterSurvival(const RESULT_ENTER_SURVIVAL& answer) {
  if (!instance->heroInfoMap.contains(answer.enterHeroUID)) {
    return RefuseAnswer(RESULT_ENTER_SURVIVAL::protocol, "ConfirmBox/SurvivalUnknownHero",
                        Format("the player holds no hero {0} to enter with", answer.enterHeroUID));
  }
  // Nothing is stored until the hero is known to be held; the monsters' level below is that hero's
  // own.
  StoreRivals(answer);
  GlobalPropertie& context = *GlobalPropertie::instance;
  context.survivalHeroUID = answer.enterHeroUID;
  context.survivalMonsterSetID = answer.monsterSetID;
  context.getableSoulStoneHeroList = answer.getableHeroUIDList;
  SetMonsterStatLevel(HeroInfoMap(answer.enterHeroUID).lv);
  GlobalMethod::SetStamina(answer.remainStamina);
  LoadBattle(Mode::Survival, 0);
}

void ResultEndSurvival(const RESULT_END_SURVIVAL& answer) { EndAnswered(survivalEnded, answer); }

void ResultContinueSurvival(const RESULT_CONTINUE_SURVIVAL& answer) {
  GlobalMethod::SetCrystal(answer.remainCrystal);
  survivalContinued.Raise();
}

}  // namespace

void RequestEnterBossRaid(int32_t bossRaidID) {
  AskOnce(REQUEST_ENTER_BOSS_RAID{.BossRaidID = bossRaidID}, ResultEnterBossRaid, Overlay::Dark);
}

void ForgetOpenRaid() {
  // Cleared before the signal, so a listener that reads the field finds no open raid.
  instance->opendBossRaidID = 0;
  openRaidForgotten.Raise();
}

void EndRaidGame(bool isWin, const std::vector<int64_t>& playedHeroUIDs) {
  AskRunEnd(REQUEST_END_RAID_GAME{.isWin = isWin, .playedHeroUIDs = playedHeroUIDs}, ResultEndRaidGame);
}

void RequestEnterDefender(int32_t stageNumber) {
  AskOnce(REQUEST_ENTER_DEFENDER{.stageID = stageNumber}, ResultEnterDefender, Overlay::Dark);
}

void EndDenfender(bool isWin, int32_t getGold, const std::vector<int64_t>& playedHeroUIDs) {
  AskRunEnd(REQUEST_END_DEFENDER{.isWin = isWin, .getGold = getGold, .playedHeroUIDs = playedHeroUIDs},
            ResultEndDefender);
}

void RequestEnterDefendingChampion(int32_t dayOfWeek, Difficulty difficulty) {
  AskOnce(REQUEST_ENTER_DEFENDING_CHAMPION{.dayOfWeek = dayOfWeek, .difficulty = difficulty},
          ResultEnterDefendingChampion, Overlay::Dark);
}

void EndDenfendingChampion(bool isWin, const std::vector<int64_t>& playedHeroUIDs) {
  AskRunEnd(REQUEST_END_DEFENDING_CHAMPION{.isWin = isWin, .playedHeroUIDs = playedHeroUIDs},
            ResultEndDefendingChampion);
}

// Extends today's list, or starts a new one when the saved day is another. With "11-12" saved
// today and a deck of 13 and 14, the result is "11-12-13-14"; on the next day it is "13-14". Uids
// are appended without looking for ones already listed.
void SaveUsedDCHeroUIDList() {
  const DateTime today = Now().Date();
  const bool isSameDay = GlobalMethod::GetSavedDateTime(kDCHeroSaveDate) == today;
  std::string used = isSameDay ? Preferences::GetString(kDCHeroUIDList) : "";
  for (const int64_t uid : instance->clientInfo.deployHeroUIDs) used += (used.empty() ? "" : "-") + std::to_string(uid);
  // Day and list are written together, since the list counts only for the day saved beside it.
  Preferences::SetString(kDCHeroSaveDate, Format("{0}-{1}-{2}", today.Year(), today.Month(), today.Day()));
  Preferences::SetString(kDCHeroUIDList, used);
}

void RequestEnterSurvival(int64_t enterHeroUID) {
  AskOnce(REQUEST_ENTER_SURVIVAL{.enterHeroUID = enterHeroUID}, ResultEnterSurvival, Overlay::Dark);
}

// The rank is one more than the number of players ahead. Only strictly higher scores count, so
// ties share the better rank: with 50, 30 and 30, a score of 30 ranks second.
void RequestEndSurvival(bool isWin, const OrderedMap<int64_t, int32_t>& survivalScoreMap) {
  const GlobalPropertie& context = *GlobalPropertie::instance;
  const bool hasScore = survivalScoreMap.contains(context.survivalHeroUID);
  const int32_t score = ValueOr(survivalScoreMap, context.survivalHeroUID);
  // When the player's hero has no score, everyone listed counts as ahead, so three entries give
  // rank 4.
  const auto ahead =
      std::ranges::count_if(ValuesOf(survivalScoreMap), [&](int32_t other) { return !hasScore || other > score; });
  AskRunEnd(
      REQUEST_END_SURVIVAL{
          .isWin = isWin, .rank = static_cast<int32_t>(ahead) + 1, .score = score, .getSoulList = context.getSoulList},
      ResultEndSurvival);
}

void RequestContinueSurvival() { AskOnce(REQUEST_CONTINUE_SURVIVAL{}, ResultContinueSurvival); }

}  // namespace ServerMessage
