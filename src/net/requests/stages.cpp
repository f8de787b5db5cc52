/*
 * Enters and ends stages and mines, spends raid tickets and keeps the daily play counts. An answer
 * to an entry fills the player's records and the battle's values and then loads the battle; an
 * answer to an end goes through `EndAnswered` to the result window or the records. Raid tickets
 * are checked against the local stamina and play limit before anything is sent. The functions for
 * today's dungeon and for refreshing counts work on local tables and records and ask the server
 * nothing.
 */
#include "net/requests/stages.hpp"

#include <ranges>

#include "base/format.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/quests.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::Mode;

// The experience share reported for a run grows by this for each map: map number 3 sends 0.75. It
// is sent with a success too, next to `isSuccess`.
constexpr float kFailExpPerArea = 0.25f;

// `LoadBattle` comes last, so that the weights and the stage's record are in place before the
// battle starts to load.
void ResultEnterStage(const RESULT_ENTER_STAGE& answer) {
  SyncStamina(answer.Stamina, answer.RefreshStaminaTime);
  GlobalPropertie& context = *GlobalPropertie::instance;
  context.stageAttWeight = answer.attWeight;
  context.stageDefWeight = answer.defWeight;
  context.stageHpWeight = answer.hpWeight;
  instance->stageInfoMap[answer.stageInfo.stageID] = answer.stageInfo;
  userInfoChanged.Raise();
  LoadBattle(Mode::Stage, answer.enterStageID);
}

void ResultStageResult(const RESULT_STAGE_RESULT& answer) {
  // An id of 0 means that this run opened no raid, and a raid opened earlier keeps its id.
  if (answer.openRaidID != 0) instance->opendBossRaidID = answer.openRaidID;
  EndAnswered(stageEnded, answer);
}

void ResultUseRaidTicket(const RESULT_USE_RAID_TICKET& answer) { raidTicketUsed.Raise(answer); }

void ResultResetStage(const RESULT_RESET_STAGE& answer) {
  // Creates the record if the stage has none yet. The play count starts over at 0, while the
  // number of resets is the server's.
  StageInfo& stage = instance->stageInfoMap[answer.stageID];
  stage.todayPlayCount = 0;
  stage.todayResetCount = answer.resetCount;
  GlobalMethod::SetCrystal(answer.remainCrystal);
  stageReset.Raise();
}

void ResultEnterMine(const RESULT_ENTER_MINE& answer) {
  // Checked before anything is changed, so an answer for a mine that the tables lack leaves
  // stamina and records as they were and loads no battle.
  if (!GlobalData::instance->MineAttributeMap(answer.enterStageID)) {
    return RefuseAnswer(RESULT_ENTER_MINE::protocol, "ConfirmBox/MineUnknown",
                        Format("the game's data has no mine {0}", answer.enterStageID));
  }
  SyncStamina(answer.Stamina, answer.RefreshStaminaTime);
  instance->mineInfoMap[answer.mineInfo.stageID] = answer.mineInfo;
  userInfoChanged.Raise();
  // Must be set before the battle loads, like the record above.
  instance->mineralList = answer.mineralList;
  LoadBattle(Mode::Mine, answer.enterStageID);
}

void ResultMineEnd(const RESULT_MINE_END& answer) {
  // A stage id of 0 marks an answer without a record; storing it would add a mine 0 to the map.
  if (answer.mineInfo.stageID != 0) instance->mineInfoMap[answer.mineInfo.stageID] = answer.mineInfo;
  EndAnswered(mineEnded, answer);
}

}  // namespace

void RequestEnterStage(int32_t StageId) {
  AskOnce(REQUEST_ENTER_STAGE{.enterStageID = StageId}, ResultEnterStage, Overlay::Dark);
}

// Shares its handler with an ordinary entry, so the tutorial's battle loads the same way. The
// difference is that the request is repeated until it is answered.
void RequestEnterTutorialStage() {
  AskUntilAnswered(REQUEST_ENTER_STAGE{.enterStageID = Definition::TUTORIAL_STAGE1_ID}, ResultEnterStage,
                   Overlay::Dark);
}

void RequestEndStage(int32_t stageID, bool isSuccess, const std::vector<bool>& isCompleteQuests, int mapNumber) {
  // Noted before the request goes out, so the outcome does not depend on the answer coming.
  GlobalMethod::NoteStageOutcome(isSuccess);
  AskRunEnd(REQUEST_STAGE_RESULT{.stageID = stageID,
                                 .isSuccess = isSuccess,
                                 .isCompleteQuests = isCompleteQuests,
                                 .failExp = static_cast<float>(mapNumber) * kFailExpPerArea},
            ResultStageResult);
}

void RequestGiveUpStage() { Tell(REQUEST_STAGE_GIVE_UP{}); }

// Returns true once the request is handed over, not when the tickets are spent; on false a dialog
// is up and nothing was sent.
bool RequestUseRaidTicket(int32_t stageID, int32_t useTicketCount) {
  const StageAttribute& stage = GlobalData::instance->StageAttributeMap(stageID);
  // The product is taken in 64 bits, so a large ticket count cannot overflow and slip through.
  // With 6 stamina a run, 20 tickets need 120: 119 is refused and 120 passes.
  if (GlobalMethod::Stamina() < int64_t{useTicketCount} * stage.useStamina) {
    ConfirmBox::Ask(Localization("ConfirmBox/스테미너_부족") + "\n" + Localization("ConfirmBox/스테미너구입_문장"),
                    GlobalMethod::BuyStaminaCB);
    return false;
  }
  // A limit of 0 means none. With a limit of 3, a stage played 3 times today is refused, and one
  // played twice goes on.
  if (stage.maxPlayCount > 0 && StageInfoMap(stageID).todayPlayCount >= stage.maxPlayCount) {
    ConfirmBox::Notify(Localization("ConfirmBox/오늘은더이상입장할수없습니다_내일다시시도하세요"));
    return false;
  }
  // The window greys its buttons until the answer, yet it can be closed and opened again meanwhile.
  AskOnce(REQUEST_USE_RAID_TICKET{.stageID = stageID, .useTicketCount = useTicketCount}, ResultUseRaidTicket);
  return true;
}

// Returns null when the table has no row for today at this difficulty, so callers must check. The
// pointer leads into the table itself, not to a copy.
const StageAttribute* TodaysDungeon(Definition::Difficulty difficulty) {
  using Definition::StageType;
  const int day = Now().DayOfWeek();
  // Day 0 is Sunday and needs its own case. Days 1 to 6 are cast directly, so the values of
  // `StageType` from Monday to Saturday must stay 1 to 6.
  const StageType today = day == 0 ? StageType::Sunday : static_cast<StageType>(day);
  // Of two rows, the later one.
  for (const StageAttribute& row : std::views::reverse(GlobalData::instance->stageAttributes)) {
    if (row.stageType == today && row.difficulty == difficulty) return &row;
  }
  return nullptr;
}

// An ordinary stage comes back unchanged. Any other type is exchanged for today's dungeon of the
// same difficulty, so an id kept from yesterday leads to today's row; if today has none, the given
// stage is returned.
const StageAttribute& TodaysStage(int32_t stageID) {
  const StageAttribute& stage = GlobalData::instance->StageAttributeMap(stageID);
  if (stage.stageType == Definition::StageType::Stage) return stage;
  const StageAttribute* todays = TodaysDungeon(stage.difficulty);
  return todays ? *todays : stage;
}

void RefreshStagePlayCount(int32_t stageID) {
  auto& records = instance->stageInfoMap;
  // Looking up with `[]` would add an empty record for a stage never entered.
  if (!records.contains(stageID)) return;
  StageInfo& record = records[stageID];
  // Calendar days are compared, not hours: an entry at 23:59 is already out of date at 00:01,
  // while one at 00:01 counts until midnight.
  if (GlobalMethod::SystemTimeToDateTime(record.lastEnterDate).Date() == Now().Date()) return;
  record.todayPlayCount = 0;
  record.todayResetCount = 0;
}

// The same day check as for stages, but for mines the play count alone is cleared.
void RefreshMinePlayCount(int32_t stageID) {
  auto& records = instance->mineInfoMap;
  if (!records.contains(stageID)) return;
  MineInfo& record = records[stageID];
  if (GlobalMethod::SystemTimeToDateTime(record.lastEnterDate).Date() != Now().Date()) record.todayPlayCount = 0;
}

void RequestBuyPlayCount(int32_t stageID) { AskOnce(REQUEST_RESET_STAGE{.stageID = stageID}, ResultResetStage); }

void RequestEnterMine(int32_t stageID) {
  AskOnce(REQUEST_ENTER_MINE{.enterStageID = stageID}, ResultEnterMine, Overlay::Dark);
}

// The amounts gathered are reported as the caller gives them. Like a stage's end, this goes
// through `AskRunEnd`, and its answer reaches the result window or the records.
void RequestMineEnd(int32_t stageID, bool isSuccess, int32_t getCrystal, int32_t getMineral, int32_t getEnchantStone,
                    int32_t awakeStone) {
  AskRunEnd(REQUEST_MINE_END{.stageID = stageID,
                             .isSuccess = isSuccess,
                             .getCrystal = getCrystal,
                             .getMineral = getMineral,
                             .getEnchantStone = getEnchantStone,
                             .getAwakeStone = awakeStone},
            ResultMineEnd);
}

}  // namespace ServerMessage
