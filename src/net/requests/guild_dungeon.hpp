// The guild dungeons: their markers, their standings and their battles.
#pragma once

#include "base/signal.hpp"
#include "wire/messages/guild_dungeon.hpp"

namespace ServerMessage {

void RequestGuildDungeonIconList();
// A hunt window that is shown updates its markers.
inline Signal<const std::vector<MsgStruct::GuildDungeonIconInfo>&> guildDungeonIconsReceived;

void RequestGuildDungeonInfo(int32_t dungeonID);
// The guild dungeon window opens with it.
inline Signal<const MsgStruct::RESULT_GUILD_DUNGEON_INFO&> guildDungeonInfoReceived;

// The answer only notes the dungeon in the play context: the mode has no scene.
void RequestGuildDungeonEnter(int32_t dungeonID, Definition::Difficulty difficuty);
void RequestGuildDungeonEnd(bool isWin, int32_t killCount);

}  // namespace ServerMessage
