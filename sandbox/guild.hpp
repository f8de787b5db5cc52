// A guild, and the changes of membership that its features share.
#pragma once

#include <set>

#include "sandbox/player.hpp"

namespace Sandbox {

// Stored under its uid. Each member's rank is in their account. Filed under its name's skeletons and its count of
// members, so that a search, a check of a name and the recommendation read only the guilds that they find.
struct Guild {
  static constexpr char kind[] = "guild";
  static constexpr char nameSkeletonField[] = "name skeleton";
  static constexpr char foldedNameSkeletonField[] = "folded name skeleton";
  static constexpr char memberCountField[] = "member count";

  GuildInfo info;
  WireList<int64_t> rosterUIDs = wireEmpty;  // members and applicants, longest-standing first
  WireList<int64_t> invitedUIDs = wireEmpty;
  WIRE_FIELDS(info, rosterUIDs, invitedUIDs)

  Store::Fields Filing() const;
};

// The war's records carry a guild's uid in 16 bits, so guilds have a count of their own.
struct GuildCounter {
  static constexpr char kind[] = "guild counter";
  int16_t lastUID = 0;
  WIRE_FIELDS(lastUID)
};

// Oldest first. It reads every guild: look-ups go through Realm::Filed().
std::vector<Guild*> Guilds(Realm& realm);
// Null when there is none.
Guild* FindGuild(Realm& realm, int64_t uid);
// The guild in which the player has at least that rank. Refuses the request when there is none.
Guild& GuildOf(Player& player, GuildMemberPermission leastRank = GuildMemberPermission::Normal);
// Without the applicants.
std::vector<Player*> MembersOf(Realm& realm, const Guild& guild);
// The first member of the highest rank.
Player& MasterOf(Realm& realm, const Guild& guild);
bool IsFull(const Realm& realm, const Guild& guild);
bool IsLedByBots(Realm& realm, const Guild& guild);

// Enrols the player, changes their rank or, with `UnJoin`, strikes them off. It does not tell them.
void SetRank(Guild& guild, Player& player, GuildMemberPermission rank);
// A guild battle counts for the guild that its fighter entered it for, even if he has left that guild since.
struct GuildEntry {
  static constexpr char kind[] = "guild battle entry";
  int64_t guildUID = 0;
  WIRE_FIELDS(guildUID)
};
// Notes the player's guild as the one that his battle is for, and gives it.
Guild& EnterForGuild(Player& player);
// Null when that guild has been dissolved since.
Guild* GuildEnteredFor(Player& player);
// Points count for the guild, and for the member who won them while he is still in it.
void AddGuildPoints(Guild& guild, Player& player, int points);

// The guild dungeons and the war are fought anew each day.
inline DateTime EndOfRound(const Realm& realm) { return realm.now.Date().AddDays(1); }
// A member's part in the guild war, one for each account: the round's plays, and the tiles won and not yet claimed.
struct Duty {
  static constexpr char kind[] = "guild war duty";

  int32_t playCount = 0;
  WireList<int16_t> unclaimedTileIDs = wireEmpty;
  WIRE_FIELDS(playCount, unclaimedTileIDs)
};

// A dissolved guild's scores and plays leave the day's war and guild dungeons, which rank live guilds only.
void StrikeFromWar(Realm& realm, int64_t guildUID);
void StrikeFromDungeons(Realm& realm, int64_t guildUID);
// A dissolved guild's room forgets its lines, which a new guild under the same number would otherwise read.
void StrikeFromChat(Realm& realm, int64_t guildUID);
// The numbers that they still name: tiles' holders, dungeons' last winners, and what older versions left.
void AddNamedAtWar(Realm& realm, std::set<int64_t>& named);
void AddNamedInDungeons(Realm& realm, std::set<int64_t>& named);

// The guilds that bots lead, which score a little in every round.
std::vector<Guild*> BotGuilds(Realm& realm);

// The guilds' scores in one contest.
struct Standings {
  // Best first; of equals, the one that scored first. Guilds that have been dissolved are left out.
  std::vector<std::pair<Guild*, int32_t>> Ranking(Realm& realm) const;

  WireMap<int64_t, int32_t> scores = wireEmpty;
  WIRE_FIELDS(scores)
};

}  // namespace Sandbox
