/*
 * Fills one row of a guild list and turns taps on it into server requests. ShowUser draws what
 * both kinds of row share, then Init or InitInviteUser opens the buttons that fit the player's
 * rank and the other user's state. Rank changes and kicks pass through Ask, whose dialog calls
 * back a member function that sends the request only on Yes. Admitting, refusing and inviting are
 * sent at once. The row keeps its own copy of the user's record, and each action reads the uid
 * from that copy.
 */
#include "social/guild/guild_member_item.hpp"

#include "content/bundles/asset_bundle_loader.hpp"
#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "social/guild/guild_info_window.hpp"
#include "social/mail/write_mail_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"
#include "ui/widgets/looks.hpp"

namespace {

using Rank = GuildMemberItem::Rank;

// A member who has been away for longer cannot take the guild over.
constexpr int maxHeirAbsenceMinutes = 7 * 24 * 60;

// Read from the server's record at each call, so a change of the player's own rank counts from the
// next button decision on.
Rank OwnRank() { return ServerMessage::instance->guildUserInfo.guildMemberPermission; }

}  // namespace

// Common start of both Init methods. The copy and the mode must be set here, since the handlers
// read them later, and HideButton clears what an earlier fill opened before the caller shows its
// own buttons.
void GuildMemberItem::ShowUser(const MsgStruct::GuildUserDetailInfo2& user, Mode form) {
  guildUserDetailInfo = user;
  mode = form;
  HideButton();
  faceIcon->SetSprite(AssetBundleLoader::LoadSprite(user.emblem));
  levelText->SetText(ToText(user.userLevel));
  nameText->SetText(user.nickName);
  LastLoginTime->SetText(GlobalMethod::AgoTimeToString(user.lastGamePlayTimeSpan));
}

// The grade image stands only for the two offices; a normal or waiting member gets none.
void GuildMemberItem::Init(const MsgStruct::GuildUserDetailInfo2& member) {
  ShowUser(member, Mode::MyGuildMemeberList);
  const bool hasOffice = member.permission == Rank::SubGuildMaster || member.permission == Rank::GuildMaster;
  gradeImage->node().SetShown(hasOffice);
  if (hasOffice) gradeImage->SetSprite(GlobalMethod::GuildPermissionToSprite(member.permission, true));

  // Only the guild master decides on applicants, so a sub master sees a waiting member without
  // these two buttons.
  const bool awaitsVerdict = OwnRank() == Rank::GuildMaster && member.permission == Rank::WatingForJoin;
  btnAllow->SetShown(awaitsVerdict);
  btnRefuse->SetShown(awaitsVerdict);
  // The player's own row is the one that does not open the mail button.
  if (member.userUID != ServerMessage::instance->clientInfo.uID) btnSendMail->Show();
}

void GuildMemberItem::InitInviteUser(const MsgStruct::GuildUserDetailInfo2& user) {
  ShowUser(user, Mode::InviteMember);
  // Someone who has merely applied to a guild can still be invited. Any other rank means a guild
  // already, and the login time that ShowUser has just written gives way to a notice.
  if (user.permission == Rank::UnJoin || user.permission == Rank::WatingForJoin) return btnInvite->Show();
  _LastLoginTime->Hide();
  LastLoginTime->SetText(Localization("Code/GuildMemberItem_DoNotInvite"));
}

void GuildMemberItem::MessageSelect() {
  if (mode != Mode::MyGuildMemeberList) return;
  GuildInfoWindow& window = *GuildInfoWindow::instance;
  // The old row has to be closed before SelectMemberBox moves the selection on, as afterwards it
  // could no longer be reached from here.
  if (window.lastSelectedMemberBox) window.lastSelectedMemberBox->HideButton();
  window.SelectMemberBox(*this);
  // Asked again because the selection may now be empty, in which case the row stays closed.
  if (window.lastSelectedMemberBox) ShowButton();
}

// Only shows buttons, so it relies on HideButton having run before. A guild master gets three on a
// normal member: to master, to sub master and kick. On a sub master the second becomes the
// demotion to normal. A sub master can only kick normal members, and other pairs open nothing.
void GuildMemberItem::ShowButton() {
  const Rank rank = guildUserDetailInfo.permission;
  if (OwnRank() == Rank::GuildMaster && (rank == Rank::Normal || rank == Rank::SubGuildMaster)) {
    btnToMaster->Show();
    (rank == Rank::Normal ? btnToSubMaster : btnToNormal)->Show();
    btnKickOff->Show();
  } else if (OwnRank() == Rank::SubGuildMaster && rank == Rank::Normal) {
    btnKickOff->Show();
  }
}

// The invite and mail buttons are not in the list, so closing a row leaves them as they were.
void GuildMemberItem::HideButton() {
  for (Child<>* button : {&btnToMaster, &btnToSubMaster, &btnToNormal, &btnKickOff, &btnAllow, &btnRefuse}) {
    (*button)->Hide();
  }
}

void GuildMemberItem::MessageToMaster() {
  // The span is in minutes and the limit is 10080: an absence of exactly 10080 still leads to the
  // question, 10081 to the notice.
  if (guildUserDetailInfo.lastGamePlayTimeSpan > maxHeirAbsenceMinutes) {
    return ConfirmBox::Notify(Localization("ConfirmBox/CantChangeGM7Day"));
  }
  AskAboutRank(Rank::GuildMaster, &GuildMemberItem::ChangePermissionToMaster);
}

void GuildMemberItem::MessageKickOff() {
  Ask(Localization("ConfirmBox/GuildUserKick", guildUserDetailInfo.nickName), &GuildMemberItem::KickOff);
}

void GuildMemberItem::MessageInvite() {
  ServerMessage::RequestGuildInvite(guildUserDetailInfo.userUID);
  // Disabled once the request is out, so that a second tap does not invite the same user again.
  GlobalMethod::EnableButton(*btnInvite, false, true);
}

void GuildMemberItem::MessageSendMail() {
  WriteMailWindow::instance->Init(guildUserDetailInfo.userUID, guildUserDetailInfo.nickName);
}

void GuildMemberItem::Ask(const std::string& question, Answered answered) {
  // The dialog can outlast the row, for instance when the list is rebuilt under it. The Ref is
  // therefore tested when the answer comes, and an answer for a vanished row is dropped.
  const AnswerFn forward = [self = Ref<GuildMemberItem>(this), answered](QueryType answer) {
    if (self) std::invoke(answered, *self, answer);
  };
  ConfirmBox::Ask(question, forward);
}

void GuildMemberItem::AskAboutRank(Rank target, Answered answered) {
  const std::string rankName = GlobalMethod::GuildPermissionToString(target, true);
  Ask(Localization("ConfirmBox/GuildConfirmPermission", guildUserDetailInfo.nickName, rankName), answered);
}

void GuildMemberItem::RequestOnYes(QueryType answer, Change change, Rank target) const {
  if (answer == QueryType::Yes) Request(change, target);
}

void GuildMemberItem::Request(Change change, Rank target) const {
  ServerMessage::RequestGuildPermission(guildUserDetailInfo.userUID, guildUserDetailInfo.nickName, change, target);
}

void GuildMemberItem::ChangePermissionConfirm(const MsgStruct::GuildUserDetailInfo& member, Change change,
                                              Rank target) {
  ServerMessage::RequestGuildPermission(member.userUID, member.nickName, change, target);
}
