// An entry whose answer is lost on the way: the player signs in again and enters once more, and pays once.
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/guild_dungeon.hpp"
#include "wire/messages/guild_war.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/profile.hpp"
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
  // What the entry spends, as the player learns it after signing in.
  int (*balance)(TestClient&, const RESPONSE_ACCOUNT_LOGIN&);
};

void Nothing(TestClient&, const RESPONSE_ACCOUNT_LOGIN&) {}

int Stamina(TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) { return account.clientInfo.stamina; }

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
     [](TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) {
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
     // As the arena's window shows them, which brings in a new season.
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       return client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaInfo.Stamina;
     }},
    {"elite arena", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{});
     },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       return client.Ask<RESULT_ELITE_ARENA_INFO>(REQUEST_ELITE_ARENA_INFO{}).eliteArenaInfo.Stamina;
     }},
    {"wave defence", Nothing,
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_DEFENDER>(REQUEST_ENTER_DEFENDER{.stageID = 1});
     },
     [](TestClient&, const RESPONSE_ACCOUNT_LOGIN& account) { return account.defenderInfo.stamina; }},
    // The round's plays are not in the sign-in; the client asks for them after it.
    {"guild war",
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"});
     },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       client.Ask<RESULT_ENTER_GUILD_WAR>(REQUEST_ENTER_GUILD_WAR{.tileUID = 1});
     },
     [](TestClient& client, const RESPONSE_ACCOUNT_LOGIN&) {
       return -client.Ask<RESULT_GUILD_WAR_INFO>(REQUEST_GUILD_WAR_INFO{}).playCount;
     }},
};

// Signs in, as the client does once it has lost an answer. A round that has ended meanwhile is told first.
int Balance(const Mode& mode, TestClient& player) {
  const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID, .DeviceID = mode.name};
  return mode.balance(player, player.AskPast<RESPONSE_ACCOUNT_LOGIN>(signIn));
}

// A battle that costs nothing, to take the place of another: the champion of the fixture's day.
void EnterChampion(TestClient& client) {
  client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(REQUEST_ENTER_DEFENDING_CHAMPION{.dayOfWeek = mondayNoon.DayOfWeek()});
}

// What the client says once it has taken an entry's answer, or a continue's: its battle is on.
void Acknowledge(TestClient& client) { client.Send(REQUEST_SEND_PLAY_TIME{.addPlayTime = 0}); }

// The sign-in in between is the reconnect after the lost answer. Without one, the next entry is another battle.
TEST_F(LostEntries, AnEntryAskedAgainAfterASignInIsPaidOnceAndOnlyThen) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = Balance(mode, player);
    mode.enter(player, account);
    const int paid = Balance(mode, player);
    EXPECT_LT(paid, before);

    mode.enter(player, account);
    // Its one battle is begun.
    if (mode.name != "raid") mode.enter(player, account);
    EXPECT_EQ(Balance(mode, player), mode.name == "raid" ? paid : paid - (before - paid));
  }
}

// An entry taken up, and lost again at once, as when the client throws away an answer that it cannot use, is still the
// first one's: what that took comes back once.
TEST_F(LostEntries, WhatAnUnheardEntryTookIsGivenBackWhenAnotherBattleTakesItsPlace) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = Balance(mode, player);
    mode.enter(player, account);
    const int paid = Balance(mode, player);
    mode.enter(player, account);
    EXPECT_EQ(Balance(mode, player), paid);

    EnterChampion(player);
    EXPECT_EQ(Balance(mode, player), before);
    // The raid is open again, and the next entry pays as any other.
    mode.enter(player, account);
    EnterChampion(player);
    EXPECT_EQ(Balance(mode, player), paid);
  }
}

TEST_F(LostEntries, AnUnheardEntryOfAnEarlierDayIsGivenBackByTheNextEntry) {
  // Too close to midnight for any bar to refill meanwhile, but for the counts, rounds and seasons that start afresh
  // with the day. Each mode has a midnight of its own, since the clock is not turned back over one.
  DateTime lateEvening = mondayNoon.Date().AddHours(23).AddMinutes(58);
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    lateEvening = lateEvening.AddDays(1);
    sandbox.SetClock(lateEvening);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = Balance(mode, player);
    mode.enter(player, account);
    const int paid = Balance(mode, player);

    sandbox.SetClock(lateEvening.AddMinutes(3));
    // The sign-in gives back nothing, but the counts of the day have started afresh.
    const int signedIn = Balance(mode, player);
    EXPECT_GE(signedIn, paid);
    EXPECT_LE(signedIn, before);
    // It is not taken up on its new day: what it took comes back, and the entry pays.
    mode.enter(player, account);
    EXPECT_EQ(Balance(mode, player), paid);
  }
}

// A client that only reconnected may still be fighting the battle when it signs in after midnight: its end counts, and
// it stays paid for. The raid won is not open again.
TEST_F(LostEntries, ABattleFoughtOnThroughASignInAfterMidnightIsPaidAndWonOnce) {
  const DateTime lateEvening = mondayNoon.Date().AddHours(23).AddMinutes(58);
  sandbox.SetClock(lateEvening);
  client.SignIn();
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  const int paid = client.SignIn().clientInfo.stamina;
  sandbox.SetClock(lateEvening.AddMinutes(3));
  EXPECT_EQ(client.SignIn().clientInfo.stamina, paid);
  client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = 31001, .isSuccess = true});
  EXPECT_EQ(client.SignIn().clientInfo.stamina, paid);

  sandbox.SetClock(lateEvening.AddDays(1));
  OpenRaid(client);
  const REQUEST_ENTER_BOSS_RAID enter{.BossRaidID = 1};
  client.Ask<RESULT_ENTER_BOSS_RAID>(enter);
  const int paidForRaid = client.SignIn().clientInfo.stamina;
  sandbox.SetClock(lateEvening.AddDays(1).AddMinutes(3));
  EXPECT_EQ(client.SignIn().clientInfo.stamina, paidForRaid);
  client.Ask<RESULT_END_RAID_GAME>(REQUEST_END_RAID_GAME{.isWin = true});
  const RESPONSE_ACCOUNT_LOGIN after = client.SignIn();
  EXPECT_EQ(after.clientInfo.stamina, paidForRaid);
  EXPECT_FALSE(after.BossRaid.contains(openBossRaidKey));
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_HAVE_BOSS);
}

// A raid entry lost before midnight is still offered after it, and entered at its price of the new day.
TEST_F(LostEntries, ARaidEntryLostBeforeMidnightIsOfferedAfterIt) {
  const DateTime lateEvening = mondayNoon.Date().AddHours(23).AddMinutes(58);
  sandbox.SetClock(lateEvening);
  client.SignIn();
  OpenRaid(client);
  const int before = client.SignIn().clientInfo.stamina;
  const REQUEST_ENTER_BOSS_RAID enter{.BossRaidID = 1};
  client.Ask<RESULT_ENTER_BOSS_RAID>(enter);
  sandbox.SetClock(lateEvening.AddMinutes(3));
  const RESPONSE_ACCOUNT_LOGIN after = client.SignIn();
  ASSERT_TRUE(after.BossRaid.contains(openBossRaidKey));
  EXPECT_EQ(after.BossRaid.at(openBossRaidKey).BossRaidID, 1);
  // The answer holds the stamina before this entry's cost, as the client takes that off by itself.
  EXPECT_EQ(client.Ask<RESULT_ENTER_BOSS_RAID>(enter).Stamina, before);
  EXPECT_EQ(client.SignIn().clientInfo.stamina, after.clientInfo.stamina);
}

// An account stored with a battle begun, before what entries take was kept: it signs in, its battle is taken up as
// before, and another battle in its place gives back nothing it cannot tell.
TEST_F(LostEntries, AnAccountStoredWithARunOfUnknownCostSignsInAndPlaysOn) {
  sandbox.EditPlayer([](Player& player) {
    player.runMode = Definition::Mode::Stage;
    player.runID = 31001;
    player.clientInfo.lastGamePlayTime = player.realm.now;
  });
  const int before = client.SignIn().clientInfo.stamina;
  EXPECT_EQ(client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001}).Stamina, before);
  client.SignIn();
  EnterChampion(client);
  EXPECT_EQ(client.SignIn().clientInfo.stamina, before);
}

// The stamina that comes back is there for the entry that replaces the lost one.
TEST_F(LostEntries, AnEntryInPlaceOfAnUnheardOneMaySpendWhatComesBack) {
  int firstCost = 0, secondCost = 0;
  sandbox.EditPlayer([&](Player& player) {
    firstCost = player.tables.StageAttributeMap(31001).useStamina;
    secondCost = player.tables.StageAttributeMap(31002).useStamina;
    player.clientInfo.stamina = firstCost;
  });
  ASSERT_LE(secondCost, firstCost);
  client.SignIn();
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31001});
  client.SignIn();
  EXPECT_EQ(client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31002}).Stamina, firstCost - secondCost);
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

// A battle whose entry the client took may have been fought: one left, as by quitting the game, is not fought again
// for free, and another battle in its place gives nothing back. The raid is spent.
TEST_F(LostEntries, ABattleLeftIsNeitherFoughtAgainForFreeNorGivenBack) {
  for (const Mode& mode : modes) {
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = Balance(mode, player);
    mode.enter(player, account);
    Acknowledge(player);
    const int paid = Balance(mode, player);
    int left = paid;
    if (mode.name == "raid") {
      EXPECT_FALSE(player.SignIn(mode.name).BossRaid.contains(openBossRaidKey));
      EXPECT_EQ(player.RefusalOf(REQUEST_ENTER_BOSS_RAID{.BossRaidID = 1}), ErrorCode::NOT_HAVE_BOSS);
    } else {
      mode.enter(player, account);
      Acknowledge(player);
      left = paid - (before - paid);
      EXPECT_EQ(Balance(mode, player), left);
    }
    EnterChampion(player);
    EXPECT_EQ(Balance(mode, player), left);
  }
}

// The retake of a lost entry is its one free battle: left in turn, even without a word from the client, it is not free
// again, and another battle in its place gives nothing back. Each retake is fought for a while before it is left.
TEST_F(LostEntries, ARetakeIsFreeOnceAndLeavingItCostsTheNextEntry) {
  DateTime now = mondayNoon;
  for (const Mode& mode : modes) {
    // The arena's window may offer another rival, whom a fight is another battle (see the arenas' tests).
    if (mode.name == "arena") continue;
    SCOPED_TRACE(mode.name);
    TestClient player;
    const RESPONSE_ACCOUNT_LOGIN account = player.SignIn(mode.name);
    mode.prepare(player, account);
    const int before = Balance(mode, player);
    mode.enter(player, account);
    const int paid = Balance(mode, player);
    mode.enter(player, account);
    sandbox.SetClock(now = now.AddMinutes(1));
    EXPECT_EQ(Balance(mode, player), paid);
    if (mode.name == "raid") {
      EXPECT_EQ(player.RefusalOf(REQUEST_ENTER_BOSS_RAID{.BossRaidID = 1}), ErrorCode::NOT_HAVE_BOSS);
      continue;
    }
    EnterChampion(player);
    EXPECT_EQ(Balance(mode, player), paid);
    mode.enter(player, account);
    EXPECT_EQ(Balance(mode, player), paid - (before - paid));
  }
}

// A retake is the very battle that its entry drew: the mine's deposits, survival's rivals and soul stones, and the
// elite arena's rival. Each round leaves the retake and pays for a new draw.
TEST_F(LostEntries, ARetakeMeetsWhatItsEntryDrew) {
  client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{start.clientInfo.deployHeroUIDs.at(0)}});
  const auto deposits = [&] {
    const auto entry = client.Ask<RESULT_ENTER_MINE>(REQUEST_ENTER_MINE{.enterStageID = mineID});
    std::vector<std::pair<MineralType, MineralDropItemType>> drawn;
    for (const Mineral& mineral : entry.mineralList) drawn.emplace_back(mineral.type, mineral.dropItem);
    return drawn;
  };
  const auto rivals = [&] {
    const REQUEST_ENTER_SURVIVAL enter{.enterHeroUID = start.clientInfo.deployHeroUIDs.at(0)};
    const auto entry = client.Ask<RESULT_ENTER_SURVIVAL>(enter);
    std::vector<int64_t> drawn(entry.getableHeroUIDList.begin(), entry.getableHeroUIDList.end());
    drawn.push_back(0);
    for (const auto& [uid, name] : entry.userNameMap) drawn.push_back(uid);
    return drawn;
  };
  const auto eliteRival = [&] {
    return client.Ask<RESULT_ENTER_ELITE_ARENA>(REQUEST_ENTER_ELITE_ARENA{}).eliteArenaUserInfo.userUID;
  };
  const auto retakes = [&](auto draw, int rounds) {
    for (int round = 0; round < rounds; ++round) {
      SCOPED_TRACE(round);
      const auto drawn = draw();
      client.SignIn();
      EXPECT_EQ(draw(), drawn);
      Acknowledge(client);
    }
  };
  retakes(deposits, 2);
  retakes(rivals, 6);
  retakes(eliteRival, 8);
}

// A continue is charged when it is bought. One whose answer the client never took comes back at the sign-in, and the
// run ends at the fall that it was bought for; one that the client took is paid once, also when its word comes after
// the sign-in, or when the run is won after all.
TEST_F(LostEntries, AContinueNeverHadCostsNothingAndOneHadIsPaidOnce) {
  const REQUEST_ENTER_SURVIVAL enter{.enterHeroUID = start.clientInfo.deployHeroUIDs.at(0)};
  const int before = client.SignIn().clientInfo.crystal;
  const auto buy = [&] {
    client.Ask<RESULT_ENTER_SURVIVAL>(enter);
    Acknowledge(client);
    return before - client.Ask<RESULT_CONTINUE_SURVIVAL>(REQUEST_CONTINUE_SURVIVAL{}).remainCrystal;
  };
  const auto crystals = [&] { return client.SignIn().clientInfo.crystal; };
  const int price = buy();
  ASSERT_GT(price, 0);
  EXPECT_EQ(crystals(), before);
  EXPECT_EQ(crystals(), before);
  client.Ask<RESULT_END_SURVIVAL>(REQUEST_END_SURVIVAL{.isWin = false});
  EXPECT_EQ(crystals(), before);

  buy();
  Acknowledge(client);
  EXPECT_EQ(crystals(), before - price);
  client.Ask<RESULT_END_SURVIVAL>(REQUEST_END_SURVIVAL{.isWin = false});

  buy();
  EXPECT_EQ(crystals(), before - price);
  Acknowledge(client);
  Acknowledge(client);
  EXPECT_EQ(crystals(), before - 2 * price);
  client.Ask<RESULT_END_SURVIVAL>(REQUEST_END_SURVIVAL{.isWin = false});

  buy();
  EXPECT_EQ(crystals(), before - 2 * price);
  EXPECT_TRUE(client.Ask<RESULT_END_SURVIVAL>(REQUEST_END_SURVIVAL{.isWin = true}).isWin);
  EXPECT_EQ(crystals(), before - 3 * price);
}

// The guild waits between its dungeon's battles, but the retake of an entry whose answer was lost is that battle.
TEST_F(LostEntries, AGuildDungeonEntryLostIsEnteredAgainAndOneLeftWaits) {
  client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"});
  const REQUEST_GUILD_DUNGEON_ENTER enter{.dungeonID = 1};
  client.Ask<RESULT_GUILD_DUNGEON_ENTER>(enter);
  client.SignIn();
  client.Ask<RESULT_GUILD_DUNGEON_ENTER>(enter);
  Acknowledge(client);
  client.SignIn();
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::INVALID_TIME);
}

}  // namespace
}  // namespace Sandbox
