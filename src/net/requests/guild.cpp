/*
 * Sends the guild requests and keeps the membership, the guild's record and the guild chat
 * connection in step. Membership changes through the answers to founding, joining and permission
 * requests, and through `ApplyGuildPermission`, which compares a given membership with the stored
 * one. On the way in, the membership is stored before the chat room is entered, since the room
 * number is made from it. On the way out, `ForgetGuild` clears the state, closes the chat
 * connection and tells the views. Lists and search results pass straight on to their signals.
 */
#include "net/requests/guild.hpp"

#include "base/strings.hpp"
#include "net/connections.hpp"
#include "net/request.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/guild.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::ChangePermissionType;
using Definition::GuildMemberPermission;

// `isSuccess` in the founding answer carries this code and is no truth value: 0 means the guild
// was founded.
constexpr int32_t kFounded = 0;
// The join answer has its own codes. Whatever is not 1, 2 or 3, and so 0 too, counts as a failure
// there.
constexpr int32_t kJoined = 1;
constexpr int32_t kApplied = 2;
constexpr int32_t kGuildIsFull = 3;
constexpr int32_t kEdited = 0;
constexpr int32_t kEditedNameIsTaken = -2;

// The server matches either the id or the name, so a search sends the text as both.
int64_t AsID(const std::string& nameOrID) { return ParseNumber<int64_t>(nameOrID).value_or(0); }

void ResultGuildCreate(const RESULT_GUILD_CREATE& answer) {
  // Taken whether or not the guild was founded, as is the signal below, which hands the code to
  // its listeners.
  GlobalMethod::SetGold(answer.remainGold);
  if (answer.isSuccess == kFounded) {
    instance->guildUserInfo.guildUID = answer.guildUID;
    instance->guildUserInfo.guildMemberPermission = GuildMemberPermission::GuildMaster;
    // Comes after the UID is stored: founding guild 25 leads to room 1025, but asked earlier it
    // would use the old UID.
    RequestGuildChattingRoomEnter();
  }
  guildCreated.Raise(answer.isSuccess);
}

void ResultGuildInfo(const RESULT_GUILD_INFO& answer) {
  instance->guildInfo = answer.guildInfo;
  guildInfoReceived.Raise(answer.guildInfo);
}

void ResultGuildRecommend(const RESULT_GUILD_RECOMMEND& answer) { guildsRecommended.Raise(answer.recommendGuildList); }

void ResultGuildSearch(const RESULT_GUILD_SEARCH& answer) { guildsFound.Raise(answer.guildInfoList); }

void ResultGuildMemberList2(const RESULT_GUILD_MEMBER_LIST2& answer) {
  guildMembersReceived.Raise(answer.guildUserDetailInfoList);
}

void ResultGuildSearchUser(const RESULT_GUILD_SEARCH_USER2& answer) {
  guildUsersFound.Raise(answer.guildUserDetailInfoList);
}

// Serves an application as well as a join, so `guildJoined` does not prove that the player is a
// member yet.
void GuildJoinSuccessCB() {
  guildSearchOver.Raise();
  guildJoined.Raise();
}

void ResultGuildJoin(const RESULT_GUILD_JOIN& answer) {
  if (answer.result == kJoined || answer.result == kApplied) {
    const char* term = answer.result == kJoined ? "ConfirmBox/GuildCompleteJoin" : "ConfirmBox/GuildComplteApply";
    ConfirmBox::Notify(Localization(term, answer.guildNickName), GuildJoinSuccessCB);
    // An application is stored too. Its guild UID without a member's rank is what lets
    // `ApplyGuildPermission` recognise a declined application later.
    instance->guildUserInfo = answer.guildUserInfo;
  } else if (answer.result == kGuildIsFull) {
    ConfirmBox::Notify(Localization("ConfirmBox/GuildNotJoin") + "\n" +
                       Localization("ConfirmBox/GuildNotJoinMaxMember"));
  } else {
    ConfirmBox::Notify("Fail to join!");
  }
  // Asks the membership and not the result, because an applicant has a guild UID as well but does
  // not belong in the chat room.
  if (IsGuildMember()) RequestGuildChattingRoomEnter();
}

// However the player came to be out, every view forgets his guild at once.
void ForgetGuild() {
  instance->guildUserInfo = {};
  instance->guildInfo = {};
  GuildChattingSocket& guildChat = GuildChattingSocket::instance();
  // Cleared before the close, so that the connection no longer counts as one to keep up when it
  // goes down.
  guildChat.staysOpen = false;
  guildChat.CloseSocket();
  // Last, so that the views find the guild already gone from the player state.
  guildLeft.Raise();
}

void LeaveGuild() {
  // The membership goes at once, the rest when the notice calls back. With the UID already 0, an
  // `ApplyGuildPermission` without a guild in the meantime sees no loss and shows no second
  // notice. `ForgetGuild` clears the membership again because it also serves that path.
  instance->guildUserInfo = {};
  ConfirmBox::NotifyAndThen(Localization("ConfirmBox/GuildCPUnJoin"), [](QueryType) { ForgetGuild(); });
}

const char* RankChangeTerm(ChangePermissionType type) {
  switch (type) {
    case ChangePermissionType::AllowJoin: return "ConfirmBox/GuildCPAllowJoin";
    case ChangePermissionType::RefuseJoin: return "ConfirmBox/GuildCPRefuseJoin";
    case ChangePermissionType::ChangeSubGuildMaster: return "ConfirmBox/GuildCPSubMaster";
    case ChangePermissionType::ChangeNormal: return "ConfirmBox/GuildCPNormal";
    case ChangePermissionType::ChangeMaster: return "ConfirmBox/GuildCPMaster";
    case ChangePermissionType::KickOff: return "ConfirmBox/GuildCPKickOff";
    // Null means no notice, and then `guildMembersChanged` is not raised either, as only the
    // notice's callback raises it.
    default: return nullptr;
  }
}

void ResultGuildPermissionCB(QueryType) { guildMembersChanged.Raise(); }

void ResultGuildPermission(const RESULT_GUILD_PERMISSION& answer) {
  // Leaving is settled first, since it concerns the player's own membership and has no term in
  // `RankChangeTerm`.
  if (answer.changePermissionType == ChangePermissionType::UnJoin) return LeaveGuild();
  if (answer.changePermissionType == ChangePermissionType::ChangeMaster) {
    // Whoever hands over the guild becomes an ordinary member himself, so his own rank is changed
    // here along with the notice about the other player.
    instance->guildUserInfo.guildMemberPermission = GuildMemberPermission::Normal;
  }
  if (const char* term = RankChangeTerm(answer.changePermissionType)) {
    ConfirmBox::NotifyAndThen(Localization(term, answer.targetUserNickname), ResultGuildPermissionCB);
  }
}

void ResultGuildInvite(const RESULT_GUILD_INVITE&) { ConfirmBox::Notify(Localization("ConfirmBox/GuildInvitedUser")); }

void ResultGuildEditInfo(const RESULT_GUILD_EDIT_INFO& answer) {
  if (answer.result == kEdited) {
    // `guildEdited` waits for the notice's callback, while a refusal below raises its signal right
    // away.
    return ConfirmBox::NotifyAndThen(Localization("ConfirmBox/GuildEditInfoSuccess"),
                                     [](QueryType) { guildEdited.Raise(); });
  }
  // Only the taken name has a text of its own. Other codes are appended to the general one as a
  // number, so a result of -5 ends in "-5".
  ConfirmBox::Notify(answer.result == kEditedNameIsTaken
                         ? Localization("ConfirmBox/존재하는닉네임_다른닉네임으로변경해주세요")
                         : Localization("ConfirmBox/GuildEditInfoFaile ") + std::to_string(answer.result));
  guildEditRefused.Raise();
}

}  // namespace

void ApplyGuildPermission(const GuildUserInfo& membership) {
  // A copy, taken with `wasMember` before anything is written, because `ForgetGuild` and the
  // assignment below both overwrite what they are read from.
  const GuildUserInfo before = instance->guildUserInfo;
  const bool wasMember = IsGuildMember();
  // Only the step from some guild to none counts as a loss. A member is told that the guild is
  // lost, an applicant that he was declined; a player who had no guild before gets no notice.
  if (before.guildUID != 0 && membership.guildUID == 0) {
    ForgetGuild();
    return ConfirmBox::Notify(Localization(wasMember ? "ConfirmBox/GuildLost" : "ConfirmBox/GuildApplicationDeclined"));
  }
  instance->guildUserInfo = membership;
  // The guild's chat room follows the membership.
  if (IsGuildMember() && !wasMember) RequestGuildChattingRoomEnter();
  // An accepted applicant passes both checks: he enters the chat room, and his new rank is
  // announced.
  if (membership.guildMemberPermission != before.guildMemberPermission) guildRankChanged.Raise();
}

void RequestGuildCreate(const std::string& guildName, const std::string& guildIntroduce, int16_t flagID) {
  // Founding costs gold, so a repeated tap must not ask again.
  AskOnce(REQUEST_GUILD_CREATE{.guildName = guildName, .guildIntroduce = guildIntroduce, .flagID = flagID},
          ResultGuildCreate);
}

void RequestGuildInfo() { Ask(REQUEST_GUILD_INFO{}, ResultGuildInfo); }

void RequestGuildRecommend() { Ask(REQUEST_GUILD_RECOMMEND{}, ResultGuildRecommend); }

void SearchGuild(const std::string& nameOrID) {
  // The text "123" searches for UID 123 and for the name "123"; a text that is no number goes out
  // with UID 0.
  Ask(REQUEST_GUILD_SEARCH{.uid = AsID(nameOrID), .nickName = nameOrID}, ResultGuildSearch);
}

void RequestGuildMemberList() { Ask(REQUEST_GUILD_MEMBER_LIST2{}, ResultGuildMemberList2); }

void SearchGuildUser(const std::string& nameOrID) {
  Ask(REQUEST_GUILD_SEARCH_USER2{.userUID = AsID(nameOrID), .userNickName = nameOrID}, ResultGuildSearchUser);
}

// A player may apply to several guilds at once, to each once: a second tap before the answer asks nothing.
void RequestGuildJoin(const GuildInfo& guildInfo, bool isInvited) {
  // Kept between calls and matched by count: with {7, 9} asked and one answer still awaited, 7
  // leaves the list and may be asked again, while 9 may not. This holds only if each request for
  // this answer adds one entry, in the order of asking.
  static std::vector<int64_t> joining;  // the guilds asked, oldest first
  if (IsAwaitedFor(joining, RESULT_GUILD_JOIN::protocol, guildInfo.uid)) return;
  joining.push_back(guildInfo.uid);
  Ask(REQUEST_GUILD_JOIN{.guildInfo = guildInfo, .isInvited = isInvited}, ResultGuildJoin);
}

// Several members may be changed at once, each once: a second tap on a member's button before the answer asks nothing.
void RequestGuildPermission(int64_t targetUserUID, const std::string& targetUserNickname,
                            ChangePermissionType changePermissionType, GuildMemberPermission targetPermission) {
  static std::vector<int64_t> changing;  // the members whose change is asked for, oldest first
  // The key is the member alone, so a different change to the same member waits as well.
  if (IsAwaitedFor(changing, RESULT_GUILD_PERMISSION::protocol, targetUserUID)) return;
  changing.push_back(targetUserUID);
  // The guild's UID comes from the membership but its name from `guildInfo`, which the answer to
  // `RequestGuildInfo` fills.
  Ask(REQUEST_GUILD_PERMISSION{.changePermissionType = changePermissionType,
                               .targetGuildUID = instance->guildUserInfo.guildUID,
                               .targetUserUID = targetUserUID,
                               .targetUserNickname = targetUserNickname,
                               .guildName = instance->guildInfo.nickname,
                               .targetPermission = targetPermission},
      ResultGuildPermission);
}

void RequestGuildInvite(int64_t targetUserUID) {
  Ask(REQUEST_GUILD_INVITE{.targetUserUID = targetUserUID, .guildName = instance->guildInfo.nickname},
      ResultGuildInvite);
}

void RequestGuildEditInfo(int16_t flagID, const std::string& guildName, const std::string& introduce,
                          Definition::GuildJoinType joinType, int32_t joinValue) {
  // All five values go out each time, so a caller that edits one has to supply the other four too.
  Ask(REQUEST_GUILD_EDIT_INFO{.flagID = flagID,
                              .nameText = guildName,
                              .introduceText = introduce,
                              .guildJoinType = joinType,
                              .joinValue = joinValue},
      ResultGuildEditInfo);
}

}  // namespace ServerMessage
