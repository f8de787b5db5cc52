// The tiles of the guild war and the scores made on them.
#pragma once

#include "wire/values.hpp"

namespace MsgStruct {

struct GuildWarInfo {
  int32_t playCount = 0;
  bool availableReward = false;
  WIRE_FIELDS(playCount, availableReward)
};

struct GuildWarTileInfo {
  int16_t uid = 0;
  int16_t tileID = 0;
  int16_t positionX = 0;
  int16_t positionY = 0;
  int16_t flagID = 0;
  int16_t ownerGuildUID = 0;

  WIRE_FIELDS(uid, tileID, positionX, positionY, flagID, ownerGuildUID)
};

// One guild's score on a tile.
struct GuildWarGuild {
  GuildWarGuild() = default;
  // Only the low 16 bits of the guild's id travel here.
  GuildWarGuild(int64_t guildUID, WireText guildName, int16_t guildFlagID)
      : guildUID(static_cast<int16_t>(guildUID)), guildName(std::move(guildName)), guildFlagID(guildFlagID) {}

  int16_t guildUID = 0;
  WireText guildName;
  int16_t guildFlagID = 0;
  int32_t score = 0;

  WIRE_FIELDS(guildUID, guildName, guildFlagID, score)
};

// One battle on a tile.
struct GuildWarUser {
  int64_t battleNumber = 0;
  WireText userName;
  int32_t score = 0;
  int16_t guildFlagID = 0;
  WireText guildName;

  WIRE_FIELDS(battleNumber, userName, score, guildFlagID, guildName)
};

}  // namespace MsgStruct
