#include "sandbox/seed.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/profile.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

class Arenas : public SandboxTest<Profile::Veteran> {
 protected:
  Arenas() { Info(); }

  // Fights go against the first rival that the last window offered.
  RESULT_ARENA_INFO Info() {
    RESULT_ARENA_INFO info = client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
    rival = info.arenaUserList.at(0);
    return info;
  }
  void Pass(int minutes) { sandbox.SetClock(now = now.AddMinutes(minutes)); }

  RESULT_END_ARENA Fight(bool isWin) {
    client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = rival});
    return client.Ask<RESULT_END_ARENA>(REQUEST_END_ARENA{.isWin = isWin, .defenderUid = rival.userUID});
  }

  DateTime now = mondayNoon;
  ArenaUserInfo rival;
};

using StarterArenas = SandboxTest<Profile::Starter>;

TEST_F(StarterArenas, AreClosedBelowTheirLevel) {
  EXPECT_EQ(client.RefusalOf(REQUEST_ARENA_INFO{}), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_ELITE_ARENA{}), ErrorCode::ACCOUNT_NOT_CORRET_LEVEL);
}

TEST_F(Arenas, ABattleEndsOnceAndIsFollowedByAPause) {
  EXPECT_EQ(Info().myRank, 0);
  EXPECT_EQ(Fight(true).getScore, 20);
  EXPECT_EQ(client.RefusalOf(REQUEST_END_ARENA{.isWin = true, .defenderUid = rival.userUID}),
            ErrorCode::NO_PLAYING_CONTENTS);
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_ARENA{.arenaUserInfo = rival}), ErrorCode::INVALID_TIME);
  EXPECT_GT(Info().myRank, 0);

  Pass(5);
  EXPECT_EQ(Fight(false).arenaInfo.SeasonScore, 10);
  const auto log = client.Ask<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  EXPECT_THAT(log, testing::ElementsAre(testing::Field(&VsUserInfo::vsResult, VsResult::Win),
                                        testing::Field(&VsUserInfo::vsResult, VsResult::Defeat)));
  EXPECT_TRUE(client.Ask<RESULT_ELITE_ARENA_BATTLE_LOG>(REQUEST_ELITE_ARENA_BATTLE_LOG{}).latestBattleInfoList.empty());
}

TEST_F(Arenas, PlaysComeBackWithTimeOrForCrystalsThatFeedThePool) {
  // Plays that are all there are not sold.
  EXPECT_EQ(client.RefusalOf(REQUEST_CHARGE_ARENA_STAMINA{}), ErrorCode::INVALID_TIME);
  EXPECT_EQ(client.SignIn().clientInfo.crystal, start.clientInfo.crystal);
  EXPECT_EQ(Info().arenaSumChargePrice, 0);

  Fight(false);
  Pass(5);
  EXPECT_EQ(Fight(false).arenaInfo.Stamina, 3);
  Pass(5);
  EXPECT_EQ(Info().arenaInfo.Stamina, 4);

  const auto charge = client.Ask<RESULT_CHARGE_ARENA_STAMINA>(REQUEST_CHARGE_ARENA_STAMINA{});
  EXPECT_EQ(charge.arenaInfo.Stamina, 5);
  EXPECT_EQ(charge.remainCrystal, start.clientInfo.crystal - 10);
  EXPECT_EQ(Info().arenaSumChargePrice, 10);
  EXPECT_EQ(client.RefusalOf(REQUEST_CHARGE_ARENA_STAMINA{}), ErrorCode::INVALID_TIME);
  EXPECT_EQ(Info().arenaSumChargePrice, 10);
}

TEST_F(Arenas, ASeasonPaysByMailOnceAndStartsAfresh) {
  Fight(true);
  Pass(12 * 60);
  client.Send(REQUEST_ARENA_INFO{});
  client.Receive<SEND_MAIL>();
  const auto info = client.Receive<RESULT_ARENA_INFO>();
  EXPECT_EQ(info.arenaInfo.SeasonScore, 0);
  EXPECT_EQ(info.endTime.GetDateTime(), now.AddDays(1));
  Info();
  EXPECT_EQ(client.SignIn().Mail.size(), start.Mail.size() + 1);
}

TEST_F(Arenas, TheEliteArenaPicksTheOpponentAndKeepsItsOwnRecord) {
  const auto entry = client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{});
  EXPECT_EQ(entry.Stamina, 9);
  EXPECT_EQ(entry.eliteArenaUserInfo.heroInfoMap.size(), 3);
  EXPECT_EQ(client.RefusalOf(REQUEST_END_ELITE_ARENA{.isWin = true, .defenderUid = start.clientInfo.uID}),
            ErrorCode::ARENA_NOT_MAKE_VS_USERMAP);
  const auto result = client.Ask<RESULT_END_ELITE_ARENA>(
      REQUEST_END_ELITE_ARENA{.isWin = true, .defenderUid = entry.eliteArenaUserInfo.userUID});
  EXPECT_EQ(result.arenaInfo.WinCount, 1);
  EXPECT_EQ(Info().arenaInfo.WinCount, 0);
}

TEST_F(Arenas, TheLogShowsTheDefenceAsItWasFought) {
  TestClient defender;
  const auto account = defender.SignIn("tablet");
  std::vector<int64_t> heroUIDs;
  std::vector<int32_t> heroIDs;
  for (const auto& [uid, hero] : account.Hero) {
    heroUIDs.push_back(uid);
    heroIDs.push_back(hero.iD);
  }
  ASSERT_GE(heroUIDs.size(), 6u);
  const auto defend = [&](int first) {
    const WireList<int64_t> deck(heroUIDs.begin() + first, heroUIDs.begin() + first + 3);
    defender.Ask<RESULT_CHANGE_ARENA_DECK>(REQUEST_CHANGE_ARENA_DECK{.arenaDeckUids = deck});
  };

  defend(0);
  const ArenaUserInfo opponent = OfferOf(client, account.clientInfo.uID);
  client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = opponent});
  defend(3);
  client.Ask<RESULT_END_ARENA>(REQUEST_END_ARENA{.isWin = true, .defenderUid = opponent.userUID});
  const auto log = client.Ask<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  ASSERT_EQ(log.size(), 1u);
  std::vector<int32_t> fought;
  for (const auto& hero : log[0].vsUserHeroInfoList) fought.push_back(hero.heroID);
  EXPECT_THAT(fought, testing::ElementsAre(heroIDs[0], heroIDs[1], heroIDs[2]));
}

// A fight that the client took and then left, as by quitting the game, counts as the loss that quitting promises once
// another battle takes its place: for the attacker's record and log, and for the defender's. In either ladder.
TEST_F(Arenas, AFightLeftCountsAsLostForBothSides) {
  TestClient defender;
  const int64_t defenderUID = defender.SignIn("tablet").clientInfo.uID;
  const ArenaUserInfo opponent = OfferOf(client, defenderUID);
  client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = opponent});
  client.Send(REQUEST_SEND_PLAY_TIME{});
  client.SignIn();
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  EXPECT_EQ(Info().arenaInfo.LoseCount, 1);
  EXPECT_THAT(client.Ask<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList,
              testing::ElementsAre(testing::AllOf(testing::Field(&VsUserInfo::vsResult, VsResult::Defeat),
                                                  testing::Field(&VsUserInfo::userUID, defenderUID))));
  const auto held = defender.AskPast<RESULT_ARENA_BATTLE_LOG>(REQUEST_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  EXPECT_THAT(held, testing::ElementsAre(testing::Field(&VsUserInfo::vsResult, VsResult::Defense)));
  EXPECT_EQ(defender.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaInfo.Defense, 1);

  const auto entry = client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{});
  client.Send(REQUEST_SEND_PLAY_TIME{});
  client.SignIn();
  client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{});
  const auto elite = client.Ask<RESULT_ELITE_ARENA_INFO>(REQUEST_ELITE_ARENA_INFO{}).eliteArenaInfo;
  EXPECT_EQ(elite.LoseCount, 1);
  EXPECT_EQ(elite.Stamina, 8);
  const auto log = client.Ask<RESULT_ELITE_ARENA_BATTLE_LOG>(REQUEST_ELITE_ARENA_BATTLE_LOG{}).latestBattleInfoList;
  EXPECT_THAT(log, testing::ElementsAre(
                       testing::AllOf(testing::Field(&VsUserInfo::vsResult, VsResult::Defeat),
                                      testing::Field(&VsUserInfo::userUID, entry.eliteArenaUserInfo.userUID))));
}

// A stage's give-up ends a stage and no other battle: sent in the middle of an arena fight, it does not spare the fight
// that is then left the loss that leaving costs.
TEST_F(Arenas, AStagesGiveUpDoesNotEndAFight) {
  client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = rival});
  client.Send(REQUEST_SEND_PLAY_TIME{});
  client.Send(REQUEST_STAGE_GIVE_UP{});
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  EXPECT_EQ(Info().arenaInfo.LoseCount, 1);
}

// A season's end pays each band once, and starts every account that played afresh once: at once in the ladder, and in
// the account as it is next read, however many restarts and seasons later. An end that a request turns down is not
// kept, nor paid.
TEST(Seasons, PayEachBandOnceAndStartEveryAccountAfreshOnce) {
  const TemporaryFolder folder;
  Options options = TestOptions(Profile::Veteran);
  options.dataFolder = folder.path;
  constexpr int players = 110;
  std::vector<int64_t> ranked;  // the best first, ahead of every bot
  int64_t loser = 0;
  const auto mailsOf = [](Player& player, MailType steward) {
    std::vector<int> medals;
    for (const MailInfo& mail : ValuesOf(player.mails)) {
      if (mail.mailType != steward || mail.titleText != "Arena/SeasonMail") continue;
      const auto at = std::ranges::find(mail.rewardType, RewardType::ArenaMedal) - mail.rewardType.begin();
      medals.push_back(at < CountOf(mail.rewardCount) ? mail.rewardCount[at] : 0);
    }
    return medals;
  };
  const auto ladder = [](TestClient& client) {
    std::vector<int64_t> uids;
    for (const auto& row : client.Ask<RESULT_ARENA_RANK_LIST>(REQUEST_ARENA_RANK_LIST{}).rankUserList) {
      uids.push_back(row.UserUID);
    }
    return uids;
  };

  {
    Server sandbox(options);
    TestClient client;
    client.SignIn();
    sandbox.Edit([&](Realm& realm) {
      for (int place = 0; place < players; ++place) {
        Player& player = AddAccount(realm, Profile::Veteran);
        player.arenaInfo.SeasonScore = 5'000 - place;
        player.eliteArenaInfo.SeasonScore = 5'000 - place;
        ranked.push_back(player.UID());
      }
      Player& player = AddAccount(realm, Profile::Veteran);
      player.arenaInfo.Stamina = 1;
      loser = player.UID();
    });
    sandbox.SetClock(mondayNoon.AddDays(1));
    EXPECT_EQ(client.RefusalOf(REQUEST_CHARGE_ARENA_STAMINA{}), ErrorCode::INVALID_TIME);
    client.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
    client.AskPast<RESULT_ELITE_ARENA_INFO>(REQUEST_ELITE_ARENA_INFO{});
    const std::vector<int64_t> bots = ladder(client);
    EXPECT_EQ(bots.size(), 20u);
    for (int64_t uid : ranked) EXPECT_EQ(std::ranges::count(bots, uid), 0);
  }
  // Another start, as after a kill: the one who plays first in the new season keeps what he scores in it.
  const int64_t early = ranked[5];
  {
    Server sandbox(options);
    sandbox.Edit([&](Realm& realm) {
      Player& player = *realm.FindPlayer(early);
      EXPECT_EQ(player.arenaInfo.SeasonScore, 0);
      player.arenaInfo.SeasonScore = 40;
    });
  }
  Server sandbox(options);
  sandbox.Edit([&](Realm& realm) {
    constexpr int medals[] = {500, 350, 350, 200, 200, 200, 200, 200, 200, 200};
    for (int place = 0; place < 100; ++place) {
      SCOPED_TRACE(place);
      Player& player = *realm.FindPlayer(ranked[place]);
      const int band = place < 10 ? medals[place] : place < 50 ? 100 : 50;
      EXPECT_THAT(mailsOf(player, MailType::ArenaAdmin), testing::ElementsAre(band));
      EXPECT_THAT(mailsOf(player, MailType::EliteArenaAdmin), testing::ElementsAre(band * 2));
      EXPECT_EQ(player.arenaInfo.SeasonScore, place == 5 ? 40 : 0);
      EXPECT_EQ(player.eliteArenaInfo.SeasonScore, 0);
      EXPECT_EQ(player.arenaInfo.Stamina, MAX_ARENA_STAMINA);
    }
    EXPECT_EQ(realm.FindPlayer(loser)->arenaInfo.Stamina, MAX_ARENA_STAMINA);
  });

  // Those read only a season later were paid by neither, and have started afresh.
  TestClient client;
  client.SignIn();
  sandbox.SetClock(mondayNoon.AddDays(2));
  client.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
  EXPECT_EQ(std::ranges::count(ladder(client), early), 0);
  sandbox.Edit([&](Realm& realm) {
    EXPECT_EQ(mailsOf(*realm.FindPlayer(early), MailType::ArenaAdmin).size(), 2u);
    for (int place = 100; place < players; ++place) {
      Player& player = *realm.FindPlayer(ranked[place]);
      EXPECT_THAT(mailsOf(player, MailType::ArenaAdmin), testing::IsEmpty());
      EXPECT_EQ(player.arenaInfo.SeasonScore, 0);
      EXPECT_EQ(player.eliteArenaInfo.SeasonScore, 0);
    }
  });
}

// The retake of a fight whose answer was lost is free once; fought for a while and left in turn, it counts as lost,
// and its play is spent.
TEST_F(Arenas, AFightRetakenAndLeftCountsAsLost) {
  TestClient defender;
  const int64_t defenderUID = defender.SignIn("tablet").clientInfo.uID;
  const auto enter = [&] {
    return client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = OfferOf(client, defenderUID)}).Stamina;
  };
  const int paid = enter();
  client.SignIn();
  EXPECT_EQ(enter(), paid);
  Pass(1);
  client.SignIn();
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  const ArenaInfo standing = Info().arenaInfo;
  EXPECT_EQ(standing.LoseCount, 1);
  EXPECT_EQ(standing.Stamina, paid);
}

// A fight left counts within the season that it was fought in, also when the clock is turned back over midnight; one
// whose season has ended meanwhile has been paid, and is no part of the next.
TEST_F(Arenas, AFightLeftCountsAsLostWhileItsSeasonRuns) {
  struct Case {
    std::string name;
    DateTime entered;
    DateTime replaced;
    int lost;
  };
  const DateTime midnight = mondayNoon.Date().AddDays(1);
  const Case cases[] = {{"replaced after its season", midnight.AddMinutes(-10), midnight.AddMinutes(10), 0},
                        {"clock turned back", midnight.AddMinutes(5), midnight.AddMinutes(-5), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestClient player;
    player.SignIn(c.name);
    sandbox.SetClock(c.entered);
    const auto offer = player.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList.at(0);
    player.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = offer});
    player.Send(REQUEST_SEND_PLAY_TIME{});
    sandbox.SetClock(c.replaced);
    player.SignIn(c.name);
    player.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
    EXPECT_EQ(player.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaInfo.LoseCount, c.lost);
  }
}

}  // namespace
}  // namespace Sandbox
