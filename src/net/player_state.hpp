// The client's copy of what the game server knows about the player. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.hpp"
#include "wire/records/account.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/data_struct.hpp"
#include "wire/records/guild.hpp"
#include "wire/records/guild_war.hpp"
#include "wire/records/heroes.hpp"
#include "wire/records/quests.hpp"
#include "wire/records/social.hpp"
#include "wire/records/stages.hpp"

// The records themselves, which can be copied whole.
struct PlayerRecords {
  MsgStruct::ClientInfo clientInfo;  // change its currencies through GlobalMethod, which refreshes their displays
  MsgStruct::ArenaInfo arenaInfo;
  MsgStruct::EliteArenaInfo eliteArenaInfo;
  MsgStruct::GuildUserInfo guildUserInfo;
  MsgStruct::VIPInfo vipInfo;
  MsgStruct::DefenderInfo defenderInfo;
  MsgStruct::GuildInfo guildInfo;
  MsgStruct::GuildWarInfo guildWarInfo;

  // By unique id.
  OrderedMap<int64_t, MsgStruct::HeroInfo> heroInfoMap;
  OrderedMap<int64_t, MsgStruct::ItemInfo> itemInfoMap;
  OrderedMap<int64_t, MsgStruct::RuneInfo> runeInfoMap;
  OrderedMap<int64_t, MsgStruct::AwakeInfo> awakePieceInfoMap;
  OrderedMap<int64_t, MsgStruct::MailInfo> mailInfoMap;  // `isDelete` holds the device's read mark

  // By design id.
  OrderedMap<int32_t, MsgStruct::QuestInfo> dayQuestMap;
  OrderedMap<int32_t, MsgStruct::QuestInfo> achievementMap;
  OrderedMap<int64_t, MsgStruct::SeasonCardInfo> seasonCardInfoMap;
  OrderedMap<int32_t, MsgStruct::StageInfo> stageInfoMap;
  OrderedMap<int32_t, MsgStruct::MineInfo> mineInfoMap;
  OrderedMap<int32_t, MsgStruct::BossRaidInfo> bossRaidMap;
  OrderedMap<int32_t, MsgStruct::DefendingChampionInfo> defendingChampionMap;  // by day of the week

  OrderedMap<std::string, bool> enableContentMap;  // the server's feature switches

  // The coming battle. A sign-in leaves these alone.
  int32_t opendBossRaidID = 0;  // the raid that the server holds open: a stage clear opens it, the sign-in tells it
  std::vector<MsgStruct::Mineral> mineralList;
  MsgStruct::ArenaUserInfo arenaUserInfo;
  MsgStruct::EliteArenaUserInfo eliteArenaUserInfo;
  OrderedMap<int64_t, MsgStruct::HeroInfo> vsHeroInfoMap;
  OrderedMap<int64_t, MsgStruct::ItemInfo> vsUserItemInfoMap;
  OrderedMap<int64_t, MsgStruct::AwakeInfo> vsUserAwakeInfoMap;
  OrderedMap<int64_t, MsgStruct::RuneInfo> vsUserRuneInfoMap;
  OrderedMap<int64_t, DataStruct::PlayerInfo> vsUserNameMap;  // the players of a survival run
};

// Every sign-in refills it, and answers and pushes keep it current. Reach it through `ServerMessage::instance`.
struct PlayerState : PlayerRecords {
  PlayerState() = default;
  PlayerState(const PlayerState&) = delete;

  // The deck that the next battle spawns, slot by slot; 0 is an empty slot.
  WireList<int64_t>& stageHeroUIDs = clientInfo.deployHeroUIDs;
};
