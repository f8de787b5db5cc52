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

}  // namespace
}  // namespace Sandbox
