// The menus of the lobby, which the lobby itself knows as `MainSceneUI::Menu`.
#pragma once

#include "base/enum.hpp"

VYR_ENUM(LobbyMenu, int32_t, None, Hunt, Arena, Raid, DefendingChampion, Defender, TeamBattle, Hero, Inventory, Battle,
         Mail, Chat, Shop, UserInfo, Language, Quest, Guild, Option, EliteArena, GuildDungeon, Survival, GuildWar)
