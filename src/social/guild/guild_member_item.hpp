// A member of the player's guild, with what the player's rank may do about them; or a player who can be invited.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/dialogs/query_type.hpp"
#include "wire/records/guild.hpp"

// Serves two lists through one layout: Init fills a row of the own guild, InitInviteUser a row of
// the invite list. One of them must run before a handler does, as the handlers act on
// guildUserDetailInfo.
class GuildMemberItem : public Component {
 public:
  using Change = Definition::ChangePermissionType;
  using Rank = Definition::GuildMemberPermission;
  // Decides whether a tap selects the row: MessageSelect ignores rows in InviteMember.
  enum class Mode { MyGuildMemeberList, InviteMember };
  VYR_COMPONENT(GuildMemberItem, Component, MessageSelect, MessageToMaster, MessageToSubMaster, MessageToNormal,
                MessageKickOff, MessageAllow, MessageRefuse, MessageInvite, MessageSendMail);

  void Init(const MsgStruct::GuildUserDetailInfo2& member);
  void InitInviteUser(const MsgStruct::GuildUserDetailInfo2& user);
  void DestoryItem() { node().Destroy(); }

  // Opens the row's rank buttons and closes those of the row that was open, which may be this one.
  void MessageSelect();
  void ShowButton();
  void HideButton();

  void MessageToMaster();
  // Asks first; the member function passed along receives the answer. Promotion to master has its
  // own body because it checks the member's absence before asking.
  void MessageToSubMaster() { AskAboutRank(Rank::SubGuildMaster, &GuildMemberItem::ChangePermissionToSubMaster); }
  void MessageToNormal() { AskAboutRank(Rank::Normal, &GuildMemberItem::ChangePermissionToNormal); }
  void MessageKickOff();
  // Admitting and refusing skip the dialog. The target is the rank the applicant ends up with:
  // Normal when let in, UnJoin when turned away.
  void MessageAllow() { Request(Change::AllowJoin, Rank::Normal); }
  void MessageRefuse() { Request(Change::RefuseJoin, Rank::UnJoin); }
  void MessageInvite();
  void MessageSendMail();

  // These three are the answers to AskAboutRank. Each pairs a change with the rank it leads to,
  // and the two must agree, since both go into the request.
  void ChangePermissionToMaster(QueryType answer) { RequestOnYes(answer, Change::ChangeMaster, Rank::GuildMaster); }
  void ChangePermissionToSubMaster(QueryType answer) {
    RequestOnYes(answer, Change::ChangeSubGuildMaster, Rank::SubGuildMaster);
  }
  void ChangePermissionToNormal(QueryType answer) { RequestOnYes(answer, Change::ChangeNormal, Rank::Normal); }
  // Sends the same request as Request, but for a record handed in, so it needs no row and asks
  // nothing despite its name.
  static void ChangePermissionConfirm(const MsgStruct::GuildUserDetailInfo& member, Change change, Rank target);

  // Stays at this value until ShowUser sets it.
  Mode mode = Mode::MyGuildMemeberList;
  MsgStruct::GuildUserDetailInfo2 guildUserDetailInfo;

 private:
  using Answered = void (GuildMemberItem::*)(QueryType);

  void ShowUser(const MsgStruct::GuildUserDetailInfo2& user, Mode form);
  void Ask(const std::string& question, Answered answered);
  void AskAboutRank(Rank target, Answered answered);
  // Shares the UnJoin target with MessageRefuse; the change type is what tells a kick from a
  // refusal.
  void KickOff(QueryType answer) { RequestOnYes(answer, Change::KickOff, Rank::UnJoin); }
  // Any answer other than Yes sends nothing and leaves the row as it is.
  void RequestOnYes(QueryType answer, Change change, Rank target) const;
  void Request(Change change, Rank target) const;

  Child<Image> faceIcon{this, "Face/Mask/Icon"};
  Child<Label> levelText{this, "LevelText"};
  Child<Label> nameText{this, "NameText"};
  // The icon beside the login time, hidden when that label carries the notice that the user cannot
  // be invited.
  Child<> _LastLoginTime{this, "LastLoginIcon"};
  Child<Label> LastLoginTime{this, "LastLoginTime"};
  Child<Image> gradeImage{this, "GradeImage"};
  Child<> btnToMaster{this, "BtnToMaster"};
  Child<> btnToSubMaster{this, "BtnToSubMaster"};
  Child<> btnToNormal{this, "BtnToNormal"};
  Child<> btnKickOff{this, "BtnKickOff"};
  Child<> btnAllow{this, "BtnAllow"};
  Child<> btnRefuse{this, "BtnRefuse"};
  Child<> btnInvite{this, "BtnInvite"};
  Child<> btnSendMail{this, "BtnSendMail"};
};
