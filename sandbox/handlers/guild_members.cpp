// Joining and leaving a guild, its list of members, its invitations and its ranks.
#include <fmt/format.h>

#include "base/numbers.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/names.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/guild.hpp"

namespace Sandbox {
namespace {

using Change = ChangePermissionType;
using Rank = GuildMemberPermission;

enum JoinResult { Refused = 0, Joined = 1, Applied = 2, GuildIsFull = 3 };

// An invitation stays open until its guest joins somewhere, so a guild that invited every player would outgrow its
// record, and every request that touches the guild would fail with it. Past this many, the oldest lapses.
constexpr size_t openInvitations = 100;

bool IsMember(const Player& player) { return player.guildUserInfo.guildMemberPermission >= Rank::Normal; }

// A guild mail's event is numbered as the change that it reports.
void SendGuildMail(Player& receiver, Change change, const std::string& contents) {
  receiver.ReceiveMail({.mailType = MailType::Guild,
                        .evenID = static_cast<int>(change),
                        .titleText = wireEmpty,
                        .contentsText = contents});
}

// An invitation reads "name&uid", and no guild's name holds a '&'.
bool IsInvitationFrom(const MailInfo& mail, const Guild& guild) {
  const std::string text = mail.contentsText;
  return mail.mailType == MailType::Guild && mail.evenID == static_cast<int>(Change::Invite) &&
         text.substr(text.rfind('&') + 1) == std::to_string(guild.info.uid);
}

// For a change that someone else has made.
void Impose(Guild& guild, Player& target, Change change, Rank rank) {
  SetRank(guild, target, rank);
  target.realm.Push(target.UID(), SEND_GUILD_PERMISSION{.guildUserInfo = target.guildUserInfo});
  SendGuildMail(target, change, guild.info.nickname);
}

// `UnJoin` when the guild will not have the player. Bots accept every application on the spot.
Rank RankOnJoining(Guild& guild, Player& player, bool isInvited) {
  if (isInvited) return std::erase(guild.invitedUIDs, player.UID()) > 0 ? Rank::Normal : Rank::UnJoin;
  switch (guild.info.joinType) {
    case GuildJoinType::Auto: return Rank::Normal;
    case GuildJoinType::TeamLevel:
      return player.clientInfo.accountLevel >= guild.info.joinValue ? Rank::Normal : Rank::UnJoin;
    case GuildJoinType::Admission: return IsLedByBots(player.realm, guild) ? Rank::Normal : Rank::WatingForJoin;
    default: return Rank::UnJoin;
  }
}

RESULT_GUILD_JOIN Join(Player& player, const REQUEST_GUILD_JOIN& request) {
  Require(!IsMember(player), ErrorCode::ALREADY_JOINED_GUILD);
  Guild* guild = FindGuild(player.realm, request.guildInfo.uid);
  Require(guild != nullptr, ErrorCode::INVALID_GUILD_INFO);
  if (IsFull(player.realm, *guild)) return {.result = GuildIsFull};
  const Rank rank = RankOnJoining(*guild, player, request.isInvited);
  if (rank == Rank::UnJoin) return {.result = Refused};

  if (Guild* appliedTo = FindGuild(player.realm, player.guildUserInfo.guildUID)) {
    SetRank(*appliedTo, player, Rank::UnJoin);
  }
  SetRank(*guild, player, rank);
  return {.result = rank == Rank::Normal ? Joined : Applied,
          .guildNickName = guild->info.nickname,
          .guildUserInfo = player.guildUserInfo};
}

RESULT_GUILD_INVITE Invite(Player& player, const REQUEST_GUILD_INVITE& request) {
  Guild& guild = GuildOf(player);
  Player* guest = player.realm.FindPlayer(request.targetUserUID);
  Require(guest != nullptr, ErrorCode::ACCOUNT_NOT_VALID);
  Require(!IsMember(*guest), ErrorCode::ALREADY_JOINED_GUILD);
  if (guest->isBot) {
    if (!IsFull(player.realm, guild)) SetRank(guild, *guest, Rank::Normal);
    return {};
  }

  // One invitation from a guild is enough, whatever the guild has been called since. A full mailbox takes no new one,
  // and the inviter is refused as a letter's writer is.
  const auto isFromGuild = [&](const auto& entry) { return IsInvitationFrom(entry.second, guild); };
  const bool isInvitedAlready = std::ranges::any_of(guest->mails, isFromGuild);
  Require(isInvitedAlready || guest->mails.size() < mailboxSize, mailboxFull);

  if (std::ranges::count(guild.invitedUIDs, guest->UID()) == 0) {
    guild.invitedUIDs.push_back(guest->UID());
    if (guild.invitedUIDs.size() > openInvitations) {
      guild.invitedUIDs.erase(guild.invitedUIDs.begin(), guild.invitedUIDs.end() - openInvitations);
    }
  }
  if (!isInvitedAlready) {
    SendGuildMail(*guest, Change::Invite, fmt::format("{}&{}", std::string(guild.info.nickname), guild.info.uid));
  }
  return {};
}

// Bots answer applications on the spot, so a guild that passes to one answers those that were waiting: in while there
// is room, turned away after.
void SettleApplications(Realm& realm, Guild& guild) {
  if (!IsLedByBots(realm, guild)) return;
  for (int64_t uid : std::vector<int64_t>(guild.rosterUIDs)) {
    Player& applicant = *realm.FindPlayer(uid);
    if (applicant.guildUserInfo.guildMemberPermission != Rank::WatingForJoin) continue;
    if (IsFull(realm, guild)) {
      Impose(guild, applicant, Change::RefuseJoin, Rank::UnJoin);
    } else {
      Impose(guild, applicant, Change::AllowJoin, Rank::Normal);
    }
  }
}

// A master who leaves is followed by the first member of the highest rank. The last member takes the guild along.
void Leave(Player& player) {
  Realm& realm = player.realm;
  Guild& guild = GuildOf(player, Rank::WatingForJoin);
  const bool wasMaster = player.guildUserInfo.guildMemberPermission == Rank::GuildMaster;
  SetRank(guild, player, Rank::UnJoin);
  if (!wasMaster) return;

  if (guild.info.memberCount > 0) {
    Impose(guild, MasterOf(realm, guild), Change::ChangeMaster, Rank::GuildMaster);
    return SettleApplications(realm, guild);
  }
  for (int64_t uid : std::vector<int64_t>(guild.rosterUIDs)) {
    Impose(guild, *realm.FindPlayer(uid), Change::RefuseJoin, Rank::UnJoin);
  }
  // Its number may serve a new guild, which is to start from nothing.
  StrikeFromWar(realm, guild.info.uid);
  StrikeFromDungeons(realm, guild.info.uid);
  StrikeFromChat(realm, guild.info.uid);
  realm.Erase<Guild>(guild.info.uid);
}

// The rank that the change leads to, when one of rank `own` may make it to one of rank `theirs`.
std::optional<Rank> RankAfter(Change change, Rank own, Rank theirs) {
  const auto when = [](bool isAllowed, Rank rank) { return isAllowed ? std::optional(rank) : std::nullopt; };
  const bool isMaster = own == Rank::GuildMaster;
  const bool isJunior = theirs >= Rank::Normal && theirs < own;
  switch (change) {
    case Change::AllowJoin: return when(isMaster && theirs == Rank::WatingForJoin, Rank::Normal);
    case Change::RefuseJoin: return when(isMaster && theirs == Rank::WatingForJoin, Rank::UnJoin);
    case Change::ChangeSubGuildMaster: return when(isMaster && isJunior, Rank::SubGuildMaster);
    case Change::ChangeNormal: return when(isMaster && isJunior, Rank::Normal);
    case Change::ChangeMaster: return when(isMaster && isJunior, Rank::GuildMaster);
    case Change::KickOff: return when(isJunior, Rank::UnJoin);
    default: return std::nullopt;
  }
}

RESULT_GUILD_PERMISSION ChangeRank(Player& player, const REQUEST_GUILD_PERMISSION& request) {
  const Change change = request.changePermissionType;
  if (change == Change::UnJoin) {
    Leave(player);
    return {.changePermissionType = change, .targetUserNickname = player.clientInfo.nickName};
  }

  Guild& guild = GuildOf(player);
  Player* target = player.realm.FindPlayer(request.targetUserUID);
  Require(target && target->guildUserInfo.guildUID == guild.info.uid, ErrorCode::ACCOUNT_NOT_VALID);
  const auto rank =
      RankAfter(change, player.guildUserInfo.guildMemberPermission, target->guildUserInfo.guildMemberPermission);
  Require(rank && !(change == Change::AllowJoin && IsFull(player.realm, guild)), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  if (rank == Rank::GuildMaster) SetRank(guild, player, Rank::Normal);
  Impose(guild, *target, change, *rank);
  if (rank == Rank::GuildMaster) SettleApplications(player.realm, guild);
  return {.changePermissionType = change,
          .targetPermission = *rank,
          .targetUserNickname = target->clientInfo.nickName,
          .guildName = guild.info.nickname};
}

// Bots have always played within the hour.
int MinutesAway(const Player& player) {
  if (player.isBot) return static_cast<int>(player.UID() * 7 % 60);
  const ClientInfo& info = player.clientInfo;
  const DateTime lastSeen = std::max(info.recentLoginTime.GetDateTime(), info.lastGamePlayTime.GetDateTime());
  return std::max(0, Truncate((player.realm.now - lastSeen).TotalMinutes()));
}

GuildUserDetailInfo2 DetailsOf(const Player& player) {
  return {.userUID = player.UID(),
          .nickName = player.clientInfo.nickName,
          .emblem = player.clientInfo.emblem,
          .userLevel = player.clientInfo.accountLevel,
          .point = player.guildUserInfo.point,
          .permission = player.guildUserInfo.guildMemberPermission,
          .lastGamePlayTimeSpan = MinutesAway(player)};
}

RESULT_GUILD_MEMBER_LIST2 ListMembers(Player& player, const REQUEST_GUILD_MEMBER_LIST2&) {
  RESULT_GUILD_MEMBER_LIST2 answer;
  for (int64_t uid : GuildOf(player, Rank::WatingForJoin).rosterUIDs) {
    answer.guildUserDetailInfoList.push_back(DetailsOf(*player.realm.FindPlayer(uid)));
  }
  return answer;
}

RESULT_GUILD_SEARCH_USER2 FindUsers(Player& player, const REQUEST_GUILD_SEARCH_USER2& request) {
  std::vector<Player*> found = player.realm.PlayersFoundBy(request.userNickName, maxSearchResults, player.UID());
  // The account asked for by its uid comes first, as the very name does.
  if (Player* asked = player.realm.FindPlayer(request.userUID); asked && asked != &player) {
    std::erase(found, asked);
    found.insert(found.begin(), asked);
    found.resize(std::min(found.size(), maxSearchResults));
  }
  WireList<GuildUserDetailInfo2> rows = wireEmpty;
  for (const Player* other : found) rows.push_back(DetailsOf(*other));
  return {.guildUserDetailInfoList = rows};
}

}  // namespace

void AddGuildMemberRoutes(Routes& routes) {
  routes.Add(Join);
  routes.Add(Invite);
  routes.Add(ChangeRank);
  routes.Add(ListMembers);
  routes.Add(FindUsers);
}

}  // namespace Sandbox
