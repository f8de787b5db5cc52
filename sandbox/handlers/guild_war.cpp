// The guild war. Guilds score on the tiles of one map all day; at midnight each tile goes to its best guild, whose
// members can then claim its reward.
#include "wire/messages/guild_war.hpp"

#include <charconv>

#include "base/numbers.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

// Each hexadecimal digit is the id of a tile's row, and a dot is sea.
constexpr std::array<std::string_view, 9> warMap{
    "..1213..",  //
    "121321..",  //
    ".4251645",  //
    "456.745.",  //
    ".7897.87",  //
    ".8AB9AC.",  //
    "..CABCA.",  //
    "..DED...",  //
    "...EF...",  //
};

// A victory with 30 kills scores 40, a defeat with 30 kills scores 30.
constexpr int victoryBonus = 10;
constexpr int maxKills = 500;
constexpr int logLength = 20;
// Less than one victory, so that a player can take any tile.
constexpr int maxBotScore = victoryBonus;
constexpr double botBattleChance = 0.4;

// Only info outlives a round: Award empties the standings and the log.
struct Tile {
  GuildWarTileInfo info;
  Standings standings;
  WireList<GuildWarUser> log = wireEmpty;
  WIRE_FIELDS(info, standings, log)
};

// The tiles are keyed by their place on the map (uid), not by their row in the tables (tileID),
// which several places share. battleCount runs on from round to round, so a later battle has the
// higher number.
struct War {
  static constexpr char kind[] = "guild war";

  DateTime endTime;
  int64_t battleCount = 0;
  WireMap<int16_t, Tile> tiles;
  WIRE_FIELDS(endTime, battleCount, tiles)
};

RESULT_GUILD_WAR_INFO InfoOf(Player& player) {
  const Duty& duty = player.State<Duty>();
  return {.playCount = duty.playCount, .availableReward = !duty.unclaimedTileIDs.empty()};
}

// The tile must be one of this war's. All tiles draw on the one battle number, which starts at 1.
// The 21st entry in a tile's log pushes out its oldest.
void Record(War& war, Tile& tile, const GuildInfo& guild, const Player& fighter, int score) {
  tile.standings.scores[guild.uid] += score;
  tile.log.push_back({++war.battleCount, fighter.clientInfo.nickName, score, guild.flagID, guild.nickname});
  if (CountOf(tile.log) > logLength) tile.log.erase(tile.log.begin());
}

void LetBotsFight(Realm& realm, War& war) {
  for (const Guild* guild : BotGuilds(realm)) {
    const Player& fighter = MasterOf(realm, *guild);
    for (auto tile = war.tiles.begin(); tile != war.tiles.end(); ++tile) {
      if (realm.Chance(botBattleChance)) Record(war, tile.value(), guild->info, fighter, 1 + realm.Random(maxBotScore));
    }
  }
}

// Numbers the land from left to right and from top to bottom. In the first row, "..1213..", the
// third column gets uid 1 and the sixth uid 4, and the second row goes on with uid 5. Land added
// to or taken from the drawing therefore shifts the uid of each tile after it.
void DrawMap(War& war) {
  int16_t uid = 0;
  for (int row = 1; row <= CountOf(warMap); ++row) {
    for (int column = 1; column <= CountOf(warMap[row - 1]); ++column) {
      const char* digit = &warMap[row - 1][column - 1];
      int16_t tileID = 0;
      // Reads a single character, so "12" is two tiles, and A is row 10. A dot does not parse, and
      // is passed over without using up a uid.
      if (std::from_chars(digit, digit + 1, tileID, 16).ec != std::errc()) continue;
      ++uid;
      war.tiles[uid].info = {.uid = uid,
                             .tileID = tileID,
                             .positionX = static_cast<int16_t>(column),
                             .positionY = static_cast<int16_t>(row)};
    }
  }
}

// A tile on which nobody has scored is lost to its holder.
void Award(Realm& realm, Tile& tile) {
  const auto ranking = tile.standings.Ranking(realm);
  const GuildInfo holder = ranking.empty() ? GuildInfo() : ranking.front().first->info;
  tile.info.ownerGuildUID = static_cast<int16_t>(holder.uid);
  tile.info.flagID = holder.flagID;
  // Keeps the info, with its new holder, and empties the rest. The ranking was taken before this,
  // as there would be nothing left to rank.
  tile = {.info = tile.info};
  if (ranking.empty()) return;
  for (Player* member : MembersOf(realm, *ranking.front().first)) {
    // Notes the id of the row, not the uid of the tile. A guild that wins two tiles of row 1
    // leaves its members that id twice, and Claim pays for both.
    if (!member->isBot) member->State<Duty>().unclaimedTileIDs.push_back(tile.info.tileID);
  }
}

void StartRound(Realm& realm, War& war) {
  // The awards come before the bots fight, whose new scores belong to the round that starts and
  // would otherwise be settled with the old one.
  for (auto tile = war.tiles.begin(); tile != war.tiles.end(); ++tile) Award(realm, tile.value());
  war.endTime = EndOfRound(realm);
  LetBotsFight(realm, war);
}

// The bots have fought one round already, so that the map starts with holders.
void Seed(Realm& realm) {
  War& war = realm.State<War>();
  DrawMap(war);
  // StartRound awards the tiles by these scores at once, then lets the bots fight again. The bot
  // guilds must have been founded by now, or the map starts without holders.
  LetBotsFight(realm, war);
  StartRound(realm, war);
}

// Settles a round whose time is up, and tells those who are there.
War& SettledWar(Realm& realm) {
  War& war = realm.State<War>();
  if (realm.now < war.endTime) return war;
  StartRound(realm, war);
  // Comes after the awards, so that the pushed message tells both of a reward to claim and of a
  // play count that is back at 0.
  for (int64_t uid : realm.Ids<Duty>()) {
    Player& veteran = *realm.FindPlayer(uid);
    veteran.State<Duty>().playCount = 0;
    realm.Push(uid, InfoOf(veteran));
  }
  return war;
}

// Handlers that need the war come through here: it refuses them while the feature is off, and
// settles first, so that they read the round that is running.
War& CurrentWar(Realm& realm) {
  realm.RequireFeature("EnableGuildWar");
  return SettledWar(realm);
}

// The tiles go to the guilds and members of the moment when the round ended.
DateTime SettleOnTime(Realm& realm) {
  // Runs as a request hook, so it avoids CurrentWar, which would refuse requests that have nothing
  // to do with the war. With the feature off, the war stays unsettled.
  return (realm.IsFeatureOn("EnableGuildWar") ? SettledWar(realm) : realm.State<War>()).endTime;
}

Tile& TileOf(Player& player, int uid) {
  // Checked before the cast, which would turn 65537 into 1 and answer for the wrong tile.
  Require(std::in_range<int16_t>(uid), ErrorCode::NOT_EXSIST_STAGE);
  return Require(CurrentWar(player.realm).tiles, static_cast<int16_t>(uid), ErrorCode::NOT_EXSIST_STAGE);
}

const GuildWarTileAttribute& TileRow(const Player& player, int tileID) {
  return Require(player.tables.guildWarTileAttributeMap, tileID, ErrorCode::NOT_EXSIST_STAGE);
}

RESULT_GUILD_WAR_INFO TellDuty(Player& player, const REQUEST_GUILD_WAR_INFO&) {
  // Called for its effect: settling may reset the play count that InfoOf reads next.
  CurrentWar(player.realm);
  return InfoOf(player);
}

RESULT_GUILD_WAR_TILE_LIST ListTiles(Player& player, const REQUEST_GUILD_WAR_TILE_LIST&) {
  const War& war = CurrentWar(player.realm);
  RESULT_GUILD_WAR_TILE_LIST answer{.endTime = war.endTime};
  for (const auto& [uid, tile] : war.tiles) answer.guildWarTileInfoMap[uid] = tile.info;
  return answer;
}

RESULT_GUILD_WAR_TILE_INFO TellLeader(Player& player, const REQUEST_GUILD_WAR_TILE_INFO& request) {
  // The leader is the best guild of the running round; the holder from the last round stands in
  // the tile's info.
  const auto ranking = TileOf(player, request.tileUID).standings.Ranking(player.realm);
  if (ranking.empty()) return {.topGuildName = wireEmpty};
  const GuildInfo& leader = ranking.front().first->info;
  return {.topGuildName = leader.nickname, .topGuildFlagID = leader.flagID};
}

RESULT_GUILD_WAR_RANK TellScores(Player& player, const REQUEST_GUILD_WAR_RANK& request) {
  RESULT_GUILD_WAR_RANK answer{.tileGuildScoreMap = wireEmpty};
  for (const auto& [guild, score] : TileOf(player, request.tileUID).standings.Ranking(player.realm)) {
    GuildWarGuild entry(guild->info.uid, guild->info.nickname, guild->info.flagID);
    entry.score = score;
    answer.tileGuildScoreMap[guild->info.uid] = entry;
  }
  return answer;
}

RESULT_GUILD_WAR_LOG TellLog(Player& player, const REQUEST_GUILD_WAR_LOG& request) {
  return {.tileBattleLogList = TileOf(player, request.tileUID).log};
}

RESULT_ENTER_GUILD_WAR Enter(Player& player, const REQUEST_ENTER_GUILD_WAR& request) {
  EnterForGuild(player);
  Require(player.clientInfo.accountLevel >= player.realm.Config("LimitLevelGuildWar"),
          ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  // TileOf may settle the war and so set playCount to 0, which has to happen before this entry is
  // counted.
  const GuildWarTileInfo tile = TileOf(player, request.tileUID).info;
  const GuildWarTileAttribute& row = TileRow(player, tile.tileID);
  Require(IsWithinReach(row, player.clientInfo.accountLevel), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  player.RequireDeck(player.clientInfo.deployHeroUIDs, row.entryCondition);
  int32_t& playCount = player.State<Duty>().playCount;
  // A retake, for which BeginRun returns true, costs no further play. The count includes this
  // entry when it is compared: with a limit of 3, the third entry passes and the fourth is
  // refused.
  if (!player.BeginRun(Mode::GuildWar, tile.uid, {.plays = 1})) ++playCount;
  Require(playCount <= player.realm.Config("GuildWarMaxPlayCount"), ErrorCode::NOT_ENOUGH_CHANGE);
  return {.tileUID = tile.uid, .tileID = tile.tileID, .playCount = playCount};
}

RESULT_END_GUILD_WAR End(Player& player, const REQUEST_END_GUILD_WAR& request) {
  Tile& tile = TileOf(player, player.EndRun(Mode::GuildWar));
  const int kills = std::clamp(request.killCount, 0, maxKills);
  const int score = kills + (request.isWin ? victoryBonus : 0);
  Guild* guild = GuildEnteredFor(player);
  // A score of 0 is not recorded, as it would enter the guild in the standings and take up a line
  // of the log.
  if (guild && score > 0) Record(CurrentWar(player.realm), tile, guild->info, player, score);
  if (guild) AddGuildPoints(*guild, player, score);
  return {.isWin = request.isWin, .killCount = kills};
}

RESULT_GUILD_WAR_REWARD Claim(Player& player, const REQUEST_GUILD_WAR_REWARD&) {
  // Empties the list in the same step as it takes it, so that a second claim finds nothing to pay.
  // The war is not asked, so a reward can be claimed while the feature is off.
  const WireList<int16_t> tileIDs = std::exchange(player.State<Duty>().unclaimedTileIDs, wireEmpty);
  std::vector<Reward> rewards;
  for (int16_t tileID : tileIDs) {
    const GuildWarTileAttribute& tile = TileRow(player, tileID);
    rewards.push_back({tile.rewardType, tile.rewardID, tile.rewardCount});
  }
  const Loot loot = player.Give(rewards);
  const ClientInfo& purse = player.clientInfo;
  return {.rewardTileIDList = tileIDs,
          .remainGold = purse.gold,
          .remainCrystal = purse.crystal,
          .remainStamina = purse.stamina,
          .remainMedal = purse.arenaMedal,
          .finalItemInfoList = loot.items,
          .finalRuneInfoList = loot.runes};
}

}  // namespace

// The tile's ownerGuildUID stays until the next award, and AddNamedAtWar keeps that number from a
// new guild for as long.
void StrikeFromWar(Realm& realm, int64_t guildUID) {
  if (!realm.Has<War>()) return;
  War& war = realm.State<War>();
  for (auto tile = war.tiles.begin(); tile != war.tiles.end(); ++tile) tile.value().standings.scores.erase(guildUID);
}

void AddNamedAtWar(Realm& realm, std::set<int64_t>& named) {
  if (!realm.Has<War>()) return;
  for (const auto& [tileUID, tile] : realm.State<War>().tiles) {
    named.insert(tile.info.ownerGuildUID);
    for (const auto& [uid, score] : tile.standings.scores) named.insert(uid);
  }
}

void AddGuildWarRoutes(Routes& routes) {
  routes.Add(TellDuty);
  routes.Add(ListTiles);
  routes.Add(TellLeader);
  routes.Add(TellScores);
  routes.Add(TellLog);
  routes.Add(Enter);
  routes.AddEnd(End);
  routes.Add(Claim);
  routes.onSeed.push_back(Seed);
  routes.onRequest.push_back(SettleOnTime);
}

}  // namespace Sandbox
