// A battle's end whose answer is lost on the way: the client signs in again and sends the very same end once more.
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/guild_war.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

using LostEnds = SandboxTest<Profile::Veteran>;

constexpr int stageID = 31001;
constexpr int raidStageID = 31010;
constexpr int mineID = 5;

Bytes BytesOfFrame(const Nexo::buffer& frame) { return {frame.data().begin(), frame.data().end()}; }

Bytes FrameOf(const SMESSAGE_HEAD& message) { return BytesOfFrame(message.ToByte()); }

// The whole frame that answers the request, or refuses it, past the pushes that come before.
Bytes AnswerTo(TestClient& client, const Bytes& request) {
  client.SendBytes(request);
  const uint32_t uniqueID = Nexo::buffer(request).get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition);
  while (true) {
    const Nexo::buffer frame = client.NextFrame();
    if (frame.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition) == uniqueID) return BytesOfFrame(frame);
  }
}

Protocol ProtocolOfFrame(const Bytes& frame) {
  return static_cast<Protocol>(Nexo::buffer(frame).get_front<uint32_t>(SMESSAGE_HEAD::commandPosition));
}

struct Mode {
  std::string name;
  // Enters the battle, and gives the frame of its won end.
  Bytes (*play)(TestClient&, const RESPONSE_ACCOUNT_LOGIN&);
  // What a won end pays, as the player learns it after signing in.
  int (*earned)(TestClient&, const RESPONSE_ACCOUNT_LOGIN&);
};

int Gold(TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) { return account.clientInfo.gold; }

Bytes PlayStage(TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = stageID});
  return FrameOf(REQUEST_STAGE_RESULT{.stageID = stageID, .isSuccess = true});
}

const Mode modes[] = {
    {"stage", PlayStage, Gold},
    {"raid",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = raidStageID});
       client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = raidStageID, .isSuccess = true});
       client.Ask<RESULT_ENTER_BOSS_RAID>(REQUEST_ENTER_BOSS_RAID{.BossRaidID = 1});
       return FrameOf(REQUEST_END_RAID_GAME{.isWin = true});
     },
     Gold},
    // It takes warriors only.
    {"mine",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN& account) {
       client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{account.clientInfo.deployHeroUIDs.at(0)}});
       client.Ask<RESULT_ENTER_MINE>(REQUEST_ENTER_MINE{.enterStageID = mineID});
       return FrameOf(REQUEST_MINE_END{.stageID = mineID, .isSuccess = true});
     },
     Gold},
    {"survival",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN& account) {
       client.Ask<RESULT_ENTER_SURVIVAL>(
           REQUEST_ENTER_SURVIVAL{.enterHeroUID = account.clientInfo.deployHeroUIDs.at(0)});
       return FrameOf(REQUEST_END_SURVIVAL{.isWin = true, .rank = 1});
     },
     Gold},
    {"wave defence",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_DEFENDER>(REQUEST_ENTER_DEFENDER{.stageID = 1});
       return FrameOf(REQUEST_END_DEFENDER{.isWin = true});
     },
     Gold},
    {"weekday champion",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(
           REQUEST_ENTER_DEFENDING_CHAMPION{.dayOfWeek = mondayNoon.DayOfWeek()});
       return FrameOf(REQUEST_END_DEFENDING_CHAMPION{.isWin = true});
     },
     Gold},
    {"arena",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       const auto rival = client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList.at(0);
       client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = rival});
       return FrameOf(REQUEST_END_ARENA{.isWin = 1, .defenderUid = rival.userUID});
     },
     [](TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) { return account.arenaInfo.WinCount; }},
    {"elite arena",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       const auto rival = client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{}).eliteArenaUserInfo;
       return FrameOf(REQUEST_END_ELITE_ARENA{.isWin = 1, .defenderUid = rival.userUID});
     },
     [](TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) { return account.eliteArenaInfo.WinCount; }},
    // Each battle is a line of the tile's log.
    {"guild war",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"});
       client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 1});
       return FrameOf(REQUEST_END_GUILD_WAR{.isWin = true, .killCount = 5});
     },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN& account) {
       const auto log = client.Ask<RESULT_GUILD_WAR_LOG>(REQUEST_GUILD_WAR_LOG{.tileUID = 1}).tileBattleLogList;
       return static_cast<int>(std::ranges::count(log, account.clientInfo.nickName, &GuildWarUser::userName));
     }},
};

int Earned(const Mode& mode, TestClient& player) { return mode.earned(player, player.SignIn(mode.name)); }

// The first answer never reached the player, who signs in again and sends the end once more: the very same bytes,
// unique id and all.
TEST_F(LostEnds, AnEndSentAgainAfterASignInIsAnsweredAsTheFirstTimeAndPaidOnce) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    const int before = mode.earned(player, account);
    const Bytes end = mode.play(player, account);
    const Bytes first = AnswerTo(player, end);
    ASSERT_NE(ProtocolOfFrame(first), Protocol::ERROR_MSG);
    const int paid = Earned(mode, player);
    EXPECT_GT(paid, before);

    EXPECT_EQ(AnswerTo(player, end), first);
    // Twice over, as after a second cut.
    EXPECT_EQ(AnswerTo(player, end), first);
    EXPECT_EQ(Earned(mode, player), paid);
  }
}

// The end went down with the connection before the server read it: the sign-in keeps the run open for it, and the
// copy that follows is the one carried out.
TEST_F(LostEnds, AnEndWhoseFirstCopyNeverArrivedIsPaidOnceWhenItComes) {
  const Bytes end = PlayStage(client, start);
  const int before = client.SignIn().clientInfo.gold;
  const Bytes answer = AnswerTo(client, end);
  EXPECT_EQ(ProtocolOfFrame(answer), Protocol::RESULT_STAGE_RESULT);
  const int paid = client.SignIn().clientInfo.gold;
  EXPECT_GT(paid, before);
  EXPECT_EQ(AnswerTo(client, end), answer);
  EXPECT_EQ(client.SignIn().clientInfo.gold, paid);
}

// Another battle begun meanwhile, on another device say, is not ended by the copy; the same stage entered anew is
// another battle, whose end may come in the same bytes from a client that was started again.
TEST_F(LostEnds, ACopyOfAnEndLeavesTheBattleOpenNowAloneUnlessItIsTheSameOneBegunAgain) {
  const Bytes end = PlayStage(client, start);
  const Bytes answer = AnswerTo(client, end);
  client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(REQUEST_ENTER_DEFENDING_CHAMPION{.dayOfWeek = mondayNoon.DayOfWeek()});
  client.SignIn();
  EXPECT_EQ(AnswerTo(client, end), answer);
  // Its own end is still to come.
  client.Ask<RESULT_END_DEFENDING_CHAMPION>(REQUEST_END_DEFENDING_CHAMPION{});

  const int before = client.SignIn().clientInfo.gold;
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = stageID});
  EXPECT_EQ(ProtocolOfFrame(AnswerTo(client, end)), Protocol::RESULT_STAGE_RESULT);
  EXPECT_GT(client.SignIn().clientInfo.gold, before);
  // Other ends are refused as before.
  EXPECT_EQ(client.RefusalOf(REQUEST_STAGE_RESULT{.stageID = stageID, .isSuccess = true}),
            ErrorCode::NO_PLAYING_CONTENTS);
}

}  // namespace
}  // namespace Sandbox
