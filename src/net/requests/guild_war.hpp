// The guild war: its map, its tiles, its battles and its rewards.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/guild_war.hpp"

namespace ServerMessage {

void RequestGuildWarInfo();
// Also handles the record when it comes unasked.
void ResultGuildWarInfo(const MsgStruct::RESULT_GUILD_WAR_INFO& answer);
// `guildWarInfo` changed while the player is in the lobby; a guild war window that is shown rebuilds itself.
inline Signal<> guildWarInfoChanged;

void RequestGuildWarTileList();
// The tiles, and the end of the season.
inline Signal<const OrderedMap<int16_t, MsgStruct::GuildWarTileInfo>&, const MsgStruct::SYSTEMTIME&>
    guildWarTilesReceived;

// These three are for the tile's window.
void RequestGuildWarTileInfo(int16_t tileUID);
// The leading guild's flag (0 when there is none) and name.
inline Signal<int16_t, const std::string&> guildWarTileInfoReceived;
void RequestGuildWarRank(int32_t tileUID);
inline Signal<const OrderedMap<int64_t, MsgStruct::GuildWarGuild>&> guildWarRankReceived;
void RequestGuildWarLog(int32_t tileUID);
inline Signal<const std::vector<MsgStruct::GuildWarUser>&> guildWarLogReceived;

// The answer loads the battle.
void RequestGuildWarEnter(int32_t tileUID);
void RequestGuildWarEnd(bool isWin, int32_t killCount);
// Whether it was won, and the kills, for the guild war's result window. The reward is stored already.
inline Signal<bool, int32_t> guildWarEnded;

void RequestGuildWarReward();
// The guild war window applies the rewards to the player state, and shows them.
inline Signal<const MsgStruct::RESULT_GUILD_WAR_REWARD&> guildWarRewardReceived;

}  // namespace ServerMessage
