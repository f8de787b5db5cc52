/*
 * Keeps a guild's roster, its member count and each player's own membership record in step, and
 * answers questions about them. SetRank is where all three change together. The roster also holds
 * applicants, so whoever needs real members goes through MembersOf, which reads the rank from each
 * player's account. The master, the member count and the bots' guilds all derive from that list.
 */
#include "sandbox/guild.hpp"

#include "base/numbers.hpp"
#include "base/unicode.hpp"

namespace Sandbox {

Store::Fields Guild::Filing() const {
  return {{nameSkeletonField, Store::SearchedText{NameSkeleton(info.nickname)}},
          {foldedNameSkeletonField, FoldedNameSkeleton(info.nickname)},
          {memberCountField, info.memberCount}};
}

std::vector<Guild*> Guilds(Realm& realm) {
  std::vector<Guild*> guilds;
  for (int64_t uid : realm.Ids<Guild>()) guilds.push_back(&realm.State<Guild>(uid));
  return guilds;
}

Guild* FindGuild(Realm& realm, int64_t uid) { return realm.Has<Guild>(uid) ? &realm.State<Guild>(uid) : nullptr; }

Guild& GuildOf(Player& player, GuildMemberPermission leastRank) {
  Guild* guild = FindGuild(player.realm, player.guildUserInfo.guildUID);
  Require(guild != nullptr, ErrorCode::INVALID_GUILD_INFO);
  // Applicants carry the guild's uid too, so finding the guild is not enough; the default rank,
  // Normal, turns them away.
  Require(player.guildUserInfo.guildMemberPermission >= leastRank, ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  return *guild;
}

std::vector<Player*> MembersOf(Realm& realm, const Guild& guild) {
  std::vector<Player*> members;
  for (int64_t uid : guild.rosterUIDs) {
    Player* player = realm.FindPlayer(uid);
    if (player->guildUserInfo.guildMemberPermission >= GuildMemberPermission::Normal) members.push_back(player);
  }
  return members;
}

// The guild needs at least one member, since the maximum of an empty list is undefined. Of equal
// ranks the first in the roster wins.
Player& MasterOf(Realm& realm, const Guild& guild) {
  const auto rankOf = [](const Player* member) { return member->guildUserInfo.guildMemberPermission; };
  return *std::ranges::max(MembersOf(realm, guild), {}, rankOf);
}

bool IsFull(const Realm& realm, const Guild& guild) {
  return guild.info.memberCount >= realm.Config("GuildMaxMemberCount");
}

bool IsLedByBots(Realm& realm, const Guild& guild) { return MasterOf(realm, guild).isBot; }

void SetRank(Guild& guild, Player& player, GuildMemberPermission rank) {
  GuildUserInfo& membership = player.guildUserInfo;
  // An invitation is spent once its guest is in, by whatever way, and lapses when he is turned away or struck off.
  if (rank != GuildMemberPermission::WatingForJoin) std::erase(guild.invitedUIDs, player.UID());
  if (rank == GuildMemberPermission::UnJoin) {
    std::erase(guild.rosterUIDs, player.UID());
    // This clears the guild's uid along with the rank and the player's points.
    membership = {};
  } else {
    // The uid changes on first entry alone, so an applicant who is accepted keeps his place in the
    // roster and is not listed twice.
    if (std::exchange(membership.guildUID, guild.info.uid) != guild.info.uid) guild.rosterUIDs.push_back(player.UID());
    membership.guildMemberPermission = rank;
  }
  // Counted last, because MembersOf reads the rank and the roster just changed. Accepting an
  // applicant raises the count by one, while enrolling a new applicant leaves it alone.
  guild.info.memberCount = CountOf(MembersOf(player.realm, guild));
}

Guild& EnterForGuild(Player& player) {
  Guild& guild = GuildOf(player);
  player.State<GuildEntry>().guildUID = guild.info.uid;
  return guild;
}

Guild* GuildEnteredFor(Player& player) { return FindGuild(player.realm, player.State<GuildEntry>().guildUID); }

void AddGuildPoints(Guild& guild, Player& player, int points) {
  guild.info.point += points;
  if (player.guildUserInfo.guildUID == guild.info.uid) player.guildUserInfo.point += points;
}

std::vector<Guild*> BotGuilds(Realm& realm) {
  std::vector<Guild*> guilds = Guilds(realm);
  std::erase_if(guilds, [&](const Guild* guild) { return !IsLedByBots(realm, *guild); });
  return guilds;
}

std::vector<std::pair<Guild*, int32_t>> Standings::Ranking(Realm& realm) const {
  std::vector<std::pair<Guild*, int32_t>> ranking;
  for (const auto& [uid, score] : scores) {
    // upper_bound places a score after its equals: 50, 80, 50 become 80, 50, 50, with the earlier
    // 50 still ahead.
    const auto place = std::ranges::upper_bound(ranking, score, std::greater(), &std::pair<Guild*, int32_t>::second);
    if (Guild* guild = FindGuild(realm, uid)) ranking.emplace(place, guild, score);
  }
  return ranking;
}

}  // namespace Sandbox
