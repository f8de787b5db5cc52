/*
 * Presents one stage before entry, sweeps it with raid tickets and sells a reset of its used-up
 * plays. Init stores the stage's row, from which the other methods work. SetPlayCount goes before
 * SetRaidGroup, because the raid group depends on the plays left. Sweeps and resets are only
 * requested here; their answers return as signals, which redraw the window from the player's
 * updated state.
 */
#include "lobby/stages/stage_info_window.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "lobby/map/map_markers.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

using Definition::Difficulty;

namespace {

constexpr int normalSweepSize = 10;
// Holds for every difficulty other than Normal.
constexpr int hardSweepSize = 3;
constexpr int resetPriceStep = 10;
constexpr Color unearnedStar{0.5f, 0.5f, 0.5f, 1};

// The first reset of a day costs 10, the second 20, the third 30.
int ResetPrice(int resetsToday) { return resetPriceStep * (resetsToday + 1); }

}  // namespace

StageInfoWindow::StageInfoWindow()
    : myRaidTicketCount(this, "RaidGroup/RaidTicket/MyRaidTicketCount"),
      maxRaidCostText(this, "RaidGroup/BtnRaidMax/MaxRaidCostText") {}

void StageInfoWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::stageReset, &StageInfoWindow::ResultResetStage);
  // Sweep disables both buttons while its request is out; without this, a request that brings no
  // result would leave them disabled.
  ServerMessage::GiveBackUnanswered(*this, {Definition::Protocol::RESULT_USE_RAID_TICKET},
                                    [this] { EnableRaidButton(true); });
  // The day's turn gives the plays back, and a sign-in after a lost sweep or reset brings the server's counts.
  const auto redraw = [this] {
    // A hidden window can be passed over, since Init reads the counts anew when it opens.
    if (node().IsShown()) ResultResetStage();
  };
  Listen(GlobalMethod::dayTurned, redraw);
  Listen(ServerMessage::signedIn, redraw);
}

void StageInfoWindow::Init(int stageId, bool enableScaleAni) {
  BeginEntry(Definition::Mode::Stage, stageId, enableScaleAni);
  // Also ends the lock of a successful sweep, whose result window calls Init again if this window
  // is still open.
  EnableRaidButton(true);
  stageAttribute = &GlobalData::instance->StageAttributeMap(stageId);
  const StageAttribute& row = *stageAttribute;

  SetAppearMonsterIcons(row.monsterLevel, row.monsters, row.boss);
  SetGetableItemInfo(row.rewardItemGroupID);
  SetTexts(row);
  SetPlayCount(row);
  SetRaidGroup();
  MapSelectArrow::instance->Init(0);
}

void StageInfoWindow::SetTexts(const StageAttribute& row) {
  const bool isStory = row.stageType == Definition::StageType::Stage;
  // Only story stages have star quests; the other types show their entry condition instead. Both
  // groups are set on each call, because the window is reused between the two kinds.
  stageQuestGo->SetShown(isStory);
  if (isStory) {
    titleText->SetText(Format("{0} Stage", row.stageNumber));
    SetQuestInfo(row);
    conditionGo->Hide();
  } else {
    titleText->SetText(Localization("Basic/요일던전"));
    SetEntryCondition(row.entryCondition);
  }

  std::string name = Localization(Format("Stage/Stage{0}Title", row.stageNumber));
  if (row.difficulty != Difficulty::Normal) name += "(" + GlobalMethod::DifficultToString(row.difficulty) + ")";
  stageName->SetText(name);
  stageExplain->SetText(Localization(Format("Stage/Stage{0}Explain", row.stageNumber)));
  useStamina->SetText(std::to_string(row.useStamina));
}

void StageInfoWindow::SetQuestInfo(const StageAttribute& row) {
  const auto completed = ServerMessage::StageInfoMap(row.id).isCompleteQuests;
  for (int i = 0; i < StageAttribute::questCount; ++i) {
    const Node& quest = *stageQuestGo->Find(Format("List/Quest{0}", i + 1));
    // The player's list may be shorter than the quests: a list of {1, 0} lights the first star and
    // dims the rest.
    const bool isEarned = HasIndex(completed, i) && completed[i] == 1;
    quest.Find<Image>("StarIcon")->color = isEarned ? Colors::white : unearnedStar;
    quest.Find<Label>("QuestString")
        ->SetText(GlobalMethod::StageQuestToString(row.stageQuestTypes[i], row.stageQuestValues[i]));
  }
}

void StageInfoWindow::SetPlayCount(const StageAttribute& row) {
  // The stored count may date from an earlier day, so it is refreshed before it is read. Stages
  // without a limit need no count.
  if (row.maxPlayCount > 0) ServerMessage::RefreshStagePlayCount(row.id);
  ShowPlayCount(ServerMessage::StageInfoMap(row.id).todayPlayCount, row.maxPlayCount);
  btnBuyPlayCount->SetShown(!HasPlaysLeft());
}

// Sweeping needs all the stars, a ticket and a play left; otherwise the whole group is hidden.
void StageInfoWindow::SetRaidGroup() {
  raidTicketCount = GlobalMethod::GetItemCount(Definition::RAID_TICKET_ID);
  const bool hasAllStars = ServerMessage::StageInfoMap(stageAttribute->id).isGetStageQuestReward == 1;
  const bool maySweep = hasAllStars && raidTicketCount > 0 && HasPlaysLeft();
  raidGroupGo->SetShown(maySweep);
  if (!maySweep) return;

  const bool isNormal = stageAttribute->difficulty == Difficulty::Normal;
  needRaidTicket = std::min(isNormal ? normalSweepSize : hardSweepSize, raidTicketCount);
  // On a Normal stage, 25 tickets first give 10; with 6 of 10 plays used, this cuts them to 4. The
  // difference is at least 1, as HasPlaysLeft held above.
  if (maxPlayCount > 0) needRaidTicket = std::min(needRaidTicket, maxPlayCount - todayPlayCount);
  myRaidTicketCount->SetText(std::to_string(raidTicketCount));
  maxRaidCostText->SetText(std::to_string(needRaidTicket));
}

void StageInfoWindow::EnableRaidButton(bool enable) {
  GlobalMethod::EnableButton(*btnRaidOne, enable, true);
  GlobalMethod::EnableButton(*btnRaidMax, enable, true);
}

void StageInfoWindow::Sweep(int tickets) {
  // The buttons are locked only if the request went out, which keeps a second sweep from starting
  // before the first is answered.
  if (ServerMessage::RequestUseRaidTicket(stageID, tickets)) EnableRaidButton(false);
}

void StageInfoWindow::MessageNext() {
  // The window may have stood open past midnight, so the count is renewed before ChooseDeck judges
  // it.
  SetPlayCount(*stageAttribute);
  ChooseDeck(Definition::Mode::Stage, stageAttribute->useStamina, stageAttribute->entryCondition);
}

void StageInfoWindow::MessageBuyPlayCount() {
  const VIPAttribute* allowance = GlobalData::instance->VIPAttributeMap(ServerMessage::instance->vipInfo.lv);
  if (!allowance) return;
  // Midnight may have given the plays back since the window was drawn.
  ResultResetStage();
  if (HasPlaysLeft()) return;
  // Remembers the reset count on which the price in the question rests, for BuyPlayCountCB to
  // compare.
  stageInfo = ServerMessage::StageInfoMap(stageAttribute->id);
  const int resets = stageInfo.todayResetCount;
  // Once the VIP level's resets are used up, the question offers the cash shop instead.
  if (resets >= allowance->resetStageChange) {
    return ConfirmBox::Ask(Localization("ConfirmBox/도전기회_초기화횟수_모두사용", resets),
                           GlobalMethod::OpenCashShopCB);
  }

  std::string question = Localization("ConfirmBox/도전기회_초기화_하시겠습니까", ResetPrice(resets));
  if (resets > 0) question += "\n" + Localization("ConfirmBox/기존_구입횟수", resets);
  ConfirmBox::Ask(question, [self = Ref<StageInfoWindow>(this)](QueryType answer) { self->BuyPlayCountCB(answer); });
}

void StageInfoWindow::BuyPlayCountCB(QueryType answer) {
  if (answer != QueryType::Yes) return;
  // The question was asked on another day: the plays are back, and its price is no longer today's.
  ResultResetStage();
  // If the count is no longer the one remembered, the player agreed to a price that has changed,
  // and nothing is bought.
  if (HasPlaysLeft() || ServerMessage::StageInfoMap(stageAttribute->id).todayResetCount != stageInfo.todayResetCount)
    return;
  if (GlobalMethod::CrystalCheck(ResetPrice(stageInfo.todayResetCount)))
    ServerMessage::RequestBuyPlayCount(stageAttribute->id);
}

void StageInfoWindow::ResultResetStage() {
  // The signals can arrive before the window has shown its first stage.
  if (!stageAttribute) return;
  SetPlayCount(*stageAttribute);
  SetRaidGroup();
}
