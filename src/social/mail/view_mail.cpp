/*
 * Shows one mail and carries out what the player decides about it. Init sends a guild invitation
 * to a yes or no dialog and draws any other mail in the window, with its rewards if it has some.
 * Confirming reads the mail on the server, while cancelling only marks it as read locally. Both
 * work on mailInfo, the copy that Init stores first.
 */
#include "social/mail/view_mail.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/image.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/mail.hpp"
#include "net/server_message.hpp"
#include "social/mail/mail_window.hpp"
#include "social/mail/write_mail_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/mail_text.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Definition::MailType;
using Definition::RewardType;

// Matches the nodes Reward1 to Reward3 of the layout.
constexpr int rewardSlots = 3;

// The three lists run in parallel and may be shorter than the slots. With two entries in each,
// place 2 fails the index test before rewardType is read.
bool HasReward(const MsgStruct::MailInfo& mail, int place) {
  return HasIndex(mail.rewardType, place) && HasIndex(mail.rewardID, place) && HasIndex(mail.rewardCount, place) &&
         mail.rewardType[place] != RewardType::None;
}

void FillSlot(const Node& slot, RewardType type, int id, int count) {
  slot.Find<Image>("Icon")->SetSprite(GlobalMethod::SpriteByItemType(type, id));
  slot.Find<Label>("Count")->SetText(Format("x {0:n0}", count));

  // Only items have a record to look up; for other reward types the pointer stays null and the
  // grade background is hidden.
  const ItemAttribute* item = type == RewardType::Item ? &GlobalData::instance->ItemAttributeMap(id) : nullptr;
  const bool isEquipment = item && item->itemType == Definition::ItemType::Equipment;
  const Ref<Image> gradeBg = slot.Find<Image>("GradeBg");
  gradeBg->node().SetShown(isEquipment);
  if (isEquipment) gradeBg->SetSprite(GlobalMethod::ItemGradeSprite(item->itemGrade));
}

void AcceptInvitation(int64_t guildUID) {
  // The guild is named by its uid alone, and the text fields go out as wireEmpty.
  ServerMessage::RequestGuildJoin({.uid = guildUID,
                                   .nickname = wireEmpty,
                                   .introduce = wireEmpty,
                                   .flagCode = wireEmpty,
                                   .joinType = Definition::GuildJoinType::Invite},
                                  true);
}

}  // namespace

void ViewMail::Init(const MsgStruct::MailInfo& mail) {
  mailInfo = mail;
  // Leaves before the window is shown. mailInfo has to be set by then, as the dialog takes the
  // mail's uid from it.
  if (GlobalMethod::IsGuildInvitation(mail)) return PopupInviteConfirm(mail.contentsText);

  node().Show();
  // The window is reused, and MessageGetNClose left the button disabled for the mail before.
  GlobalMethod::EnableButton(*btnConfirm, true, true);
  const bool isLetter = mail.mailType == MailType::User;
  titleText->node().SetShown(!isLetter);
  btnReply->SetShown(isLetter);
  btnCancel->SetShown(isLetter);
  if (!isLetter) titleText->SetText(GlobalMethod::ConvertTitle(mail));
  // A letter holds what another player typed, so its markup is not rendered.
  contentsText->SetRich(!isLetter);
  contentsText->SetText(GlobalMethod::ConvertContent(mail));
  sendUserText->SetText(GlobalMethod::SendUserByType(mail.mailType, mail.titleText));

  const bool hasRewards = ShowRewards();
  rewardGroup->SetShown(hasRewards);
  // Rewards win over the kind of mail: a letter with rewards says Get, one without says Delete,
  // and other mail without rewards says Confirm.
  btnConfirmText->SetText(Localization(hasRewards ? "Basic/Get" : isLetter ? "Basic/Delete" : "Basic/Confirm"));
}

bool ViewMail::ShowRewards() {
  bool hasAny = false;
  for (int place = 0; place < rewardSlots; ++place) {
    // Places count from 0 and nodes from 1. Rewards at places 0 and 2 fill Reward1 and Reward3 and
    // leave Reward2 hidden.
    Node& slot = *rewardGroup->Find(Format("Reward{0}", place + 1));
    slot.SetShown(HasReward(mailInfo, place));
    if (!slot.IsSelfShown()) continue;
    FillSlot(slot, mailInfo.rewardType[place], mailInfo.rewardID[place], mailInfo.rewardCount[place]);
    hasAny = true;
  }
  return hasAny;
}

void ViewMail::PopupInviteConfirm(const std::string& mailString) {
  const auto pieces = Split(mailString, '&');
  // "Foxes&42" asks about Foxes and yields 42; a missing or unreadable number yields 0.
  const int64_t guildUID = pieces.size() > 1 ? ParseNumber<int64_t>(pieces[1]).value_or(0) : 0;
  // Both uids are copied into the answer, because mailInfo may hold another mail by the time the
  // player replies.
  const AnswerFn answered = [guildUID, mailUID = mailInfo.uID](QueryType answer) {
    if (answer == QueryType::Yes) AcceptInvitation(guildUID);
    ServerMessage::ReadMail(mailUID);
  };
  ConfirmBox::Ask(Localization("ConfirmBox/GuildInviteQuestion", pieces[0]), answered);
}

void ViewMail::MessageGetNClose() {
  GlobalMethod::EnableButton(*btnConfirm, false, true);
  ServerMessage::ReadMail(mailInfo.uID);
  MessageClose();
  // Redrawn only after ReadMail, so that the list can leave out a mail whose answer is still due.
  // A mailbox that is closed stays closed.
  if (MailWindow::instance && MailWindow::instance->IsActive()) MailWindow::instance->Init();
}

// A letter carries its sender's uid in evenID and the sender's name in titleText.
void ViewMail::MessageReply() { WriteMailWindow::instance->Init(mailInfo.evenID, mailInfo.titleText); }

void ViewMail::MessageCancel() {
  mailInfo.isDelete = 1;
  // Stored under a key of the mail's own, beside the mark in memory, which would not survive a
  // restart.
  Preferences::SetInt(ServerMessage::ReadMarkKey(mailInfo.uID), 1);
  auto& mails = ServerMessage::instance->mailInfoMap;
  // mailInfo is a copy and has to be written back. The test keeps the index operator from adding a
  // mail that has left the map meanwhile.
  if (mails.contains(mailInfo.uID)) mails[mailInfo.uID] = mailInfo;
  MainSceneUI::instance->RefreshNewIcon();
  MessageClose();
}
