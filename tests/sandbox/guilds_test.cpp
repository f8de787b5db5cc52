/*
 * Plays guild life with two clients on one sandbox, the master of a new guild and a guest outside
 * it, and checks joining, ranks, names, wars, dungeons and dissolution. The master sets a join
 * rule, the guest tries it, and news of rank or mail is then received from the guest's connection.
 * Where requests cannot bring about a state, such as a full mailbox or a spent counter, the tests
 * edit the realm directly. Day results are reached by moving the clock to midnight and then asking
 * for the war or dungeon lists.
 */
#include "sandbox/guild.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/guild_dungeon.hpp"
#include "wire/messages/guild_war.hpp"
#include "wire/messages/mail.hpp"

namespace Sandbox {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Change = ChangePermissionType;
using Rank = GuildMemberPermission;

// What comes back when the sender's or the target's rank does not allow the order.
constexpr ErrorCode forbidden = ErrorCode::ACCOUNT_RESTRICTED_CONTENT;

// The fixture's client is the master of a new guild, and the guest has none.
class OwnGuild : public SandboxTest<Profile::Veteran> {
 protected:
  static REQUEST_GUILD_PERMISSION Order(Change change, int64_t targetUID) {
    return {.changePermissionType = change, .targetUserUID = targetUID};
  }
  // The edit carries the name along with the rule, so calling this after a rename would call the
  // guild Owls again.
  void SetJoinRule(GuildJoinType rule, int level = 0) {
    client.Ask<RESULT_GUILD_EDIT_INFO>(
        REQUEST_GUILD_EDIT_INFO{.nameText = "Owls", .guildJoinType = rule, .joinValue = level});
  }
  // The result is 0 when the guest is turned away, 1 when it is in and 2 when its application
  // waits for an answer. The invited flag is merely the client's own claim, which the server has
  // to check against the invitations it holds.
  int GuestJoins(bool isInvited = false) {
    return guest.Ask<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}, .isInvited = isInvited})
        .result;
  }
  // A changed rank comes with a mail. Both are taken here, so that neither is left over for a
  // later Receive.
  Rank GuestsNewRank() {
    const Rank rank = guest.Receive<SEND_GUILD_PERMISSION>().guildUserInfo.guildMemberPermission;
    guest.Receive<SEND_MAIL>();
    return rank;
  }

  // Members are set up in the order of their declaration: the guild is founded first, and the
  // guest must exist before it signs in. Founding costs 100'000 gold, which the gold in the start
  // data does not yet reflect, so tests that count gold subtract it.
  const int64_t guildUID = client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"}).guildUID;
  TestClient guest;
  const int64_t guestUID = guest.SignIn("tablet").clientInfo.uID;
};

TEST_F(OwnGuild, NobodyGetsPastTheJoinRuleWithoutARealInvitation) {
  SetJoinRule(GuildJoinType::TeamLevel, 41);
  EXPECT_EQ(GuestJoins(), 0);
  SetJoinRule(GuildJoinType::Invite);
  EXPECT_EQ(GuestJoins(), 0);
  // Claiming an invitation that was never sent gets nobody in.
  EXPECT_EQ(GuestJoins(true), 0);

  client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = guestUID});
  EXPECT_EQ(guest.Receive<SEND_MAIL>().mailInfo.contentsText, "Owls&" + std::to_string(guildUID));
  EXPECT_EQ(GuestJoins(true), 1);
  // Joining used the invitation up: after leaving, the same claim fails.
  guest.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, guestUID));
  EXPECT_EQ(GuestJoins(true), 0);
}

TEST_F(OwnGuild, AnInvitationLapsesOnceItsGuestIsInOrTurnedAway) {
  const auto invite = [&] { client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = guestUID}); };
  SetJoinRule(GuildJoinType::Auto);
  invite();
  guest.Receive<SEND_MAIL>();
  // The guest joins without mentioning the invitation, yet it has to lapse all the same. The realm
  // is looked at directly because an open guild would let the guest in either way.
  EXPECT_EQ(GuestJoins(), 1) << "by the open door";
  sandbox.Edit([&](Realm& realm) { EXPECT_THAT(FindGuild(realm, guildUID)->invitedUIDs, testing::IsEmpty()); });
  SetJoinRule(GuildJoinType::Invite);
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::KickOff, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::UnJoin);
  EXPECT_EQ(GuestJoins(true), 0) << "the old invitation does not let an expelled member back";

  // Under this rule a plain attempt becomes an application. Once it is declined, claiming the old
  // invitation gives 0, not a 2 for a fresh application.
  SetJoinRule(GuildJoinType::Admission);
  invite();
  EXPECT_EQ(GuestJoins(), 2);
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::RefuseJoin, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::UnJoin);
  EXPECT_EQ(GuestJoins(true), 0) << "nor one whose application was declined";
}

TEST_F(OwnGuild, ANameThatReadsAsATakenOneIsTaken) {
  const int64_t gold = guest.SignIn("tablet").clientInfo.gold;
  // Case, width, letters of other scripts that draw alike and marks that draw as nothing, against a bot's guild and
  // against this one.
  for (const char* lookAlike : {"LIONHEART", "Lionhe\u0430rt", "\uFF2C\uFF49\uFF4F\uFF4E\uFF48\uFF45\uFF41\uFF52\uFF54",
                                "0wls", "\u041Ewls", "Oak and Ernber", "Lion\u200Bheart", "Ow\u00ADls"}) {
    SCOPED_TRACE(lookAlike);
    // A look-alike gets an ordinary answer with -1 and the gold untouched, whereas the control
    // codes below are refused with an error code.
    const auto founded = guest.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = lookAlike});
    EXPECT_EQ(founded.isSuccess, -1);
    EXPECT_EQ(founded.remainGold, gold);
  }
  // A control code draws as nothing as well, and has no place in a name.
  for (const char* hidden : {"Ow\x01ls", "Owls\u0085", "Ow\vls"})
    EXPECT_EQ(guest.RefusalOf(REQUEST_GUILD_CREATE{.guildName = hidden}), ErrorCode::INVALID_GUILD_NAME_TEXT) << hidden;
  // A rename reports a taken name as -2, where founding reports it as -1.
  const auto rename = [&](const char* name) {
    return client.Ask<RESULT_GUILD_EDIT_INFO>(REQUEST_GUILD_EDIT_INFO{.nameText = name}).result;
  };
  EXPECT_EQ(rename("Lionhe\u0430rt"), -2);
  // The guild's own entry must not count as a clash, and the new spelling has to be stored
  // although it reads the same as the old.
  EXPECT_EQ(rename("OWLS"), 0) << "its own name in another case";
  sandbox.Edit([&](Realm& realm) { EXPECT_EQ(FindGuild(realm, guildUID)->info.nickname, "OWLS"); });
}

TEST_F(OwnGuild, AnApplicationWaitingWhenTheLeadPassesToABotIsAnswered) {
  const auto bot = client.Ask<RESULT_GUILD_SEARCH_USER2>(REQUEST_GUILD_SEARCH_USER2{.userNickName = "Bramble"});
  // The bot has no client to accept with, yet it must be a member by the time the master leaves,
  // or the guild would dissolve instead of passing on.
  client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = bot.guildUserDetailInfoList.at(0).userUID});
  SetJoinRule(GuildJoinType::Admission);
  EXPECT_EQ(GuestJoins(), 2);
  // The target is 0 because the master is leaving by itself. No person is left to answer the
  // guest's application, so the handover has to settle it.
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, 0));
  EXPECT_EQ(GuestsNewRank(), Rank::Normal);
  // Exactly two members remain, the admitted guest and the bot as master, which also shows that
  // the old master is gone.
  const auto members = guest.Ask<RESULT_GUILD_MEMBER_LIST2>(REQUEST_GUILD_MEMBER_LIST2{}).guildUserDetailInfoList;
  EXPECT_THAT(members,
              testing::UnorderedElementsAre(testing::Field(&GuildUserDetailInfo2::permission, Rank::Normal),
                                            testing::Field(&GuildUserDetailInfo2::permission, Rank::GuildMaster)));
}

TEST_F(OwnGuild, TheDaysPrizesGoToTheMembersOfMidnight) {
  SetJoinRule(GuildJoinType::Auto);
  EXPECT_EQ(GuestJoins(), 1);
  // The master alone fights, so the guest's prizes below come from its membership and not from any
  // play of its own.
  client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 1});
  client.Ask<RESULT_END_GUILD_WAR>(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 3});
  client.Ask<RESULT_GUILD_DUNGEON_ENTER>(REQUEST_GUILD_DUNGEON_ENTER{.dungeonID = 1});
  client.Ask<RESULT_GUILD_DUNGEON_RESULT>(REQUEST_GUILD_DUNGEON_RESULT{.killCount = 450});

  // A minute past midnight, before anyone has looked at the war or the dungeons.
  sandbox.SetClock(mondayNoon.AddHours(12).AddMinutes(1));
  // The guest goes and the newcomer comes after midnight but before the day is settled. Prizes
  // handed out by the membership at the time of settling would go to the wrong one of them.
  client.AskPast<RESULT_GUILD_PERMISSION>(Order(Change::KickOff, guestUID));
  TestClient newcomer;
  newcomer.SignIn("laptop");
  EXPECT_EQ(newcomer.Ask<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}}).result, 1);
  newcomer.AskPast<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{});

  // The tiles claimed, and the dungeon's prizes in the mailbox.
  const auto prizes = [](TestClient& player, const std::string& device) {
    const auto claim = player.AskPast<RESULT_GUILD_WAR_REWARD>(REQUEST_GUILD_WAR_REWARD{});
    const auto account = player.AskPast<RESPONSE_ACCOUNT_LOGIN>(
        REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = device});
    const auto isPrize = [](const auto& mail) { return mail.second.titleText == "GuildDungeonRewardTitle"; };
    return std::pair(claim.rewardTileIDList.size(), std::ranges::count_if(account.Mail, isPrize));
  };
  // The expelled guest gets one tile and one prize mail, and the newcomer, a member by now, gets
  // neither.
  EXPECT_EQ(prizes(guest, "tablet"), std::pair(size_t{1}, std::ptrdiff_t{1}));
  EXPECT_EQ(prizes(newcomer, "laptop"), std::pair(size_t{0}, std::ptrdiff_t{0}));
  EXPECT_EQ(prizes(client, "phone").first, 1u);
}

TEST_F(OwnGuild, ABattleScoresForTheGuildThatItWasEnteredFor) {
  SetJoinRule(GuildJoinType::Auto);
  EXPECT_EQ(GuestJoins(), 1);
  const auto lionheart =
      guest.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "Lionheart"}).guildInfoList.at(0);
  // The master asks, since the guest changes guilds during the test. A guild missing from the
  // ranking counts as 0 points.
  const auto dungeonPoints = [&](int64_t guild) {
    const auto info = client.Ask<RESULT_GUILD_DUNGEON_INFO>(REQUEST_GUILD_DUNGEON_INFO{.dungeonID = 1});
    const auto row = std::ranges::find(info.worldRankList, guild, &GuildDungeonRankInfo::guildUID);
    return row == info.worldRankList.end() ? 0 : row->point;
  };

  const auto scoresOnTile = [&] {
    return client.Ask<RESULT_GUILD_WAR_RANK>(REQUEST_GUILD_WAR_RANK{.tileUID = 2}).tileGuildScoreMap;
  };
  // Lionheart may have a score on the tile already, so the test compares before and after instead
  // of expecting zero.
  const int lionheartBefore = ValueOr(scoresOnTile(), lionheart.uid).score;
  // The guest enters for Owls and finishes as a member of Lionheart. The win with five kills
  // brings Owls 15 points and must leave Lionheart's score as it was.
  guest.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 2});
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::KickOff, guestUID));
  GuestsNewRank();
  EXPECT_EQ(guest.Ask<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = lionheart}).result, 1);
  EXPECT_EQ(guest.Ask<RESULT_END_GUILD_WAR>(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 5}).killCount, 5);
  const auto scores = scoresOnTile();
  EXPECT_EQ(ValueOr(scores, guildUID).score, 15);
  EXPECT_EQ(ValueOr(scores, lionheart.uid).score, lionheartBefore);

  // The same rule from the other side: the guest enters for Lionheart and belongs to no guild when
  // it reports, and the ten kills still count for Lionheart.
  const int before = dungeonPoints(lionheart.uid);
  guest.Ask<RESULT_GUILD_DUNGEON_ENTER>(REQUEST_GUILD_DUNGEON_ENTER{.dungeonID = 1});
  guest.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, guestUID));
  guest.Ask<RESULT_GUILD_DUNGEON_RESULT>(REQUEST_GUILD_DUNGEON_RESULT{.killCount = 10});
  EXPECT_EQ(dungeonPoints(lionheart.uid), before + 10);
}

// A guild is found by any part of its name as it reads, or by its uid, and recommended while it has room; a new name
// takes the place of the old one in every look-up.
TEST_F(OwnGuild, GuildsAreFoundAndRecommendedByWhatTheyAreNow) {
  // A uid of 0 searches by name alone.
  const auto found = [&](const std::string& search, int64_t uid = 0) {
    std::vector<std::string> names;
    for (const GuildInfo& info :
         guest.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.uid = uid, .nickName = search}).guildInfoList) {
      names.push_back(info.nickname);
    }
    return names;
  };
  const auto recommended = [&] {
    std::vector<int64_t> uids;
    for (const GuildInfo& info : guest.Ask<RESULT_GUILD_RECOMMEND>(REQUEST_GUILD_RECOMMEND{}).recommendGuildList) {
      uids.push_back(info.uid);
    }
    return uids;
  };
  // Blanks around the search and its case do not matter, and two letters from the middle are
  // enough. A letter too many, as in "Owlsz" below, finds nothing.
  for (const char* search : {"Owls", " owl", "OWLS ", "wl"}) EXPECT_THAT(found(search), ElementsAre("Owls")) << search;
  EXPECT_THAT(found(std::to_string(guildUID), guildUID), ElementsAre("Owls"));
  EXPECT_THAT(found("Wolves"), ElementsAre("Winter Wolves"));
  EXPECT_THAT(found("Owlsz"), IsEmpty());
  const std::vector<int64_t> open = recommended();
  // Five guilds that were there before, and Owls as the newest at the end. The list is kept to be
  // compared again once Owls is full.
  EXPECT_EQ(open.size(), 6u);
  EXPECT_TRUE(std::ranges::is_sorted(open)) << "oldest first";
  EXPECT_EQ(open.back(), guildUID);

  // This has to come before the rename, because the helper sends the name Owls with every rule.
  SetJoinRule(GuildJoinType::Auto);
  client.Ask<RESULT_GUILD_EDIT_INFO>(REQUEST_GUILD_EDIT_INFO{.nameText = "Larks"});
  EXPECT_THAT(found("owl"), IsEmpty());
  EXPECT_THAT(found("lark"), ElementsAre("Larks"));
  // Only the stored count is raised, to the configured maximum; no members are added.
  sandbox.Edit(
      [&](Realm& realm) { realm.State<Guild>(guildUID).info.memberCount = realm.Config("GuildMaxMemberCount"); });
  EXPECT_THAT(recommended(), ElementsAreArray(open.begin(), open.end() - 1)) << "a full guild is not offered";
  // The old name is free again.
  EXPECT_EQ(guest.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "owls"}).isSuccess, 0);
  // The look-up now gives the new guild, spelled as its founder typed it, and not the renamed one.
  EXPECT_THAT(found("owl"), ElementsAre("owls"));
}

TEST_F(OwnGuild, RanksAreChangedOnlyFromAbove) {
  SetJoinRule(GuildJoinType::Admission);
  EXPECT_EQ(GuestJoins(), 2);
  // An applicant can neither admit itself nor be made master before it has been admitted.
  EXPECT_EQ(guest.RefusalOf(Order(Change::AllowJoin, guestUID)), forbidden);
  EXPECT_EQ(client.RefusalOf(Order(Change::ChangeMaster, guestUID)), forbidden);
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::AllowJoin, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::Normal);
  // A plain member may neither expel the master nor edit the guild.
  EXPECT_EQ(guest.RefusalOf(Order(Change::KickOff, start.clientInfo.uID)), forbidden);
  EXPECT_EQ(guest.RefusalOf(REQUEST_GUILD_EDIT_INFO{.nameText = "Mine"}), forbidden);

  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::ChangeMaster, guestUID));
  EXPECT_EQ(GuestsNewRank(), Rank::GuildMaster);
  // Handing over the lead takes effect at once: the former master has no power over the new one.
  EXPECT_EQ(client.RefusalOf(Order(Change::KickOff, guestUID)), forbidden);
}

TEST_F(OwnGuild, TheLastMemberTakesTheGuildAlong) {
  SetJoinRule(GuildJoinType::Admission);
  GuestJoins();
  // The master is the only member, as the guest merely applied. The guild dissolves, the
  // application is turned down, and both the name and the guest are free for a new founding.
  client.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, 0));
  EXPECT_EQ(GuestsNewRank(), Rank::UnJoin);
  EXPECT_EQ(guest.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "owls"}).isSuccess, 0);
}

TEST_F(OwnGuild, AnInvitationThatAFullMailboxCannotTakeIsRefusedToTheInviter) {
  // Tops the mailbox up to exactly its limit, so one more mail cannot fit; on a full mailbox it
  // does nothing. Each mail is stored under its own new uid, or they would overwrite each other
  // and the loop would not end.
  const auto fill = [&] {
    sandbox.Edit([&](Realm& realm) {
      Player& guestsAccount = *realm.FindPlayer(guestUID);
      while (guestsAccount.mails.size() < mailboxSize) {
        const int64_t uid = realm.NewUID();
        guestsAccount.mails[uid] = {.uID = uid, .mailType = MailType::Operator, .titleText = "WelcomeTitle"};
      }
    });
  };
  const REQUEST_GUILD_INVITE invitation{.targetUserUID = guestUID};
  SetJoinRule(GuildJoinType::Invite);
  fill();
  // The inviter hears of the failure, and no invitation may be recorded, or the guest could join
  // on one that it was never told of.
  EXPECT_EQ(client.RefusalOf(invitation), mailboxFull);
  EXPECT_EQ(GuestJoins(true), 0) << "an invitation that never came lets nobody in";

  // Frees one place, just enough for the invitation's mail.
  sandbox.Edit([&](Realm& realm) {
    auto& mails = realm.FindPlayer(guestUID)->mails;
    mails.erase(mails.begin());
  });
  client.Ask<RESULT_GUILD_INVITE>(invitation);
  guest.Receive<SEND_MAIL>();
  fill();
  // Repeating an invitation sends no second mail, so the full mailbox does not stand in its way.
  client.Ask<RESULT_GUILD_INVITE>(invitation);  // the invitation is there already
  EXPECT_EQ(GuestJoins(true), 1);
}

TEST_F(OwnGuild, FoundingGoesOnPastTheTopOfTheCountWithNumbersThatCarryNothingOver) {
  const auto found = [&](const char* name) {
    return guest.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = name}).guildUID;
  };
  // The guest is the sole member of each guild it founds here, so leaving dissolves it.
  const auto leave = [&] { guest.Ask<RESULT_GUILD_PERMISSION>(Order(Change::UnJoin, guestUID)); };
  const auto fight = [&](int16_t tileUID) {
    guest.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = tileUID});
    guest.Ask<RESULT_END_GUILD_WAR>(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 500});
  };
  const REQUEST_GUILD_DUNGEON_ENTER dungeon{.dungeonID = 1};

  // Moles holds a tile for the day, and the map still shows its number once it is dissolved.
  const int64_t moles = found("Moles");
  // The win makes Moles the owner once midnight has passed. The list must be asked for before the
  // guild is left, so that the tile is settled while Moles still exists.
  fight(1);
  sandbox.SetClock(mondayNoon.AddHours(12));
  EXPECT_EQ(
      guest.AskPast<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{}).guildWarTileInfoMap.at(1).ownerGuildUID,
      moles);
  leave();
  // Voles scores on a tile and plays a dungeon, which locks it for a while; what it did leaves with it.
  const int64_t voles = found("Voles");
  fight(2);
  guest.Ask<RESULT_GUILD_DUNGEON_ENTER>(dungeon);
  guest.Ask<RESULT_GUILD_DUNGEON_RESULT>(REQUEST_GUILD_DUNGEON_RESULT{.killCount = 10});
  const auto guildLines = [&] {
    return guest.Ask<RESULT_LOAD_CHAT>(REQUEST_LOAD_CHAT{.roomNumber = 7}).guildChatMsgInfoList.size();
  };
  // A chat line opens with its sender's name in brackets, so the name is needed to build one.
  std::string name;
  sandbox.Edit([&](Realm& realm) { name = realm.FindPlayer(guestUID)->clientInfo.nickName; });
  // A guild's chat room is numbered 1000 plus its uid. A guild that takes over the uid therefore
  // takes over the room number too, and old lines would show up there unless they were removed.
  guest.Send(REQUEST_SAVE_CHAT{.chatString = "[" + name + "] : voles only",
                               .chatType = ChatType::GuildChat,
                               .roomNumber = static_cast<int32_t>(1000 + voles)});
  ASSERT_EQ(guildLines(), 1u);
  leave();

  // The counter stands at the top of a 16-bit number, 32767, so the next founding cannot simply
  // count on and has to look for a free number from below.
  sandbox.Edit([](Realm& realm) { realm.State<GuildCounter>().lastUID = std::numeric_limits<int16_t>::max(); });
  const int64_t newts = found("Newts");
  EXPECT_EQ(newts, voles) << "the first number that neither a guild holds nor the map shows, " << moles << "'s being";
  const auto scores = client.Ask<RESULT_GUILD_WAR_RANK>(REQUEST_GUILD_WAR_RANK{.tileUID = 2}).tileGuildScoreMap;
  // Newts has the number of Voles but none of its past: no score on the tile, no chat lines, and
  // no lock on the dungeon, which would refuse the entry below.
  EXPECT_EQ(ValueOr(scores, newts).score, 0);
  EXPECT_EQ(guildLines(), 0u) << "Voles' room is not Newts'";
  guest.Ask<RESULT_GUILD_DUNGEON_ENTER>(dungeon);
  leave();
  // The count goes on from Newts' number instead of handing it out again straight after Newts
  // dissolved.
  EXPECT_GT(found("Toads"), newts);
}

TEST_F(OwnGuild, ATileBeyondTheAccountsReachCannotBeEntered) {
  const auto map = client.Ask<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{}).guildWarTileInfoMap;
  int32_t within = 0, beyond = 0;
  // The account's own tables and level decide which tiles it may enter. Of each sort the last tile
  // seen is kept, and 0 means that none was found.
  sandbox.EditPlayer([&](Player& player) {
    for (const auto& [uid, tile] : map) {
      const bool reached =
          IsWithinReach(*player.tables.GuildWarTileAttributeMap(tile.tileID), player.clientInfo.accountLevel);
      (reached ? within : beyond) = uid;
    }
  });
  ASSERT_NE(beyond, 0) << "the map has tiles of stronger monsters than a veteran may fight";
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = beyond}), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  // The count is 1 and not 2, so the refused entry was not counted.
  EXPECT_EQ(client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = within}).playCount, 1)
      << "the refusal spent no play";
}

TEST_F(OwnGuild, ATileWonTodayPaysOnceTomorrow) {
  // Ten entries a day are allowed, and the eleventh is refused. The guest's refusal has another
  // cause: it has no guild.
  for (int play = 1; play <= 10; ++play) {
    EXPECT_EQ(client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}).playCount, play);
    client.Ask<RESULT_END_GUILD_WAR>(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 3});
  }
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}), ErrorCode::NOT_ENOUGH_CHANGE);
  EXPECT_EQ(guest.RefusalOf(REQUEST_ENTER_GUILD_WAR{.tileUID = 1}), ErrorCode::INVALID_GUILD_INFO);

  sandbox.SetClock(mondayNoon.AddHours(12));
  // The guest's look at the map is enough to settle the day, and the master then gets the news
  // unasked, with its plays back at 0.
  const auto map = guest.Ask<RESULT_GUILD_WAR_TILE_LIST>(REQUEST_GUILD_WAR_TILE_LIST{}).guildWarTileInfoMap;
  EXPECT_EQ(map.at(1).ownerGuildUID, guildUID);
  const auto news = client.Receive<RESULT_GUILD_WAR_INFO>();
  EXPECT_TRUE(news.availableReward);
  EXPECT_EQ(news.playCount, 0);
  // The second claim is answered like the first but pays nothing: both times the gold is the start
  // less 100'000 for the founding plus the 2'000 prize.
  for (int claim = 0; claim < 2; ++claim) {
    EXPECT_EQ(client.Ask<RESULT_GUILD_WAR_REWARD>(REQUEST_GUILD_WAR_REWARD{}).remainGold,
              start.clientInfo.gold - 100'000 + 2'000);
  }
}

TEST_F(OwnGuild, ADungeonsWinnerIsMailedItsShareAndCollectsItOnce) {
  const REQUEST_GUILD_DUNGEON_ENTER enter{.dungeonID = 1};
  client.Ask<RESULT_GUILD_DUNGEON_ENTER>(enter);
  client.Ask<RESULT_GUILD_DUNGEON_RESULT>(REQUEST_GUILD_DUNGEON_RESULT{.killCount = 450});
  // A dungeon that has just been played stays closed for a while, even to the guild that played
  // it.
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::INVALID_TIME);

  sandbox.SetClock(mondayNoon.AddHours(12));
  // Asking for the list after midnight brings out the winner, and the prize mail follows to the
  // master. That is why the list comes before the mail is received.
  const auto dungeons = guest.Ask<RESULT_GUILD_DUNGEON_LIST>(REQUEST_GUILD_DUNGEON_LIST{}).guildDungeonInfoList;
  EXPECT_EQ(dungeons.at(0).winnerGuildName, "Owls");
  const REQUEST_READ_MAIL collect{.mailUID = client.Receive<SEND_MAIL>().mailInfo.uID};
  // A mail's uid is of no use to another account. The owner collects 4'000 gold on top of what the
  // founding left, and the mail is then gone, so it cannot pay twice.
  EXPECT_EQ(guest.RefusalOf(collect), ErrorCode::NOT_HAVE_MAIL);
  EXPECT_EQ(client.Ask<RESULT_READ_MAIL>(collect).gold, start.clientInfo.gold - 100'000 + 4'000);
  EXPECT_EQ(client.RefusalOf(collect), ErrorCode::NOT_HAVE_MAIL);
}

}  // namespace
}  // namespace Sandbox
