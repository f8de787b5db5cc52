/*
 * Takes in the answer to a raid ticket and then displays it. Init writes the answer into the
 * player's state, redraws the stage window if that is open, and only then opens this window with
 * the experience, gold and items gained.
 */
#include "lobby/stages/raid_ticket_result_window.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/label.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "ui/player/account_level.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/widgets/item_slot.hpp"
#include "wire/messages/stages.hpp"

namespace {

constexpr Vec3 celebrationPosition{0, 0, -200};

// Level, experience and stamina arrive as totals and replace the old values, while getGold is a
// gain that is added to the current gold.
void Apply(const MsgStruct::RESULT_USE_RAID_TICKET& sweep) {
  PlayerState& player = *ServerMessage::instance;
  player.stageInfoMap[sweep.stageInfo.stageID] = sweep.stageInfo;
  // Has to come before the level is overwritten, since both the comparison and the call use the
  // old one.
  if (sweep.accountLevel > player.clientInfo.accountLevel) GlobalMethod::AccountLvUp(player.clientInfo.accountLevel);
  player.clientInfo.accountLevel = sweep.accountLevel;
  player.clientInfo.accountExp = sweep.accountExp;
  for (const MsgStruct::ItemInfo& item : sweep.finalStageRewardItemInfoList) ServerMessage::StoreItem(item);
  GlobalMethod::SetGold(Truncate(static_cast<double>(GlobalMethod::Gold()) + sweep.getGold));
  GlobalMethod::SetStamina(sweep.remainStamina);
}

}  // namespace

RaidTicketResultWindow::RaidTicketResultWindow() : expText(this, "ExpText"), goldText(this, "GoldText") {}

void RaidTicketResultWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::raidTicketUsed, &RaidTicketResultWindow::Init);
}

void RaidTicketResultWindow::OnHide() {
  VyrWindow::OnHide();
  DestroyIconBoxs();
}

void RaidTicketResultWindow::Init(const MsgStruct::RESULT_USE_RAID_TICKET& resultUseRaidTicket) {
  const auto& sweep = resultUseRaidTicket;
  // The stage window reads its plays and tickets from the player's state, so the state must be
  // current before that window is redrawn.
  Apply(sweep);
  // First, so that the dimmer ends up between the two windows. One that the player has closed meanwhile stays closed.
  if (StageInfoWindow::instance->IsActive()) StageInfoWindow::instance->Init(sweep.stageInfo.stageID, false);

  node().Show();
  GlobalMethod::OpenFunc(node());
  expText->SetText(Format("{0}: <color=#ffc800>{1}</color>", Localization("Basic/획득경험치"), sweep.accountGetExp));
  goldText->SetText(std::to_string(sweep.getGold));
  // Shows the list of this sweep's gains; the state was updated from the other list, the final
  // one.
  itemBoxList.Fill(sweep.thisTimeStageRewardItemInfoList, [](ItemSlot& box, const MsgStruct::ItemInfo& item) {
    box.Show(GlobalData::instance->ItemAttributeMap(item.iD), item.count);
  });
  Instantiate(celebrationEffecto, node())->SetLocalPosition(celebrationPosition);
}
