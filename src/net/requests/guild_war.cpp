/*
 * Carries the guild war's traffic: map, tile, rank and log queries go out, and their answers are
 * raised as signals for the windows. Entering a tile looks it up in the game's tables, sets the
 * monsters' level and loads the battle; ending it stores the reward before the result is
 * announced. The player's play count and reward flag live in `instance->guildWarInfo`, which both
 * the info and the enter answers write.
 */
#include "net/requests/guild_war.hpp"

#include "base/format.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "net/lobby_signals.hpp"
#include "net/request.hpp"
#include "net/requests/outcomes.hpp"
#include "net/server_message.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

void ResultGuildWarTileList(const RESULT_GUILD_WAR_TILE_LIST& answer) {
  guildWarTilesReceived.Raise(answer.guildWarTileInfoMap, answer.endTime);
}

void ResultGuildWarTileInfo(const RESULT_GUILD_WAR_TILE_INFO& answer) {
  guildWarTileInfoReceived.Raise(answer.topGuildFlagID, answer.topGuildName);
}

void ResultGuildWarRank(const RESULT_GUILD_WAR_RANK& answer) { guildWarRankReceived.Raise(answer.tileGuildScoreMap); }

void ResultGuildWarLog(const RESULT_GUILD_WAR_LOG& answer) { guildWarLogReceived.Raise(answer.tileBattleLogList); }

void ResultEnterGuildWar(const RESULT_ENTER_GUILD_WAR& answer) {
  // The lookup gives null for a tile that the tables lack. It comes first, so a refused answer
  // changes neither the play count nor the play context.
  const GuildWarTileAttribute* tile = GlobalData::instance->GuildWarTileAttributeMap(answer.tileID);
  if (!tile) {
    return RefuseAnswer(RESULT_ENTER_GUILD_WAR::protocol, "ConfirmBox/GuildWarUnknownTile",
                        Format("the game's data has no guild war tile {0}", answer.tileID));
  }
  // Only the count is replaced here; the reward flag stays as the last info answer left it.
  instance->guildWarInfo.playCount = answer.playCount;
  SetMonsterStatLevel(tile->monsterLv);
  LoadBattle(Definition::Mode::GuildWar, answer.tileID);
}

void ResultEndGuildWar(const RESULT_END_GUILD_WAR& answer) {
  StoreItem(answer.finalRewardItemInfo);
  guildWarEnded.Raise(answer.isWin, answer.killCount);
}

void ResultGuildWarReward(const RESULT_GUILD_WAR_REWARD& answer) { guildWarRewardReceived.Raise(answer); }

}  // namespace

void RequestGuildWarInfo() { Ask(REQUEST_GUILD_WAR_INFO{}, ResultGuildWarInfo); }

void ResultGuildWarInfo(const RESULT_GUILD_WAR_INFO& answer) {
  // Stored in whatever mode the player is, so an answer that comes during a battle still updates
  // the record. Only the signals are held back outside the lobby.
  instance->guildWarInfo = {.playCount = answer.playCount, .availableReward = answer.availableReward};
  if (GlobalPropertie::CurrentMode() != Definition::Mode::MainScene) return;
  if (answer.availableReward) newMarksChanged.Raise();
  guildWarInfoChanged.Raise();
}

void RequestGuildWarTileList() { Ask(REQUEST_GUILD_WAR_TILE_LIST{}, ResultGuildWarTileList); }

void RequestGuildWarTileInfo(int16_t tileUID) {
  Ask(REQUEST_GUILD_WAR_TILE_INFO{.tileUID = tileUID}, ResultGuildWarTileInfo);
}

// The tile's uid is narrowed to 16 bits for the wire, so callers must pass one that fits.
void RequestGuildWarRank(int32_t tileUID) {
  Ask(REQUEST_GUILD_WAR_RANK{.tileUID = static_cast<int16_t>(tileUID)}, ResultGuildWarRank);
}

void RequestGuildWarLog(int32_t tileUID) {
  Ask(REQUEST_GUILD_WAR_LOG{.tileUID = static_cast<int16_t>(tileUID)}, ResultGuildWarLog);
}

void RequestGuildWarEnter(int32_t tileUID) {
  AskOnce(REQUEST_ENTER_GUILD_WAR{.tileUID = tileUID}, ResultEnterGuildWar);
}

void RequestGuildWarEnd(bool isWin, int32_t killCount) {
  AskRunEnd(REQUEST_END_GUILD_WAR{.isWin = isWin, .killCount = killCount}, ResultEndGuildWar);
}

void RequestGuildWarReward() { AskOnce(REQUEST_GUILD_WAR_REWARD{}, ResultGuildWarReward); }

}  // namespace ServerMessage
