/*
 * Runs the guild menu of a player who has a guild. The tabs for details and members show their
 * group and send a request, whose answer arrives later through a listener set in OnAttach. Changes
 * are followed by asking again: an edit reloads the details, and a change of members reloads the
 * list. Members and found players share one list of rows, which is emptied before each filling and
 * when the window hides.
 */
#include "social/guild/guild_info_window.hpp"

#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "social/guild/flags.hpp"
#include "social/typed_text.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using Definition::GuildMemberPermission;

GuildInfoWindow::Users HighestRankFirst(GuildInfoWindow::Users users) {
  // The highest permission comes first; members of equal permission may come in any order, since
  // this sort is not stable. `users` is a copy, so the caller's list keeps its order.
  std::ranges::sort(users, std::greater(), &MsgStruct::GuildUserDetailInfo2::permission);
  return users;
}

}  // namespace

void GuildInfoWindow::OnAttach() {
  SetInstance();
  Listen(Lobby::Opened(LobbyMenu::Guild), [this](int) {
    // A player without a guild has uid 0, and GuildListWindow answers the same signal instead.
    if (ServerMessage::instance->guildUserInfo.guildUID != 0) Init();
  });
  Listen(ServerMessage::guildJoined, &GuildInfoWindow::Init);
  Listen(ServerMessage::guildInfoReceived, [this](const MsgStruct::GuildInfo& guild) {
    // The dungeon window asks for these details too, so they can arrive while this window is
    // hidden. Nothing is lost by passing them over, as Init asks again.
    if (node().IsShown()) ResultGuildInfo(guild);
  });
  Listen(ServerMessage::guildMembersReceived, &GuildInfoWindow::ResultGuildMemberList2);
  Listen(ServerMessage::guildUsersFound, &GuildInfoWindow::ResultGuildSearchUser);
  Listen(ServerMessage::guildMembersChanged, &GuildInfoWindow::MessageTabMember);
  Listen(ServerMessage::guildEdited, &GuildInfoWindow::MessageTabInfo);
  Listen(ServerMessage::guildLeft, &GuildInfoWindow::MessageClose);
  Listen(ServerMessage::guildRankChanged, &GuildInfoWindow::ShowEditButton);
}

void GuildInfoWindow::OnHide() {
  GuildWindow::OnHide();
  DetroyMemberItemList();
  // The form is closed along with the window, so that it does not reappear at the next opening.
  editGuildInfoWindow->MyClose();
}

void GuildInfoWindow::Init() {
  node().Show();
  MessageTabInfo();
}

void GuildInfoWindow::MessageTabInfo() {
  ShowTab(*tabInfo, *infoGroup);
  ServerMessage::RequestGuildInfo();
}

void GuildInfoWindow::ResultGuildInfo(const MsgStruct::GuildInfo& guild) {
  // Kept for MessageEdit, which hands it to the form.
  guildInfo = guild;
  ShowFlag(*guildEmblem, guild.flagID);
  guildNameText->SetText(guild.nickname);
  guildIDText->SetText(Format("ID: {0}", guild.uid));
  introText->SetText(guild.introduce);
  infoValueText->SetText(Format("{0}\n{1} / {2}\n{3}", guild.point, guild.memberCount, MaxMemberCount(),
                                GlobalMethod::TypeOfJoinToString(guild.joinType, guild.joinValue)));
  ShowEditButton();
}

// Only the master edits, and one made master while the window is open may do so at once.
void GuildInfoWindow::ShowEditButton() {
  btnEdit->SetShown(ServerMessage::instance->guildUserInfo.guildMemberPermission == GuildMemberPermission::GuildMaster);
}

void GuildInfoWindow::MessageWithdraw() {
  ConfirmBox::Ask(Localization("ConfirmBox/GuildWithrawConfirm"), AnswerFn(WithrawCB));
}

void GuildInfoWindow::WithrawCB(QueryType queryType) {
  if (queryType != QueryType::Yes) return;
  const MsgStruct::ClientInfo& player = ServerMessage::instance->clientInfo;
  // Leaving is sent as a change of the player's own permission. The window stays open until
  // guildLeft reports it.
  ServerMessage::RequestGuildPermission(player.uID, player.nickName, Definition::ChangePermissionType::UnJoin,
                                        GuildMemberPermission::UnJoin);
}

void GuildInfoWindow::MessageTabMember() {
  ShowTab(*tabMember, *memberGroup);
  ServerMessage::RequestGuildMemberList();
}

void GuildInfoWindow::ResultGuildMemberList2(const Users& members) {
  // Clears the selection too, which would otherwise refer to a row of the old list.
  DetroyMemberItemList();
  guildMemberItemList.Fill(HighestRankFirst(members), &GuildMemberItem::Init);
}

void GuildInfoWindow::SelectMemberBox(GuildMemberItem& item) {
  const Ref<GuildMemberItem> row(item);
  lastSelectedMemberBox = lastSelectedMemberBox == row ? Ref<GuildMemberItem>() : row;
}

void GuildInfoWindow::DetroyMemberItemList() {
  guildMemberItemList.Clear();
  lastSelectedMemberBox = {};
}

void GuildInfoWindow::MessageTabInvite() {
  ShowTab(*tabInvite, *searchGroup);
  resultText->SetText("");
}

void GuildInfoWindow::MessageSearchUser() {
  const std::string& nameOrID = searchInputField->text();
  if (AcceptsTypedText(nameOrID)) ServerMessage::SearchGuildUser(nameOrID);
}

void GuildInfoWindow::ResultGuildSearchUser(const Users& found) {
  DetroyMemberItemList();
  // These rows are added under the search group's node, while the list's own path lies in the
  // member group.
  for (const auto& user : HighestRankFirst(found)) guildMemberItemList.Add(searchUserTr).InitInviteUser(user);
  resultText->SetText(found.empty() ? Localization("Message/ResultNotFound", searchInputField->text())
                                    : Localization("Message/ResultFound", ""));
}
