#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/guild_dungeon.hpp"
#include "wire/messages/guild_war.hpp"
#include "wire/messages/mail.hpp"

namespace Sandbox {
namespace {

using Change = ChangePermissionType;
using Rank = GuildMemberPermission;

constexpr ErrorCode forbidden = ErrorCode::ACCOUNT_RESTRICTED_CONTENT;

// The fixture's client is the master of a new guild, and the guest has none.
class OwnGuild : public SandboxTest<Profile::Veteran> {
 protected:
  static REQUEST_GUILD_PERMISSION Order(Change change, int64_t targetUID) {
    return {.changePermissionType = change, .targetUserUID = targetUID};
  }
  void SetJoinRule(GuildJoinType rule, int level = 0) {
    client.Ask<RESULT_GUILD_EDIT_INFO>(
        REQUEST_GUILD_EDIT_INFO{.nameText = "Owls", .guildJoinType = rule, .joinValue = level});
  }
  int GuestJoins(bool isInvited = false) {
    return guest.Ask<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}, .isInvited = isInvited})
        .result;
  }
  Rank GuestsNewRank() {
    const Rank rank = guest.Receive<SEND_GUILD_PERMISSION>().guildUserInfo.guildMemberPermission;
    guest.Receive<SEND_MAIL>();
    return rank;
  }

  const int64_t guildUID = client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"}).guildUID;
  TestClient guest;
  const int64_t guestUID = guest.SignIn("tablet").clientInfo.uID;
};

TEST_F(OwnGuild, NobodyGetsPastTheJoinRuleWithoutARealInvitation) {
  SetJoinRule(GuildJoinType::TeamLevel, 41);
  EXPECT_EQ(GuestJoins(), 0);
  SetJoinRule(GuildJoinType::Invite);
  EXPECT_EQ(GuestJoins(), 0);
  EXPECT_EQ(GuestJoins(true), 0);

  client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = guestUID});
  EXPECT_EQ(guest.Receive<SEND_MAIL>().mailInfo.contentsText, "Owls&" + std::to_string(guildUID));
  EXPECT_EQ(GuestJoins(true), 1);
  guest.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, guestUID));
  EXPECT_EQ(GuestJoins(true), 0);
}

TEST_F(OwnGuild, RanksAreChangedOnlyFromAbove) {
  SetJoinRule(GuildJoinType::Admission);
  EXPECT_EQ(GuestJoins(), 2);
  EXPECT_EQ(guest.RefusalOf(Order(Change::AllowJoin, guestUID)), forbidden);
  EXPECT_EQ(client.RefusalOf(Order(Change::ChangeMaster, guestUID)), forbidden);
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::AllowJoin, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::Normal);
  EXPECT_EQ(guest.RefusalOf(Order(Change::KickOff, start.clientInfo.uID)), forbidden);
  EXPECT_EQ(guest.RefusalOf(REQUEST_GUILD_EDIT_INFO{.nameText = "Mine"}), forbidden);

  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::ChangeMaster, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::GuildMaster);
  EXPECT_EQ(client.RefusalOf(Order(Change::KickOff, guestUID)), forbidden);
}

TEST_F(OwnGuild, TheLastMemberTakesTheGuildAlong) {
  SetJoinRule(GuildJoinType::Admission);
  GuestJoins();
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, 0));
  EXPECT_EQ(GuestsNewRank(), Rank::UnJoin);
  EXPECT_EQ(guest.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "owls"}).isSuccess, 0);
}

TEST_F(OwnGuild, ATileBeyondTheAccountsReachCannotBeEntered) {
  const auto map = client.Ask<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{}).guildWarTileInfoMap;
  int32_t within = 0, beyond = 0;
  sandbox.EditPlayer([&](Player& player) {
    for (const auto& [uid, tile] : map) {
      const bool reached =
          IsWithinReach(*player.tables.GuildWarTileAttributeMap(tile.tileID), player.clientInfo.accountLevel);
      (reached ? within : beyond) = uid;
    }
  });
  ASSERT_NE(beyond, 0) << "the map has tiles of stronger monsters than a veteran may fight";
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = beyond}), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  EXPECT_EQ(client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = within}).playCount, 1)
      << "the refusal spent no play";
}

TEST_F(OwnGuild, ATileWonTodayPaysOnceTomorrow) {
  for (int play = 1; play <= 10; ++play) {
    EXPECT_EQ(client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}).playCount, play);
    client.Ask<RESULT_END_GUILD_WAR>(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 3});
  }
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}), ErrorCode::NOT_ENOUGH_CHANGE);
  EXPECT_EQ(guest.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}), ErrorCode::INVALID_GUILD_INFO);

  sandbox.SetClock(mondayNoon.AddHours(12));
  const auto map = guest.Ask<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{}).guildWarTileInfoMap;
  EXPECT_EQ(map.at(1).ownerGuildUID, guildUID);
  const auto news = client.Receive<RESULT_GUILD_WAR_INFO>();
  EXPECT_TRUE(news.availableReward);
  EXPECT_EQ(news.playCount, 0);
  for (int claim = 0; claim < 2; ++claim) {
    EXPECT_EQ(client.Ask<RESULT_GUILD_WAR_REWARD>(REQUEST_GUILD_WAR_REWARD{}).remainGold,
              start.clientInfo.gold - 100'000 + 2'000);
  }
}

TEST_F(OwnGuild, ADungeonsWinnerIsMailedItsShareAndCollectsItOnce) {
  const REQUEST_GUILD_DUNGEON_ENTER enter{.dungeonID = 1};
  client.Ask<RESULT_GUILD_DUNGEON_ENTER>(enter);
  client.Ask<RESULT_GUILD_DUNGEON_RESULT>(REQUEST_GUILD_DUNGEON_RESULT{.killCount = 450});
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::INVALID_TIME);

  sandbox.SetClock(mondayNoon.AddHours(12));
  const auto dungeons = guest.Ask<RESULT_GUILD_DUNGEON_LIST>(REQUEST_GUILD_DUNGEON_LIST{}).guildDungeonInfoList;
  EXPECT_EQ(dungeons.at(0).winnerGuildName, "Owls");
  const REQUEST_READ_MAIL collect{.mailUID = client.Receive<SEND_MAIL>().mailInfo.uID};
  EXPECT_EQ(guest.RefusalOf(collect), ErrorCode::NOT_HAVE_MAIL);
  EXPECT_EQ(client.Ask<RESULT_READ_MAIL>(collect).gold, start.clientInfo.gold - 100'000 + 4'000);
  EXPECT_EQ(client.RefusalOf(collect), ErrorCode::NOT_HAVE_MAIL);
}

}  // namespace
}  // namespace Sandbox
