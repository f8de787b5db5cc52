// How each mode's answer fills the result window.
#include "base/numbers.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "engine/time/random.hpp"
#include "engine/ui/label.hpp"
#include "net/server_message.hpp"
#include "ui/player/run_rewards.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

namespace {

std::string SurvivalRanking(int allRewardGold) {
  const PlayerState& player = *ServerMessage::instance;
  auto scores = StagePropertie::instance->survivalScoreMap.values_container();
  // Highest score first. Equal scores come in no fixed order, yet each still takes a place of its
  // own, and with it that place's reward.
  std::ranges::sort(scores, std::greater(), [](const auto& entry) { return entry.second; });

  std::string ranking;
  int place = 0;
  for (const auto& [uid, score] : scores) {
    const DataStruct::PlayerInfo owner = player.heroInfoMap.contains(uid)
                                             ? DataStruct::PlayerInfo{player.clientInfo.nickName, "#FFFFFFFF"}
                                             : ValueOr(player.vsUserNameMap, uid);
    ++place;
    ranking += Format("{0}. <color={1}>{2}</color><color=#F7BE29FF> {3}Gold</color>\n", place, owner.colorCode,
                      owner.name, StageResult::SurvivalRankReward(place, allRewardGold));
  }
  return ranking;
}

}  // namespace

void StageResult::OpenStageResult(const MsgStruct::RESULT_STAGE_RESULT& answer) {
  // Has to come before OpenWindow, which both displays the rewards and stores them.
  rewards = GlobalMethod::RewardsOf(answer);
  OpenWindow();

  // Only a success counts here, while the goals and the stage info below are handled after a
  // defeat too.
  if (isSuccess) GlobalMethod::AdvanceAchievement("ACHIVEMENT_STAGE_CLEAR");
  StageQuestAnimation(answer.stageInfo, answer.isGetStageQuestReward);
  SaveStageInfo(answer.stageInfo);
  OfferBossRaid(answer.openRaidID);
}

// The button is the lobby's, and is known here only by its place and its handler.
void StageResult::OfferBossRaid(int openRaidID) {
  const Ref<Node> bossRaidButton = successWindow->Find("BossAppear/BossRaidButton");
  if (openRaidID == 0 || !bossRaidButton || !ServerMessage::IsContentEnabled("EnableBossRaid", false)) return;
  bossRaidButton->Send("Init", int64_t{openRaidID});
  SlideIn(*bossRaidButton, 100, 0.5f);
}

void StageResult::OpenRaidResult(const MsgStruct::RESULT_END_RAID_GAME& answer) {
  rewards = GlobalMethod::RewardsOf(answer);
  // A lost raid never reaches OpenWindow, so its rewards are neither shown nor stored.
  if (!isSuccess) return ShowDefeat(allTips);
  OpenWindow();
  GlobalMethod::AdvanceAchievement("ACHIVEMENT_BOSS_HUNTER");
}

void StageResult::OpenDefendingChampionResult(const MsgStruct::RESULT_END_DEFENDING_CHAMPION& answer) {
  rewards = GlobalMethod::RewardsOf(answer);
  // One tip fewer than elsewhere: the last numbered one cannot be drawn for this mode.
  if (!isSuccess) return ShowDefeat(allTips - 1);
  OpenWindow();
}

void StageResult::OpenDefenderResult(const MsgStruct::RESULT_END_DEFENDER& answer) {
  rewards = GlobalMethod::RewardsOf(answer);
  // Opens for a defeat as well, so whatever the answer grants is stored either way.
  OpenWindow();
}

void StageResult::OpenSurvivalResult(const MsgStruct::RESULT_END_SURVIVAL& answer) {
  // Goes by the answer's own verdict, not by isSuccess as the raid does.
  if (!answer.isWin) return ShowDefeat(allTips);

  rewards = GlobalMethod::RewardsOf(answer);
  // Must be set before OpenWindow, because ArrangeWindow checks this text for being empty to
  // decide whether the heroes get the full width.
  addInfoText->SetText(SurvivalRanking(answer.rewardGold));
  OpenWindow();
}

int StageResult::SurvivalRankReward(int rank, int allRewardGold) {
  return GlobalMethod::SurvivalRankReward(rank, allRewardGold);
}

void StageResult::OpenMineResult(const MsgStruct::RESULT_MINE_END& answer) {
  rewards = GlobalMethod::RewardsOf(answer);
  // A stage ID of 0 carries no mine, so the info already held is kept; MessageReplay needs its
  // stage ID to enter the mine again.
  if (answer.mineInfo.stageID != 0) mineInfo = answer.mineInfo;
  OpenWindow();
}

// Uses a window of its own and bypasses OpenWindow, so there is no play time, reward list or chat
// line.
void StageResult::ShowDefeat(int tipCount) {
  failedWindow->Show();
  reinforceTip->SetText(RandomTip(tipCount));
}

std::string StageResult::RandomTip(int tipCount) {
  // Tips are numbered from 1 and Range leaves out its upper end, hence the + 1: a tipCount of 4
  // draws 1 to 4.
  return Localization(Format("Tip/ReinforceTip{0}", Random::Range(1, tipCount + 1)));
}
