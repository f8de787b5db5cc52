// An entry whose answer is lost on the way: the player signs in again and enters once more, and pays once.
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

using LostEntries = SandboxTest<Profile::Veteran>;

constexpr int raidStageID = 31010;
constexpr int mineID = 5;

void OpenRaid(TestClient& client) {
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = raidStageID});
  client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = raidStageID, .isSuccess = true});
}

struct Mode {
  std::string name;
  void (*prepare)(TestClient&, const RESPONSE_ACCOUNT_LOGIN&);
  void (*enter)(TestClient&, const RESPONSE_ACCOUNT_LOGIN&);
  // What the entry spends, as the sign-in tells it.
  int (*balance)(const RESPONSE_ACCOUNT_LOGIN&);
};

void Nothing(TestClient&, const RESPONSE_ACCOUNT_LOGIN&) {}

int Stamina(const RESPONSE_ACCOUNT_LOGIN& account) { return account.clientInfo.stamina; }

const Mode modes[] = {
    {"stage", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
     },
     Stamina},
    {"raid", [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) { OpenRaid(client); },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_BOSS_RAID>(REQUEST_ENTER_BOSS_RAID{.BossRaidID = 1});
     },
     Stamina},
    // It takes warriors only, and counts the day's plays.
    {"mine",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN& account) {
       client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{account.clientInfo.deployHeroUIDs.at(0)}});
     },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_MINE>(REQUEST_ENTER_MINE{.enterStageID = mineID});
     },
     [](const RESPONSE_ACCOUNT_LOGIN& account) {
       return account.Mine.contains(mineID) ? -account.Mine.at(mineID).todayPlayCount : 0;
     }},
    {"survival", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN& account) {
       client.Ask<RESULT_ENTER_SURVIVAL>(
           REQUEST_ENTER_SURVIVAL{.enterHeroUID = account.clientInfo.deployHeroUIDs.at(0)});
     },
     Stamina},
    {"arena", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       const auto rival = client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList.at(0);
       client.Ask<RESULT_ENTER_ARENA>(REQUEST_ENTER_ARENA{.arenaUserInfo = rival});
     },
     [](const RESPONSE_ACCOUNT_LOGIN& account) { return account.arenaInfo.Stamina; }},
    {"elite arena", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{});
     },
     [](const RESPONSE_ACCOUNT_LOGIN& account) { return account.eliteArenaInfo.Stamina; }},
    {"wave defence", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_DEFENDER>(REQUEST_ENTER_DEFENDER{.stageID = 1});
     },
     [](const RESPONSE_ACCOUNT_LOGIN& account) { return account.defenderInfo.stamina; }},
};

// The sign-in in between is the reconnect after the lost answer. Without one, the next entry is another battle.
TEST_F(LostEntries, AnEntryAskedAgainAfterASignInIsPaidOnceAndOnlyThen) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = mode.balance(player.SignIn(mode.name));
    mode.enter(player, account);
    const int paid = mode.balance(player.SignIn(mode.name));
    EXPECT_LT(paid, before);

    mode.enter(player, account);
    // Its one battle is begun.
    if (mode.name != "raid") mode.enter(player, account);
    EXPECT_EQ(mode.balance(player.SignIn(mode.name)), mode.name == "raid" ? paid : paid - (before - paid));
  }
}

TEST_F(LostEntries, TheSignInNamesTheRaidThatIsOpenOrWhoseEntryWasLost) {
  const auto openRaid = [this] {
    const auto raids = client.SignIn().BossRaid;
    return raids.contains(openBossRaidKey) ? raids.at(openBossRaidKey).BossRaidID : 0;
  };
  EXPECT_EQ(openRaid(), 0);
  OpenRaid(client);
  EXPECT_EQ(openRaid(), 1);

  const REQUEST_ENTER_BOSS_RAID enter{.BossRaidID = 1};
  client.Ask<RESULT_ENTER_BOSS_RAID>(enter);
  EXPECT_EQ(openRaid(), 1);
  // Another battle in its place leaves it open still.
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = 31001});
  EXPECT_EQ(openRaid(), 1);

  client.Ask<RESULT_ENTER_BOSS_RAID>(enter);
  client.Ask<RESULT_END_RAID_GAME>(REQUEST_END_RAID_GAME{.isWin = true});
  EXPECT_EQ(openRaid(), 0);
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_HAVE_BOSS);
}

TEST_F(LostEntries, ARaidWhoseEntryWasHeardIsNotEnteredTwice) {
  OpenRaid(client);
  const REQUEST_ENTER_BOSS_RAID enter{.BossRaidID = 1};
  client.Ask<RESULT_ENTER_BOSS_RAID>(enter);
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_HAVE_BOSS);
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_BOSS_RAID{.BossRaidID = 2}), ErrorCode::NOT_HAVE_BOSS);
}

}  // namespace
}  // namespace Sandbox
