/*
 * Checks the records that messages carry: the conversion of dates to eight 16-bit words and back,
 * values that constructors set, and the round trip of an arena player through its elite form.
 */
#include <gtest/gtest.h>

#include "tests/wire/hex.hpp"
#include "wire/records/arena.hpp"
#include "wire/records/data_struct.hpp"
#include "wire/records/guild_war.hpp"

namespace {

using namespace MsgStruct;

TEST(SystemTime, ConvertsToTheSecond) {
  SYSTEMTIME time = DateTime(2017, 3, 6, 14, 7, 9, 250);
  EXPECT_EQ(Encoded(time), Hex("E107 0300 0100 0600 0E00 0700 0900 FA00"));
  // A weekday that contradicts the date is ignored, and the 250 milliseconds are dropped on the
  // way back.
  time.wDayOfWeek = 5;
  EXPECT_EQ(time.GetDateTime(), DateTime(2017, 3, 6, 14, 7, 9));

  time.wDay = 32;
  EXPECT_THROW(time.GetDateTime(), std::out_of_range);
  // The day is still 32, so a year of zero must be answered with the fixed date before the other
  // words are looked at.
  time.wYear = 0;
  EXPECT_EQ(time.GetDateTime(), DateTime(1900, 1, 1, 1, 1, 1));
}

TEST(Records, ConstructorsFillWhatToolTipsNeed) {
  EXPECT_EQ(FromHex(Encoded(ItemInfo(28001, 3))).len(), 80);
  EXPECT_EQ(RuneInfo(5).lv, 1);
  // The id is kept in 16 bits: 70000 - 65536 = 4464.
  EXPECT_EQ(GuildWarGuild(70000, "Owls", 3).guildUID, 4464);
  EXPECT_EQ(DataStruct::ArenaRankInfo(7, 1200, "Ada", "owl", 30).ToString(),
            "UserUID: 7 /UserName: Ada /Point: 1200 /userLevel: 30");
}

TEST(Records, AnArenaPlayerLosesOnlyTheChargeTimeAsAnElitePlayer) {
  ArenaUserInfo player(true);
  player.userUID = 11;
  player.nickName = "Ada";
  player.userLevel = 12;
  player.heroInfoMap[13].lv = 14;
  player.arenaInfo = {1, 2, 3, 4, 5, 6, 7, 8, {13}, 9, DateTime(2020, 1, 2), DateTime(2020, 3, 4)};

  const ArenaUserInfo back{EliteArenaUserInfo(player)};
  // The charge time is cleared in the original, so comparing the encodings covers all the
  // remaining fields, including whether a collection is absent.
  player.arenaInfo.LastStaminaChargeTime = {};
  EXPECT_EQ(Encoded(back), Encoded(player));
  EXPECT_FALSE(back.emblem.IsAbsent());
  EXPECT_FALSE(back.runeInfoMap.IsAbsent());
}

}  // namespace
