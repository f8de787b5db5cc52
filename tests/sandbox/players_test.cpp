// Several players on one sandbox at once: what each is told agrees with what the others are told, and with the
// sandbox's own records.
#include "sandbox/dispatcher.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/seed.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/profile.hpp"

namespace Sandbox {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Change = ChangePermissionType;
using Rank = GuildMemberPermission;

// A player of their own, signed in from an address of their own when one is given.
struct Someone {
  explicit Someone(const std::string& device, const std::string& from = "")
      : device(device), game(Service::Game, from), account(game.SignIn(device)) {}
  int64_t uid() const { return account.clientInfo.uID; }
  const std::string& name() const { return account.clientInfo.nickName; }

  std::string device;
  TestClient game;
  RESPONSE_ACCOUNT_LOGIN account;
};

// The answer's protocol, or the error's code, of the next frame.
std::variant<Protocol, ErrorCode> NextOutcome(TestClient& client) {
  Nexo::buffer frame = client.NextFrame();
  if (ProtocolOf(frame) == Protocol::ERROR_MSG) return frame.extract<SMESSAGE_ERROR>().errorCode;
  return ProtocolOf(frame);
}

class Players : public SandboxTest<Profile::Veteran> {
 protected:
  int64_t FoundGuild(TestClient& master, GuildJoinType rule) {
    const int64_t uid = master.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"}).guildUID;
    master.Ask<RESULT_GUILD_EDIT_INFO>(REQUEST_GUILD_EDIT_INFO{.nameText = "Owls", .guildJoinType = rule});
    return uid;
  }
  static int Join(TestClient& player, int64_t guildUID) {
    return player.Ask<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}}).result;
  }
  static std::vector<std::pair<int64_t, Rank>> Members(TestClient& member) {
    std::vector<std::pair<int64_t, Rank>> members;
    for (const auto& row : member.Ask<RESULT_GUILD_MEMBER_LIST2>(REQUEST_GUILD_MEMBER_LIST2{}).guildUserDetailInfoList)
      members.emplace_back(row.userUID, row.permission);
    return members;
  }
  // As the sandbox keeps them.
  std::vector<std::pair<int64_t, Rank>> Roster(int64_t guildUID) {
    std::vector<std::pair<int64_t, Rank>> roster;
    sandbox.Edit([&](Realm& realm) {
      for (int64_t uid : FindGuild(realm, guildUID)->rosterUIDs)
        roster.emplace_back(uid, realm.FindPlayer(uid)->guildUserInfo.guildMemberPermission);
    });
    return roster;
  }
  template <class Read>
  auto Record(int64_t accountUID, Read read) {
    decltype(read(std::declval<Player&>())) value{};
    sandbox.Edit([&](Realm& realm) { value = read(*realm.FindPlayer(accountUID)); });
    return value;
  }
};

TEST_F(Players, TwoRacingForAGuildsLastPlaceAgreeWithItOnTen) {
  const int64_t guildUID = FoundGuild(client, GuildJoinType::Auto);
  std::vector<std::unique_ptr<Someone>> others;
  for (int member = 1; member < 9; ++member) {
    others.push_back(std::make_unique<Someone>(fmt::format("member{}", member)));
    EXPECT_EQ(Join(others.back()->game, guildUID), 1);
  }
  Someone first("first"), second("second");
  first.game.Send(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}});
  second.game.Send(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}});
  const int firstResult = first.game.Receive<RESULT_GUILD_JOIN>().result;
  const int secondResult = second.game.Receive<RESULT_GUILD_JOIN>().result;
  EXPECT_THAT((std::vector{firstResult, secondResult}), UnorderedElementsAre(1, 3))
      << "one joins, one is told it is full";
  Someone& in = firstResult == 1 ? first : second;
  Someone& out = firstResult == 1 ? second : first;

  const auto members = Members(client);
  EXPECT_EQ(members.size(), 10u);
  EXPECT_EQ(Members(in.game), members);
  EXPECT_EQ(Roster(guildUID), members);
  EXPECT_EQ(in.game.Ask<RESULT_GUILD_INFO>(REQUEST_GUILD_INFO{}).guildInfo.memberCount, 10);
  const auto found = out.game.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "Owls"}).guildInfoList;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].memberCount, 10);
  EXPECT_EQ(Record(out.uid(), [](Player& player) { return player.guildUserInfo.guildUID; }), 0);
}

TEST_F(Players, AnHeirAdmitsTheApplicantThatWasWaiting) {
  const int64_t guildUID = FoundGuild(client, GuildJoinType::Auto);
  Someone heir("heir"), applicant("applicant");
  EXPECT_EQ(Join(heir.game, guildUID), 1);
  client.Ask<RESULT_GUILD_EDIT_INFO>(
      REQUEST_GUILD_EDIT_INFO{.nameText = "Owls", .guildJoinType = GuildJoinType::Admission});
  EXPECT_EQ(Join(applicant.game, guildUID), 2);

  client.Ask<RESULT_GUILD_PERMISSION>(REQUEST_GUILD_PERMISSION{.changePermissionType = Change::UnJoin});
  EXPECT_EQ(heir.game.Receive<SEND_GUILD_PERMISSION>().guildUserInfo.guildMemberPermission, Rank::GuildMaster);
  heir.game.Receive<SEND_MAIL>();
  EXPECT_THAT(Roster(guildUID),
              ElementsAre(std::pair(heir.uid(), Rank::GuildMaster), std::pair(applicant.uid(), Rank::WatingForJoin)))
      << "the application waits for the heir";

  heir.game.Ask<RESULT_GUILD_PERMISSION>(
      REQUEST_GUILD_PERMISSION{.changePermissionType = Change::AllowJoin, .targetUserUID = applicant.uid()});
  EXPECT_EQ(applicant.game.Receive<SEND_GUILD_PERMISSION>().guildUserInfo.guildMemberPermission, Rank::Normal);
  applicant.game.Receive<SEND_MAIL>();
  const auto members = Members(heir.game);
  EXPECT_THAT(members, ElementsAre(std::pair(heir.uid(), Rank::GuildMaster), std::pair(applicant.uid(), Rank::Normal)));
  EXPECT_EQ(Members(applicant.game), members);
  EXPECT_EQ(Roster(guildUID), members);
  EXPECT_EQ(client.RefusalOf(REQUEST_GUILD_MEMBER_LIST2{}), ErrorCode::INVALID_GUILD_INFO);
}

// Each player on a device of his own, since a chat connection speaks for the accounts at its address.
TEST_F(Players, AnExpelledMemberStopsHearingTheGuildsRoomAtOnce) {
  Someone master("master", "127.0.0.4"), expelled("expelled", "127.0.0.5"), keeper("keeper", "127.0.0.6");
  const int64_t guildUID = FoundGuild(master.game, GuildJoinType::Auto);
  EXPECT_EQ(Join(expelled.game, guildUID), 1);
  EXPECT_EQ(Join(keeper.game, guildUID), 1);
  const uint32_t room = 1000 + static_cast<uint32_t>(guildUID);
  TestClient masterChat(Service::Chat, "127.0.0.4"), expelledChat(Service::Chat, "127.0.0.5"),
      keeperChat(Service::Chat, "127.0.0.6");
  for (TestClient* chat : {&masterChat, &expelledChat, &keeperChat})
    chat->Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = room});
  const auto line = [](const Someone& writer, const std::string& text) {
    return SEND_NEW_CHATTING_MSG{.chatType = ChatType::GuildChat, .sendMsg = "[" + writer.name() + "] : " + text};
  };
  masterChat.Send(line(master, "welcome"));
  EXPECT_EQ(expelledChat.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, line(master, "welcome").sendMsg);
  EXPECT_EQ(keeperChat.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, line(master, "welcome").sendMsg);

  master.game.Ask<RESULT_GUILD_PERMISSION>(
      REQUEST_GUILD_PERMISSION{.changePermissionType = Change::KickOff, .targetUserUID = expelled.uid()});
  EXPECT_EQ(expelled.game.Receive<SEND_GUILD_PERMISSION>().guildUserInfo.guildMemberPermission, Rank::UnJoin);
  EXPECT_EQ(Record(expelled.uid(), [](Player& player) { return player.guildUserInfo.guildUID; }), 0);
  masterChat.Send(line(master, "members only"));
  expelledChat.Send(line(expelled, "still here"));
  EXPECT_EQ(keeperChat.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, line(master, "members only").sendMsg);
  masterChat.Send(line(master, "last"));
  EXPECT_EQ(keeperChat.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, line(master, "last").sendMsg)
      << "the expelled member's line did not come between";
  // A line that had come to them would come before these answers.
  expelledChat.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
  masterChat.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
}

TEST_F(Players, ADefenceThatHoldsIsBookedOnBothSidesWithItsMail) {
  Someone defender("defender");
  const ArenaUserInfo opponent = OfferOf(client, defender.uid());
  client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = opponent});
  client.Ask<RESULT_END_ARENA>(REQUEST_END_ARENA{.isWin = false, .defenderUid = defender.uid()});

  const MailInfo mail = defender.game.Receive<SEND_MAIL>().mailInfo;
  EXPECT_EQ(mail.titleText, "Arena/DefenceMail");
  EXPECT_EQ(mail.contentsText, start.clientInfo.nickName);
  const auto attackersLog = client.Ask<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  const auto defendersLog = defender.game.Ask<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  EXPECT_THAT(attackersLog, ElementsAre(testing::AllOf(Field(&VsUserInfo::userUID, defender.uid()),
                                                       Field(&VsUserInfo::vsResult, VsResult::Defeat))));
  EXPECT_THAT(defendersLog, ElementsAre(testing::AllOf(Field(&VsUserInfo::userUID, start.clientInfo.uID),
                                                       Field(&VsUserInfo::vsResult, VsResult::Defense))));
  ASSERT_EQ(defendersLog.size(), 1u);
  EXPECT_EQ(attackersLog[0].fightDate, defendersLog[0].fightDate);
  EXPECT_EQ(Record(defender.uid(), [](Player& player) { return player.arenaInfo.Defense; }), 1);
  EXPECT_EQ(Record(start.clientInfo.uID, [](Player& player) { return player.arenaInfo.LoseCount; }), 1);
  EXPECT_EQ(Record(defender.uid(), [](Player& player) { return player.mails.size(); }),
            defender.account.Mail.size() + 1);
}

// Others see a new name at once wherever they see its player, letters find him by his account, and the old name is
// free for anyone.
TEST_F(Players, ARenameShowsAtOnceAndLeavesTheOldNameFree) {
  const int64_t guildUID = FoundGuild(client, GuildJoinType::Auto);
  Someone renamed("renamed"), third("third");
  const std::string oldName = renamed.name();
  EXPECT_EQ(Join(renamed.game, guildUID), 1);
  const ArenaUserInfo opponent = OfferOf(renamed.game, start.clientInfo.uID);
  renamed.game.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = opponent});
  renamed.game.Ask<RESULT_END_ARENA>(REQUEST_END_ARENA{.isWin = true, .defenderUid = start.clientInfo.uID});
  renamed.game.Ask<RESULT_SEND_MAIL_USER>(
      REQUEST_SEND_MAIL_USER{.receiverUserUID = start.clientInfo.uID, .contents = "before"});
  const MailInfo letter = client.Receive<SEND_MAIL>().mailInfo;
  EXPECT_EQ(letter.titleText, oldName);

  EXPECT_EQ(
      renamed.game.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"}).changedNickname,
      "Nightjar");
  const auto rows = client.Ask<RESULT_GUILD_MEMBER_LIST2>(REQUEST_GUILD_MEMBER_LIST2{}).guildUserDetailInfoList;
  EXPECT_THAT(rows, testing::Contains(testing::AllOf(Field(&GuildUserDetailInfo2::userUID, renamed.uid()),
                                                     Field(&GuildUserDetailInfo2::nickName, "Nightjar"))));
  const auto ranks = third.game.Ask<RESULT_ARENA_RANK_LIST>(REQUEST_ARENA_RANK_LIST{}).rankUserList;
  EXPECT_THAT(ranks, testing::Contains(testing::AllOf(Field(&DataStruct::ArenaRankInfo::UserUID, renamed.uid()),
                                                      Field(&DataStruct::ArenaRankInfo::UserName, "Nightjar"))));

  client.Ask<RESULT_SEND_MAIL_USER>(REQUEST_SEND_MAIL_USER{.receiverUserUID = letter.evenID, .contents = "reply"});
  const MailInfo reply = renamed.game.Receive<SEND_MAIL>().mailInfo;
  EXPECT_EQ(reply.contentsText, "reply");
  EXPECT_EQ(reply.titleText, start.clientInfo.nickName);

  const auto claimed = third.game.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = oldName});
  EXPECT_EQ(claimed.existNickName, 0);
  EXPECT_EQ(claimed.changedNickname, oldName);
  EXPECT_EQ(Record(third.uid(), [](Player& player) { return std::string(player.clientInfo.nickName); }), oldName);
  EXPECT_EQ(Record(renamed.uid(), [](Player& player) { return std::string(player.clientInfo.nickName); }), "Nightjar");
}

TEST_F(Players, ANameClaimedByTwoAtOnceGoesToOneAndTheOtherPaysNothing) {
  Someone first("first"), second("second");
  const REQUEST_CHANGE_NICKNAME claim{.changeNickname = "Nightjar"};
  first.game.Send(claim);
  second.game.Send(claim);
  const auto firstAnswer = first.game.Receive<RESULT_CHANGE_NICKNAME>();
  const auto secondAnswer = second.game.Receive<RESULT_CHANGE_NICKNAME>();
  ASSERT_NE(firstAnswer.existNickName == 0, secondAnswer.existNickName == 0) << "one of them has it";
  Someone& winner = firstAnswer.existNickName == 0 ? first : second;
  Someone& loser = firstAnswer.existNickName == 0 ? second : first;
  const auto& lost = firstAnswer.existNickName == 0 ? secondAnswer : firstAnswer;
  EXPECT_EQ(lost.remainCrystal, loser.account.clientInfo.crystal);

  const auto held = [&](const Someone& player) {
    return Record(player.uid(), [](Player& player) {
      return std::pair(std::string(player.clientInfo.nickName), player.clientInfo.crystal);
    });
  };
  EXPECT_EQ(held(winner).first, "Nightjar");
  EXPECT_LT(held(winner).second, winner.account.clientInfo.crystal);
  EXPECT_EQ(held(loser), std::pair(loser.name(), loser.account.clientInfo.crystal));
  EXPECT_EQ(loser.game.SignIn(loser.device).clientInfo.crystal, loser.account.clientInfo.crystal);
}

TEST_F(Players, CrossingLettersAllArriveAndAMailboxsLastPlaceTakesOneOfTwo) {
  Someone first("first"), second("second");
  first.game.Send(REQUEST_SEND_MAIL_USER{.receiverUserUID = second.uid(), .contents = "to second"});
  second.game.Send(REQUEST_SEND_MAIL_USER{.receiverUserUID = first.uid(), .contents = "to first"});
  // Each gets its answer and the other's letter, in either order.
  const auto arrivals = [](TestClient& player) {
    std::vector<std::string> arrived;
    for (int frame = 0; frame < 2; ++frame) {
      Nexo::buffer next = player.NextFrame();
      arrived.push_back(ProtocolOf(next) == Protocol::SEND_MAIL
                            ? std::string(next.extract<SEND_MAIL>().mailInfo.contentsText)
                            : "answered");
    }
    return arrived;
  };
  EXPECT_THAT(arrivals(first.game), UnorderedElementsAre("answered", "to first"));
  EXPECT_THAT(arrivals(second.game), UnorderedElementsAre("answered", "to second"));

  int64_t fullUID = 0;
  {
    Someone away("away");
    fullUID = away.uid();
  }
  constexpr size_t mailboxSize = 100;
  sandbox.Edit([&](Realm& realm) {
    Player& away = *realm.FindPlayer(fullUID);
    while (away.mails.size() < mailboxSize - 1)
      away.ReceiveMail({.mailType = MailType::Operator, .titleText = "filler"});
  });
  first.game.Send(REQUEST_SEND_MAIL_USER{.receiverUserUID = fullUID, .contents = "one"});
  second.game.Send(REQUEST_SEND_MAIL_USER{.receiverUserUID = fullUID, .contents = "two"});
  const std::variant<Protocol, ErrorCode> sent = Protocol::RESULT_SEND_MAIL_USER, refused = mailboxFull;
  EXPECT_THAT((std::vector{NextOutcome(first.game), NextOutcome(second.game)}), UnorderedElementsAre(sent, refused));
  // Only a full mailbox is refused as one: a letter that could never be sent says so whatever the mailbox holds.
  EXPECT_EQ(first.game.RefusalOf(REQUEST_SEND_MAIL_USER{.receiverUserUID = fullUID, .contents = "a/b"}),
            ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  EXPECT_EQ(first.game.RefusalOf(REQUEST_SEND_MAIL_USER{.receiverUserUID = fullUID, .contents = "three"}), mailboxFull);
  const auto letters = Record(fullUID, [](Player& player) {
    std::vector<std::string> letters;
    for (const auto& [uid, mail] : player.mails)
      if (mail.mailType == MailType::User) letters.push_back(mail.contentsText);
    return std::pair(player.mails.size(), letters);
  });
  EXPECT_EQ(letters.first, mailboxSize);
  EXPECT_THAT(letters.second, testing::ElementsAre(testing::AnyOf("one", "two")));
}

// Renaming the guild between invitations made each one look new, so that a guild could fill anyone's mailbox.
TEST_F(Players, AGuildInvitesOnceUnderWhateverName) {
  FoundGuild(client, GuildJoinType::Invite);
  Someone guest("guest");
  for (const char* name : {"Owls", "Larks", "Owls of the North", "Larks"}) {
    client.Ask<RESULT_GUILD_EDIT_INFO>(
        REQUEST_GUILD_EDIT_INFO{.nameText = name, .guildJoinType = GuildJoinType::Invite});
    client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = guest.uid()});
  }
  const auto invitations = Record(guest.uid(), [](Player& player) {
    return std::ranges::count(player.mails, MailType::Guild, [](const auto& entry) { return entry.second.mailType; });
  });
  EXPECT_EQ(invitations, 1);
}

// Every player invited stayed on the guild's list until he joined somewhere, so that a guild that had invited enough
// players could no longer store itself, and each request that touched it failed.
TEST_F(Players, AGuildKeepsItsLatestInvitationsOpenAndLetsTheOldestLapse) {
  const int64_t guildUID = FoundGuild(client, GuildJoinType::Invite);
  Someone first("first"), last("last");
  client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = first.uid()});
  sandbox.Edit([&](Realm& realm) {
    // As many as the guild's record can hold, of players long gone.
    auto& invited = FindGuild(realm, guildUID)->invitedUIDs;
    while (invited.size() < std::numeric_limits<int16_t>::max()) invited.push_back(-CountOf(invited));
  });
  client.Ask<RESULT_GUILD_INVITE>(REQUEST_GUILD_INVITE{.targetUserUID = last.uid()});
  const auto accept = [&](Someone& guest) {
    return guest.game.AskPast<RESULT_GUILD_JOIN>(REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}, .isInvited = true})
        .result;
  };
  EXPECT_EQ(accept(last), 1);
  EXPECT_EQ(accept(first), 0) << "the oldest invitation has lapsed";
}

// Notices from the game stop at a full mailbox without failing the request that sent them, an invitation is refused
// to its sender as a letter is, and what the player has earned waits there for room.
TEST_F(Players, AFullMailboxTakesNoMoreNoticesAndKeepsRewardsWaiting) {
  FoundGuild(client, GuildJoinType::Invite);
  Someone guest("guest");
  constexpr size_t mailboxSize = 100;
  sandbox.Edit([&](Realm& realm) {
    Player& player = *realm.FindPlayer(guest.uid());
    while (player.mails.size() < mailboxSize)
      player.ReceiveMail({.mailType = MailType::Operator, .titleText = "filler"});
  });
  EXPECT_EQ(client.RefusalOf(REQUEST_GUILD_INVITE{.targetUserUID = guest.uid()}), mailboxFull);
  sandbox.Edit([&](Realm& realm) {
    realm.FindPlayer(guest.uid())
        ->ReceiveMail({.mailType = MailType::Operator, .titleText = "prize"},
                      std::array{Reward{RewardType::Crystal, 0, 50}});
  });
  const auto titles = [&] {
    return Record(guest.uid(), [](Player& player) {
      std::vector<std::string> titles;
      for (const auto& [uid, mail] : player.mails) titles.push_back(mail.titleText);
      return titles;
    });
  };
  EXPECT_EQ(titles().size(), mailboxSize);
  EXPECT_THAT(titles(), testing::Not(testing::Contains(testing::AnyOf("", "prize"))))
      << "neither the invitation nor the prize";

  const int64_t filler = Record(guest.uid(), [](Player& player) { return player.mails.begin()->first; });
  EXPECT_EQ(guest.game.AskPast<RESULT_READ_MAIL>(REQUEST_READ_MAIL{.mailUID = filler}).mailUID, filler);
  EXPECT_EQ(titles().size(), mailboxSize);
  EXPECT_THAT(titles(), testing::Contains("prize"));
  TestClient again;
  const auto account = again.SignIn(guest.device);
  EXPECT_EQ(account.Mail.size(), mailboxSize);
  const int64_t prize =
      std::ranges::find_if(account.Mail, [](const auto& entry) { return entry.second.titleText == "prize"; })->first;
  EXPECT_EQ(again.Ask<RESULT_READ_MAIL>(REQUEST_READ_MAIL{.mailUID = prize}).crystal, account.clientInfo.crystal + 50);
}

// An older sandbox let mailboxes grow without a bound. Such a record outgrows any fixed buffer, yet its owner signs in,
// and a season that pays him still settles for everyone.
TEST_F(Players, AnAccountOfManyLongMailsSignsInAndTakesItsSeasonsPay) {
  Someone large("large");
  constexpr int mails = 150;
  sandbox.Edit([&](Realm& realm) {
    Player& player = *realm.FindPlayer(large.uid());
    for (int mail = 0; mail < mails; ++mail) {
      const int64_t uid = realm.NewUID();
      player.mails[uid] = {.uID = uid, .mailType = MailType::Guild, .contentsText = std::string(4'000, 'x')};
    }
    player.arenaInfo.SeasonScore = 1'000;
  });
  TestClient again;
  EXPECT_GE(again.SignIn(large.device).Mail.size(), static_cast<size_t>(mails));

  sandbox.SetClock(mondayNoon.AddDays(1));
  const auto window = client.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
  EXPECT_EQ(window.endTime.GetDateTime(), mondayNoon.AddDays(2).Date());
  EXPECT_EQ(Record(large.uid(), [](Player& player) { return player.arenaInfo.SeasonScore; }), 0);
}

// The very name comes first, whatever the uids of those whose names hold it.
TEST_F(Players, ASearchListsTheVeryNameFirst) {
  std::vector<int64_t> kims;
  sandbox.Edit([&](Realm& realm) {
    for (int number = 0; number < 40; ++number) {
      Player& player = AddAccount(realm, Profile::New);
      player.clientInfo.nickName = fmt::format("Kim{}", number);
      kims.push_back(player.UID());
    }
    AddAccount(realm, Profile::New).clientInfo.nickName = "Kim";
  });
  for (const char* search : {"Kim", "kim", " KIM "}) {
    const auto players = client.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = search}).userInfoList;
    ASSERT_EQ(players.size(), 30u) << search;
    EXPECT_EQ(players[0].nickName, "Kim") << search;
    EXPECT_EQ(players[1].nickName, "Kim0") << search;
    const auto members = client.Ask<RESULT_GUILD_SEARCH_USER2>(REQUEST_GUILD_SEARCH_USER2{.userNickName = search})
                             .guildUserDetailInfoList;
    ASSERT_EQ(members.size(), 30u) << search;
    EXPECT_EQ(members[0].nickName, "Kim") << search;
  }

  // Shorter searches are read from every name, longer ones through an index of names' parts: both forget an old name.
  sandbox.Edit([&](Realm& realm) { realm.FindPlayer(kims[0])->clientInfo.nickName = "Owl"; });
  for (const auto& [search, first] : {std::pair("Ki", "Kim1"), std::pair("Kim", "Kim")}) {
    const auto players = client.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = search}).userInfoList;
    ASSERT_EQ(players.size(), 30u) << search;
    EXPECT_EQ(players[0].nickName, first) << search;
    EXPECT_THAT(players, testing::Not(testing::Contains(Field(&UserInfoSimple::nickName, "Owl")))) << search;
  }
  const auto owls = client.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "ow"}).userInfoList;
  EXPECT_THAT(owls, testing::Contains(Field(&UserInfoSimple::nickName, "Owl")));
}

// No name holds a NUL, so a search that holds one finds nobody, however short or long it is.
TEST_F(Players, ASearchHoldingANulFindsNobody) {
  sandbox.Edit([&](Realm& realm) { AddAccount(realm, Profile::New).clientInfo.nickName = "Kim"; });
  using namespace std::string_literals;
  for (const std::string& search : {"\0"s, "K\0"s, "Kim\0"s, "\0Kim"s, "Ki\0m"s}) {
    EXPECT_THAT(client.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = search}).userInfoList, IsEmpty());
    EXPECT_THAT(client.Ask<RESULT_GUILD_SEARCH_USER2>(REQUEST_GUILD_SEARCH_USER2{.userNickName = search})
                    .guildUserDetailInfoList,
                IsEmpty());
    EXPECT_THAT(client.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "Lion" + search}).guildInfoList,
                IsEmpty());
  }
}

TEST_F(Players, AnArenaFightGoesOnlyAgainstARivalThatTheLastWindowOffered) {
  int64_t newcomer = 0;
  sandbox.Edit([&](Realm& realm) { newcomer = AddAccount(realm, Profile::New).UID(); });
  ArenaUserInfo unoffered;
  unoffered.userUID = newcomer;
  const auto plays = [&] {
    return Record(start.clientInfo.uID, [](Player& player) { return player.arenaInfo.Stamina; });
  };
  const int before = plays();
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_ARENA{.arenaUserInfo = unoffered}), ErrorCode::ARENA_NOT_MAKE_VS_USERMAP)
      << "before any window";
  const auto offered = client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList;
  ASSERT_FALSE(offered.empty());
  ASSERT_THAT(offered, testing::Not(testing::Contains(Field(&ArenaUserInfo::userUID, newcomer))));
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_ARENA{.arenaUserInfo = unoffered}), ErrorCode::ARENA_NOT_MAKE_VS_USERMAP);
  EXPECT_EQ(client.RefusalOf(REQUEST_END_ARENA{.isWin = true, .defenderUid = newcomer}),
            ErrorCode::NO_PLAYING_CONTENTS);
  EXPECT_EQ(plays(), before);

  EXPECT_TRUE(client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = offered.back()}).isSuccess);
  EXPECT_EQ(plays(), before - 1);
}

}  // namespace
}  // namespace Sandbox
