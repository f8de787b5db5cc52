// Founding, finding, joining and running a guild.
#pragma once

#include "wire/definition/social.hpp"
#include "wire/message.hpp"
#include "wire/records/guild.hpp"

namespace MsgStruct {

// The texts come first and flagID last. REQUEST_GUILD_EDIT_INFO has similar values but starts with
// flagID, so the two cannot be filled by position from one another.
struct REQUEST_GUILD_CREATE : Request<REQUEST_GUILD_CREATE, Protocol::REQUEST_GUILD_CREATE> {
  WireText guildName;
  WireText guildIntroduce;
  int16_t flagID = 0;
  WIRE_FIELDS(guildName, guildIntroduce, flagID)
};

struct RESULT_GUILD_CREATE : Result<RESULT_GUILD_CREATE, Protocol::RESULT_GUILD_CREATE> {
  // An int32_t despite its name, as a bool is used for such a flag elsewhere. It starts as 0, so
  // an answer that was never filled in does not look like a success.
  int32_t isSuccess = 0;
  int32_t remainGold = 0;
  int64_t guildUID = 0;
  WIRE_FIELDS(isSuccess, remainGold, guildUID)
};

struct REQUEST_GUILD_INFO : Request<REQUEST_GUILD_INFO, Protocol::REQUEST_GUILD_INFO> {};

struct RESULT_GUILD_INFO : Result<RESULT_GUILD_INFO, Protocol::RESULT_GUILD_INFO> {
  GuildInfo guildInfo;
  WIRE_FIELDS(guildInfo)
};

// Sends the whole GuildInfo, not just a key, so the caller needs the guild's record first, for
// example from a search or the recommended list. isInvited starts as false and has to be set when
// the player follows an invitation.
struct REQUEST_GUILD_JOIN : Request<REQUEST_GUILD_JOIN, Protocol::REQUEST_GUILD_JOIN> {
  GuildInfo guildInfo;
  bool isInvited = false;
  WIRE_FIELDS(guildInfo, isInvited)
};

// The starting value 0 of result is among the refusing ones, so an answer that was never filled in
// does not count as joined. Only 1 means membership; a receiver that tests for non-zero would also
// take 2 and 3 for it.
struct RESULT_GUILD_JOIN : Result<RESULT_GUILD_JOIN, Protocol::RESULT_GUILD_JOIN> {
  int32_t result = 0;  // 1 joined, 2 awaits approval, 3 the guild is full; others refuse
  WireText guildNickName;
  GuildUserInfo guildUserInfo;
  WIRE_FIELDS(result, guildNickName, guildUserInfo)
};

// One message serves several kinds of change, chosen by changePermissionType. The user is named
// both by UID and by nickname, and the guild by UID and by name.
struct REQUEST_GUILD_PERMISSION : Request<REQUEST_GUILD_PERMISSION, Protocol::REQUEST_GUILD_PERMISSION> {
  Definition::ChangePermissionType changePermissionType{};
  int64_t targetGuildUID = 0;
  int64_t targetUserUID = 0;
  WireText targetUserNickname;
  WireText guildName;
  Definition::GuildMemberPermission targetPermission{};

  WIRE_FIELDS(changePermissionType, targetGuildUID, targetUserUID, targetUserNickname, guildName, targetPermission)
};

// Leaves out both UIDs and moves targetPermission ahead of the texts. A caller that needs the UID
// of the user has to keep it from its own request.
struct RESULT_GUILD_PERMISSION : Result<RESULT_GUILD_PERMISSION, Protocol::RESULT_GUILD_PERMISSION> {
  int32_t result = 0;
  Definition::ChangePermissionType changePermissionType{};
  Definition::GuildMemberPermission targetPermission{};
  WireText targetUserNickname;
  WireText guildName;

  WIRE_FIELDS(result, changePermissionType, targetPermission, targetUserNickname, guildName)
};

// Built on Result although its name starts with SEND_, while the SEND_ messages of the chat are
// built on Push. Go by the base, not the name, when handling it.
struct SEND_GUILD_PERMISSION : Result<SEND_GUILD_PERMISSION, Protocol::SEND_GUILD_PERMISSION> {
  GuildUserInfo guildUserInfo;
  WIRE_FIELDS(guildUserInfo)
};

// Has one field for a key and one for a name. The starting values are 0 for uid and the default
// state of WireText for nickName.
struct REQUEST_GUILD_SEARCH : Request<REQUEST_GUILD_SEARCH, Protocol::REQUEST_GUILD_SEARCH> {
  int64_t uid = 0;
  WireText nickName;
  WIRE_FIELDS(uid, nickName)
};

struct RESULT_GUILD_SEARCH : Result<RESULT_GUILD_SEARCH, Protocol::RESULT_GUILD_SEARCH> {
  WireList<GuildInfo> guildInfoList;
  WIRE_FIELDS(guildInfoList)
};

struct REQUEST_GUILD_SEARCH_USER : Request<REQUEST_GUILD_SEARCH_USER, Protocol::REQUEST_GUILD_SEARCH_USER> {
  int64_t userUID = 0;
  WireText userNickName;
  WIRE_FIELDS(userUID, userNickName)
};

struct RESULT_GUILD_SEARCH_USER : Result<RESULT_GUILD_SEARCH_USER, Protocol::RESULT_GUILD_SEARCH_USER> {
  WireList<GuildUserDetailInfo> guildUserDetailInfoList;
  WIRE_FIELDS(guildUserDetailInfoList)
};

struct REQUEST_GUILD_MEMBER_LIST : Request<REQUEST_GUILD_MEMBER_LIST, Protocol::REQUEST_GUILD_MEMBER_LIST> {};

struct RESULT_GUILD_MEMBER_LIST : Result<RESULT_GUILD_MEMBER_LIST, Protocol::RESULT_GUILD_MEMBER_LIST> {
  WireList<GuildUserDetailInfo> guildUserDetailInfoList;
  WIRE_FIELDS(guildUserDetailInfoList)
};

struct REQUEST_GUILD_EDIT_INFO : Request<REQUEST_GUILD_EDIT_INFO, Protocol::REQUEST_GUILD_EDIT_INFO> {
  int16_t flagID = 0;
  WireText nameText;
  WireText introduceText;
  Definition::GuildJoinType guildJoinType{};
  int32_t joinValue = 0;

  WIRE_FIELDS(flagID, nameText, introduceText, guildJoinType, joinValue)
};

// Returns a number only, not the edited values, so a caller that wants to show them must keep what
// it sent or ask for the guild again.
struct RESULT_GUILD_EDIT_INFO : Result<RESULT_GUILD_EDIT_INFO, Protocol::RESULT_GUILD_EDIT_INFO> {
  int32_t result = 0;
  WIRE_FIELDS(result)
};

struct REQUEST_GUILD_INVITE : Request<REQUEST_GUILD_INVITE, Protocol::REQUEST_GUILD_INVITE> {
  int64_t targetUserUID = 0;
  WireText guildName;
  WIRE_FIELDS(targetUserUID, guildName)
};

// Has no fields, so it cannot say which invitation it belongs to or give a result code.
struct RESULT_GUILD_INVITE : Result<RESULT_GUILD_INVITE, Protocol::RESULT_GUILD_INVITE> {};

struct REQUEST_GUILD_RECOMMEND : Request<REQUEST_GUILD_RECOMMEND, Protocol::REQUEST_GUILD_RECOMMEND> {};

struct RESULT_GUILD_RECOMMEND : Result<RESULT_GUILD_RECOMMEND, Protocol::RESULT_GUILD_RECOMMEND> {
  WireList<GuildInfo> recommendGuildList;
  WIRE_FIELDS(recommendGuildList)
};

// Same fields as REQUEST_GUILD_SEARCH_USER, but a Protocol value of its own and an answer with
// GuildUserDetailInfo2 records. Each request must be paired with the answer of the same ending, as
// the record types differ.
struct REQUEST_GUILD_SEARCH_USER2 : Request<REQUEST_GUILD_SEARCH_USER2, Protocol::REQUEST_GUILD_SEARCH_USER2> {
  int64_t userUID = 0;
  WireText userNickName;
  WIRE_FIELDS(userUID, userNickName)
};

struct RESULT_GUILD_SEARCH_USER2 : Result<RESULT_GUILD_SEARCH_USER2, Protocol::RESULT_GUILD_SEARCH_USER2> {
  WireList<GuildUserDetailInfo2> guildUserDetailInfoList;
  WIRE_FIELDS(guildUserDetailInfoList)
};

// Pairs with RESULT_GUILD_MEMBER_LIST2 in the same way.
struct REQUEST_GUILD_MEMBER_LIST2 : Request<REQUEST_GUILD_MEMBER_LIST2, Protocol::REQUEST_GUILD_MEMBER_LIST2> {};

struct RESULT_GUILD_MEMBER_LIST2 : Result<RESULT_GUILD_MEMBER_LIST2, Protocol::RESULT_GUILD_MEMBER_LIST2> {
  WireList<GuildUserDetailInfo2> guildUserDetailInfoList;
  WIRE_FIELDS(guildUserDetailInfoList)
};

}  // namespace MsgStruct
