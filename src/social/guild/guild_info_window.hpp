// The guild menu of a member or applicant: the guild's details, its members, and a search for players to invite.
#pragma once

#include "social/guild/edit_guild_info_window.hpp"
#include "social/guild/guild_member_item.hpp"
#include "social/guild/guild_window.hpp"
#include "ui/windows/row_list.hpp"

// The window fills itself from answers and not from clicks: Init and the tabs only choose a group
// and ask, and the Result methods draw what comes back.
class GuildInfoWindow : public GuildWindow {
 public:
  using Users = std::vector<MsgStruct::GuildUserDetailInfo2>;
  VYR_COMPONENT(GuildInfoWindow, GuildWindow, MessageTabInfo, MessageTabMember, MessageTabInvite, MessageSearchUser,
                MessageWithdraw, MessageEdit);
  // GuildListWindow opens this window through it once a guild has been founded.
  static inline Ref<GuildInfoWindow> instance;

  void SetInstance() { instance = this; }
  void Init();

  void MessageTabInfo();
  void ResultGuildInfo(const MsgStruct::GuildInfo& guild);
  // Goes by the player's own permission and not by `guildInfo`, so it can run whenever the rank
  // changes.
  void ShowEditButton();
  // The form works on its own copy; the texts here change only when the details are received
  // again.
  void MessageEdit() { editGuildInfoWindow->Ini(guildInfo); }
  void MessageWithdraw();
  // Static, because it needs nothing of the window: the player is read from the server's data when
  // the answer comes.
  static void WithrawCB(QueryType queryType);

  void MessageTabMember();
  void ResultGuildMemberList2(const Users& members);
  // Selecting the selected row again leaves none selected.
  void SelectMemberBox(GuildMemberItem& item);
  // Drops the rows and the selection together, so that neither is left without the other.
  void DetroyMemberItemList();

  void MessageTabInvite();
  void MessageSearchUser();
  void ResultGuildSearchUser(const Users& found);

  Child<EditGuildInfoWindow> editGuildInfoWindow{this, "EditGuildInfoWindow"};
  // The members or the players found, whichever came last.
  RowList<GuildMemberItem> guildMemberItemList{this, "Tabs/ItemListBg/MemberGroup/ItemListTr/GuildMemberItem"};
  // Empty when no row is selected.
  Ref<GuildMemberItem> lastSelectedMemberBox;
  // The details last drawn, from which the next edit starts.
  MsgStruct::GuildInfo guildInfo;

 private:
  void OnAttach() override;
  void OnHide() override;

  Child<> tabInfo{this, "Tabs/TabInfo"};
  Child<> tabMember{this, "Tabs/TabMember"};
  Child<> tabInvite{this, "Tabs/TabInvite"};
  Child<> infoGroup{this, "Tabs/ItemListBg/InfoGroup"};
  Child<> memberGroup{this, "Tabs/ItemListBg/MemberGroup"};
  Child<> searchGroup{this, "Tabs/ItemListBg/SearchGroup"};
  Child<Image> guildEmblem{this, "Tabs/ItemListBg/InfoGroup/GuildEmblem"};
  Child<Label> guildNameText{this, "Tabs/ItemListBg/InfoGroup/GuildNameText"};
  Child<Label> infoValueText{this, "Tabs/ItemListBg/InfoGroup/InfoValueText"};
  Child<Label> introText{this, "Tabs/ItemListBg/InfoGroup/IntroText"};
  Child<Label> guildIDText{this, "Tabs/ItemListBg/InfoGroup/GuildIDText"};
  Child<> btnEdit{this, "Tabs/ItemListBg/InfoGroup/BtnEdit"};
  Child<Label> resultText{this, "Tabs/ItemListBg/SearchGroup/ResultText"};
  Child<TextInput> searchInputField{this, "Tabs/ItemListBg/SearchGroup/SearchInputField"};
  // Where the rows of found players go.
  Child<> searchUserTr{this, "Tabs/ItemListBg/SearchGroup/ItemListTr"};
};
