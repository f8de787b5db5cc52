// The guild dungeons: a day's standings, and the prize that is mailed to the best guilds at midnight.
#include "content/tables/dungeon_shares.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/guild_dungeon.hpp"

namespace Sandbox {
namespace {

// Keeps one round of standings for each dungeon. CurrentRound is the handlers' way to it, and pays
// out and replaces a round whose time is up before anyone reads it. Enter begins a run and starts
// the guild's wait, and End turns the reported kills into points for the standings and the guild.
// SettleOnTime does the same settling as a request hook, so that playable dungeons are paid even
// when nobody asks for them.
constexpr int prizeEvent = 20;
constexpr int lockMinutes = 5;
// The kill count comes with the request, so End caps it: 700 kills count as 500, worth 1500 points
// at the highest difficulty.
constexpr int maxKills = 500;
constexpr int maxBotScore = 400;

// One for each dungeon.
struct Round {
  static constexpr char kind[] = "guild dungeon";

  DateTime endTime;
  Standings standings;
  WireMap<int64_t, DateTime> lastPlays = wireEmpty;  // by guild
  // The winner of the round before this one, or 0 for none. It can outlive its guild, so a reader
  // has to expect that FindGuild gives null for it.
  int64_t lastWinnerUID = 0;
  WIRE_FIELDS(endTime, standings, lastPlays, lastWinnerUID)
};

// Tells the winner's uid.
int64_t PayPrizes(Realm& realm, const GuildDungeonAttribute& dungeon, const Standings& standings) {
  const auto ranking = standings.Ranking(realm);
  const auto shares = GuildDungeonShares(dungeon.rewardCount);
  // Stops at the end of the shorter list. Bot guilds take up places too, though bots get no mail.
  // Each other member gets the full share of the place, not a part of it.
  for (size_t place = 0; place < std::min(ranking.size(), shares.size()); ++place) {
    for (Player* member : MembersOf(realm, *ranking[place].first)) {
      if (member->isBot) continue;
      member->ReceiveMail({.mailType = MailType::Guild,
                           .evenID = prizeEvent,
                           .titleText = "GuildDungeonRewardTitle",
                           .contentsText = dungeon.title},
                          std::array{Reward{dungeon.rewardType, dungeon.rewardID, shares[place]}});
    }
  }
  return ranking.empty() ? 0 : ranking.front().first->info.uid;
}

// Settles a round whose time is up, and starts the next.
Round& CurrentRound(Realm& realm, const GuildDungeonAttribute& dungeon) {
  Round& round = realm.State<Round>(dungeon.id);
  if (realm.now < round.endTime) return round;
  // The new round is built in full before it is assigned, so PayPrizes still sees the old
  // standings; the assignment then clears the scores and the last plays. A round that has only
  // just been made has no standings, so it pays nothing and its winner is 0.
  round = {.endTime = EndOfRound(realm), .lastWinnerUID = PayPrizes(realm, dungeon, round.standings)};
  // Has to follow the reset, which would wipe these scores.
  for (const Guild* guild : BotGuilds(realm)) round.standings.scores[guild->info.uid] = 1 + realm.Random(maxBotScore);
  return round;
}

// The prizes go to the members of the moment when the round ended.
DateTime SettleOnTime(Realm& realm) {
  DateTime nextEnd = DateTime::MaxValue();
  for (const GuildDungeonAttribute& dungeon : realm.tables.guildDungeonAttributes) {
    if (dungeon.playable) nextEnd = std::min(nextEnd, CurrentRound(realm, dungeon).endTime);
  }
  return nextEnd;
}

const GuildDungeonAttribute& DungeonRow(const Player& player, int id) {
  return Require(player.tables.guildDungeonAttributeMap, id, ErrorCode::NOT_EXSIST_STAGE);
}

WireText FlagName(const Realm& realm, const Guild& guild) {
  const FlagAttribute* flag = realm.tables.FlagAttributeMap(guild.info.flagID);
  // A guild may have flagID 0, for which RequireProper asks no row, so a missing flag gives an
  // empty name and no error.
  return flag ? flag->iconName : "";
}

RESULT_GUILD_DUNGEON_LIST ListDungeons(Player& player, const REQUEST_GUILD_DUNGEON_LIST&) {
  Realm& realm = player.realm;
  WireList<GuildDungeonIconInfo> dungeons = wireEmpty;
  for (const GuildDungeonAttribute& dungeon : player.tables.guildDungeonAttributes) {
    if (!dungeon.playable) continue;
    // This is the winner of the last round, not the leader of the running one. A winner that has
    // dissolved since is shown as none.
    const Guild* winner = FindGuild(realm, CurrentRound(realm, dungeon).lastWinnerUID);
    dungeons.push_back(winner ? GuildDungeonIconInfo{dungeon.id, FlagName(realm, *winner), winner->info.nickname}
                              : GuildDungeonIconInfo{dungeon.id, wireEmpty, wireEmpty});
  }
  return {.guildDungeonInfoList = dungeons};
}

RESULT_GUILD_DUNGEON_INFO TellDungeon(Player& player, const REQUEST_GUILD_DUNGEON_INFO& request) {
  const int64_t guildUID = GuildOf(player).info.uid;
  const GuildDungeonAttribute& dungeon = DungeonRow(player, request.dungeonID);
  const Round& round = CurrentRound(player.realm, dungeon);
  RESULT_GUILD_DUNGEON_INFO answer{.mapID = dungeon.id,
                                   .rewardType = dungeon.rewardType,
                                   .rewardID = dungeon.rewardID,
                                   .rewardCount = dungeon.rewardCount,
                                   .endTime = round.endTime,
                                   .lastPlayTime = ValueOr(round.lastPlays, guildUID),
                                   .myGuildDPoint = ValueOr(round.standings.scores, guildUID),
                                   .worldRankList = wireEmpty};
  for (const auto& [guild, points] : round.standings.Ranking(player.realm)) {
    answer.worldRankList.push_back({guild->info.uid, FlagName(player.realm, *guild), guild->info.nickname, points});
  }
  return answer;
}

// A retake of an entry whose answer was lost is the same battle, which the guild's wait does not hold back.
RESULT_GUILD_DUNGEON_ENTER Enter(Player& player, const REQUEST_GUILD_DUNGEON_ENTER& request) {
  const GuildDungeonAttribute& dungeon = DungeonRow(player, request.dungeonID);
  // A reference into the round, so the assignment below is what starts the guild's wait. A guild
  // that is new to this round gets a default time here.
  DateTime& lastPlay = CurrentRound(player.realm, dungeon).lastPlays[EnterForGuild(player).info.uid];
  Require(dungeon.playable, ErrorCode::INVALID_TIME);
  // BeginRun returns true for a retake. It is asked before the wait is checked, because the first
  // entry has itself set lastPlay, perhaps only seconds ago.
  if (player.BeginRun(Mode::GuildDungeon, dungeon.id)) return {.mapID = dungeon.id, .difficulty = request.difficulty};
  Require(lastPlay.AddMinutes(lockMinutes) <= player.realm.now, ErrorCode::INVALID_TIME);
  lastPlay = player.realm.now;
  return {.mapID = dungeon.id, .difficulty = request.difficulty};
}

// A kill is worth 1, 2 or 3 points, by the difficulty.
RESULT_GUILD_DUNGEON_RESULT End(Player& player, const REQUEST_GUILD_DUNGEON_RESULT& request) {
  // Points go to the round that is running now: a run begun before the round's end and finished
  // after it counts for the new one.
  Round& round = CurrentRound(player.realm, DungeonRow(player, player.EndRun(Mode::GuildDungeon)));
  const int kills = std::clamp(request.killCount, 0, maxKills);
  const Difficulty difficulty = std::clamp(request.difficulty, Difficulty::Normal, Difficulty::Ellite);
  const int points = kills * (static_cast<int>(difficulty) + 1);
  if (Guild* guild = GuildEnteredFor(player)) {
    round.standings.scores[guild->info.uid] += points;
    AddGuildPoints(*guild, player, points);
  }
  return {.isWin = request.isWin, .killCount = kills, .difficulty = difficulty};
}

}  // namespace

// Leaves lastWinnerUID as it is, which is why AddNamedInDungeons holds that number back from new
// guilds.
void StrikeFromDungeons(Realm& realm, int64_t guildUID) {
  for (const GuildDungeonAttribute& dungeon : realm.tables.guildDungeonAttributes) {
    // State makes a record where there is none, so Has is asked first.
    if (!realm.Has<Round>(dungeon.id)) continue;
    Round& round = realm.State<Round>(dungeon.id);
    round.standings.scores.erase(guildUID);
    round.lastPlays.erase(guildUID);
  }
}

void AddNamedInDungeons(Realm& realm, std::set<int64_t>& named) {
  for (const GuildDungeonAttribute& dungeon : realm.tables.guildDungeonAttributes) {
    if (!realm.Has<Round>(dungeon.id)) continue;
    const Round& round = realm.State<Round>(dungeon.id);
    // May be 0, which blocks nothing, as guild numbers start at 1.
    named.insert(round.lastWinnerUID);
    for (const auto& [uid, score] : round.standings.scores) named.insert(uid);
    for (const auto& [uid, time] : round.lastPlays) named.insert(uid);
  }
}

void AddGuildDungeonRoutes(Routes& routes) {
  routes.Add(ListDungeons);
  routes.Add(TellDungeon);
  routes.Add(Enter);
  routes.AddEnd(End);
  routes.onRequest.push_back(SettleOnTime);
}

}  // namespace Sandbox
