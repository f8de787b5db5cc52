/*
 * Plays the server towards the arena and elite arena windows: signals are raised with hand-made
 * answers, then labels, icons, dialogs and recorded requests are read back. A test usually alters
 * the fixture's `info` first and then calls Open(), which opens the window and delivers that
 * answer. Opponent rows come out of a search that takes up to three seconds, so tests that use
 * them run the clock before calling Rows(). The prize test at the end checks a plain function and
 * needs no lobby.
 */
#include "net/requests/arena.hpp"

#include "lobby/arena/arena_info_window.hpp"
#include "lobby/arena/arena_log_window.hpp"
#include "lobby/arena/arena_rank_window.hpp"
#include "lobby/arena/arena_reward_window.hpp"
#include "lobby/arena/elite_arena_info_window.hpp"
#include "lobby/arena/find_battle_user.hpp"
#include "net/lobby_signals.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

using namespace Definition;
using namespace MsgStruct;
using testing::ElementsAre;
using testing::HasSubstr;

class Arena : public LobbyTest {
 protected:
  // The hero count also sets the UID, so Opponent(2) has 72 and Opponent(4) has 74, and two
  // records can be told apart by it. Equal counts give equal UIDs.
  static ArenaUserInfo Opponent(int heroCount) {
    ArenaUserInfo opponent(true);
    opponent.userUID = 70 + heroCount;
    // No sprite has this name, so a row built from this record has to fall back to a default
    // profile icon.
    opponent.emblem = "NoSuchSprite";
    for (int uid = 100; uid < 100 + heroCount; ++uid) opponent.heroInfoMap[uid] = {.uID = uid, .iD = 10002, .lv = 7};
    return opponent;
  }

  // Init() has to come before the answer, because an answer that arrives while the window is
  // closed is dropped. Init() also sends one REQUEST_ARENA_INFO, which the request counts below
  // include.
  void Open() {
    ArenaInfoWindow::instance->Init();
    ServerMessage::arenaInfoReceived.Raise(info);
  }

  static Node& Part(const std::string& path) { return *ArenaInfoWindow::instance->node().Find("ArenaInfoUI/" + path); }
  static std::string Text(const std::string& path) { return Part(path).Get<Label>()->text(); }
  template <class Row>
  static std::vector<Ref<Row>> Rows() {
    return hud().node().GetAllBelow<Row>();
  }

  // The base answer has a full set of five plays and two opponents. The end lies 27 hours ahead,
  // more than a day, so that the countdown has a day to leave out; the extra 30 seconds keep the
  // minutes from slipping to 02h 59m while frames run.
  RESULT_ARENA_INFO info{.arenaInfo = {.Grade = 1, .Stamina = 5},
                         .endTime = ServerMessage::Now().AddHours(27).AddSeconds(30),
                         .arenaUserList = std::vector{Opponent(2), Opponent(4)}};
};

TEST_F(Arena, AnAnswerForAClosedWindowIsDropped) {
  info.arenaInfo.SeasonScore = 50;
  ServerMessage::arenaInfoReceived.Raise(info);
  EXPECT_EQ(player().arenaInfo.SeasonScore, 0);
}

TEST_F(Arena, ShowsWhatItCanOfAnOddRecord) {
  info.myRank = -1;
  // Neither this grade nor the rank of -1 has anything to show, so both texts are expected to be
  // empty.
  info.arenaInfo.Grade = 99;
  // An unknown UID and an empty slot come before the one real hero, whose icon is expected in the
  // first place, with the next one hidden.
  info.arenaInfo.UidDeployHeros = std::vector<int64_t>{404, 0, sope};
  // Month and day stay zero, so this is no real date. It must not hold up the search, whose rows
  // are expected below.
  info.arenaInfo.LastPlayTime.wYear = 2024;
  Open();
  EXPECT_EQ(Text("Info/RankGroup/RankText"), "");
  EXPECT_EQ(Text("Info/PointGroup/GradeText"), "");
  EXPECT_EQ(Part("Info/DefenceGroup/DefenceDeck1").Get<Image>()->sprite().name, "HeroIconSope01");
  EXPECT_FALSE(Part("Info/DefenceGroup/DefenceDeck2").IsShown());

  RunSeconds(3.1f);
  const auto rows = Rows<ArenaOpponentBox>();
  ASSERT_EQ(rows.size(), 2);
  // The unknown emblem falls back to this icon.
  EXPECT_EQ(rows[0]->node().Find<Image>("ProfileIcon")->sprite().name, "HeroIconLeon");
  EXPECT_TRUE(rows[0]->node().Find("HeroIcon2")->IsShown());
  EXPECT_FALSE(rows[1]->node().Find("HeroIcon1")->IsShown());
}

TEST_F(Arena, TheMainDeckStandsInForAnEmptyDefence) {
  // Three zeros are three empty slots. The window then writes the main deck into the player's own
  // record, which is what the test reads.
  info.arenaInfo.UidDeployHeros = std::vector<int64_t>(3);
  Open();
  EXPECT_THAT(player().arenaInfo.UidDeployHeros, ElementsAre(leon, ellin, sope));
}

TEST_F(Arena, ThePauseEndsInASearch) {
  // The pause lasts 300 seconds from the last play: 295 have passed, so about five are left and
  // the text reads 00:0 and a digit.
  info.arenaInfo.LastPlayTime = ServerMessage::Now().AddSeconds(-295);
  Open();
  EXPECT_THAT(Text("NextBattle/NextBattleTimeText"), HasSubstr("\n00:0"));
  // One second past the pause the search is showing but has found nobody yet; its rows come within
  // the next three seconds.
  RunSeconds(6);
  EXPECT_TRUE(Part("Refresh").IsShown());
  EXPECT_TRUE(Rows<ArenaOpponentBox>().empty());
  RunSeconds(3);
  EXPECT_EQ(Rows<ArenaOpponentBox>().size(), 2);
}

TEST_F(Arena, TheCountdownLeavesOutDaysAndAsksOnceForTheNextSeason) {
  Open();
  EXPECT_THAT(Text("EndTime"), HasSubstr(": 03h 00m"));
  // A second answer moves the end to two seconds from now. The ten seconds that follow run well
  // past it, so a request sent again on each tick would show up in the count: one comes from
  // opening and one from the season's end.
  info.endTime = ServerMessage::Now().AddSeconds(2);
  ServerMessage::arenaInfoReceived.Raise(info);
  RunSeconds(10);
  EXPECT_EQ(Requests<REQUEST_ARENA_INFO>().size(), 2);
}

// A pace of no minutes or fewer has every point fall due at once: a stamina far below zero climbed for half an hour.
// The pace that is kept counts the two hours: eight points of 15 minutes at most.
TEST_F(Arena, APaceThatIsNotPositiveKeepsTheLastOneAndCountsNoStaminaUp) {
  std::vector<std::string> warnings;
  // SetSink() hands back the sink it replaces. The new one counts warnings and passes each text on
  // to the old one, which is put back at the end.
  Log::Sink errors = Log::SetSink(nullptr);
  Log::SetSink([&](Log::Level level, std::string_view text) {
    if (level == Log::Level::Warning) warnings.emplace_back(text);
    errors(level, text);
  });
  const int before = ARENA_STAMINA_REFRESH_TIME;
  constexpr int farBelow = -1000;
  GlobalMethod::instance->lastArenaStaminaChargeTime = ServerMessage::Now().AddHours(-2);
  // The order matters: the first pass sets the pace to 15, and the next two must leave it there.
  // Zero is passed over silently, while a negative pace is also worth a warning.
  for (const auto [sent, kept, warned] : {std::tuple(15, 15, false), {0, 15, false}, {-1, 15, true}}) {
    warnings.clear();
    info.arenaStaminaRefreshTime = sent;
    info.arenaInfo.Stamina = farBelow;
    Open();
    RunFrames(2);
    EXPECT_EQ(ARENA_STAMINA_REFRESH_TIME, kept) << sent;
    EXPECT_LE(player().arenaInfo.Stamina, farBelow + 8) << sent;
    EXPECT_EQ(warnings.size(), warned ? 1 : 0) << sent;
  }
  Log::SetSink(errors);
  // The pace is a global that outlives the fixture, so later tests would otherwise run with 15.
  ARENA_STAMINA_REFRESH_TIME = before;
}

// A laptop that slept with the window open: each whole period of the jump brings a play, as the server counts them.
TEST_F(Arena, AnOpenWindowShowsThePlaysOfAJumpOfTheClock) {
  info.arenaInfo.Stamina = 1;
  GlobalMethod::instance->lastArenaStaminaChargeTime = ServerMessage::Now();
  Open();
  // Moves the clock without running the frames in between, as a sleep does. The half hour holds
  // three whole periods, so one play becomes 1 + 3 = 4.
  clockStart = clockStart.AddMinutes(30);
  RunSeconds(1.1f);
  EXPECT_THAT(ArenaInfoWindow::instance->node().Search("PlayCount")->Get<Label>()->text(), HasSubstr("4/5"));
}

TEST_F(Arena, AFightNeedsAPlayAndAChargeTenCrystals) {
  info.arenaInfo.Stamina = 0;
  // Charging starts from this moment, so no play can come in before the fight is tried.
  GlobalMethod::instance->lastArenaStaminaChargeTime = ServerMessage::Now();
  Open();
  RunSeconds(3.1f);
  Rows<ArenaOpponentBox>()[0]->MessageFight();
  EXPECT_THAT(DialogText(), HasSubstr("no plays left"));
  EXPECT_TRUE(Requests<REQUEST_ENTER_ARENA>().empty());

  // Nine crystals are one too few and send nothing; ten send one request. Hence the expected count
  // is crystals - 9.
  for (const int crystals : {9, 10}) {
    GlobalMethod::SetCrystal(crystals);
    ArenaInfoWindow::instance->ChargeStaminaCB(QueryType::Yes);
    RunFrames(2);
    EXPECT_EQ(Requests<REQUEST_CHARGE_ARENA_STAMINA>().size(), crystals - 9);
  }
  // This dialog is left from the try with nine crystals.
  EXPECT_THAT(DialogText(), HasSubstr("enough crystals"));
}

// The second tap must change neither the request nor the stored opponent, or the battle would be
// set up against someone other than the one the server was asked for.
TEST_F(Arena, TwoFightsBeforeTheAnswerSpendOnePlayOnTheFirst) {
  Open();
  RunSeconds(3.1f);
  const auto rows = Rows<ArenaOpponentBox>();
  rows[0]->MessageFight();
  rows[1]->MessageFight();
  ASSERT_EQ(Requests<REQUEST_ENTER_ARENA>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_ENTER_ARENA>()[0].arenaUserInfo.userUID, Opponent(2).userUID);
  EXPECT_EQ(ArenaInfoWindow::instance->arenaUserInfo.userUID, Opponent(2).userUID) << "the battle's opponent";
}

TEST_F(Arena, PlaysThatAreAllThereAreNotSold) {
  GlobalMethod::SetCrystal(100);
  Open();
  ArenaInfoWindow::instance->MessageChargeStamina();
  EXPECT_EQ(DialogText(), "Stamina is full");
  ConfirmBox::instance->MessageYes();

  // They filled up while the question stood.
  player().arenaInfo.Stamina = 4;
  ArenaInfoWindow::instance->MessageChargeStamina();
  EXPECT_THAT(DialogText(), HasSubstr("10"));
  // The count is full again under the open question, so the check has to be made once more when
  // Yes is pressed, or ten crystals would buy nothing.
  player().arenaInfo.Stamina = 5;
  ConfirmBox::instance->MessageYes();
  RunFrames(2);
  EXPECT_TRUE(Requests<REQUEST_CHARGE_ARENA_STAMINA>().empty());
}

// A sign-in that follows a lost answer brings the ladder's records; an open window asks for the rest of its standing.
TEST_F(Arena, AnOpenLadderAsksAgainAfterASignIn) {
  Open();
  EliteArenaInfoWindow::instance->Init();
  ServerMessage::signedIn.Raise();
  // One request came from Init() and one from the sign-in.
  EXPECT_EQ(Requests<REQUEST_ARENA_INFO>().size(), 2);
  EXPECT_EQ(Requests<REQUEST_ELITE_ARENA_INFO>().size(), 2);

  ArenaInfoWindow::instance->MessageClose();
  EliteArenaInfoWindow::instance->MessageClose();
  // Lets the windows finish closing. From then on a sign-in must leave the counts as they are.
  RunSeconds(1);
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Requests<REQUEST_ARENA_INFO>().size(), 2);
  EXPECT_EQ(Requests<REQUEST_ELITE_ARENA_INFO>().size(), 2);
}

TEST_F(Arena, MatchmakingShowsThreeOfTheOpponentsAndTheLaddersOwnScore) {
  ServerMessage::eliteArenaEntered.Raise({.isSuccess = false});
  EXPECT_THAT(DialogText(), HasSubstr("season is settled"));
  EXPECT_FALSE(IsShown("FindBattleUser"));

  EliteArenaUserInfo opponent(Opponent(4));
  opponent.eliteArenaInfo.SeasonScore = 31;
  player().eliteArenaInfo.SeasonScore = 12;
  // The empty slot leaves no gap: Ellin moves up to the first spawn point and the third stays
  // blank.
  player().stageHeroUIDs = std::vector<int64_t>{0, ellin, sope};
  // The opponent has to be known before the entry is confirmed, since the matchmaking screen is
  // filled from it.
  ServerMessage::eliteOpponentPicked.Raise(opponent);
  ServerMessage::eliteArenaEntered.Raise({.isSuccess = true});
  RunFrames(10);
  EXPECT_EQ(TextOf("MyScore"), "score: 12");
  EXPECT_EQ(TextOf("VsUserScore"), "score: 31");
  EXPECT_EQ(TextOf("FindBattleUser/UI/SpawnPoint/SpawnPoint1/NickName"), "Lv 1\nEllin");
  EXPECT_EQ(TextOf("FindBattleUser/UI/SpawnPoint/SpawnPoint3/NickName"), "");
  // The sixth point holds the third of the opponent's heroes. The fourth hero has no place on the
  // screen but still counts in vsHeroInfoMap.
  EXPECT_EQ(TextOf("FindBattleUser/UI/SpawnPoint/SpawnPoint6/NickName"), "Lv 7\nEllin");
  EXPECT_EQ(player().eliteArenaUserInfo.userUID, opponent.userUID);
  EXPECT_EQ(player().vsHeroInfoMap.size(), 4);
}

TEST_F(Arena, TheBackKeyDuringMatchmakingClosesNothingBehindIt) {
  Open();
  ArenaInfoWindow::instance->arenaUserInfo = Opponent(3);
  ServerMessage::arenaEntered.Raise({.isSuccess = true});
  RunFrames(10);
  ASSERT_TRUE(IsShown("FindBattleUser/UI"));
  FindBattleUser::instance()->MessageChangeHero();
  RunSeconds(0.5f);
  ASSERT_TRUE(IsShown("SelectHeroWindow"));
  // The first press closes the deck screen. The other two find nothing they may close and must not
  // reach the arena window or the question about quitting.
  for (int press = 0; press < 3; ++press) {
    GlobalMethod::MoveBack();
    RunSeconds(0.5f);
  }
  EXPECT_FALSE(IsShown("SelectHeroWindow")) << "the deck screen over the matchmaking closes";
  EXPECT_TRUE(IsShown("FindBattleUser/UI"));
  EXPECT_TRUE(ArenaInfoWindow::instance->node().IsShown()) << "the arena window behind it stays";
  EXPECT_EQ(DialogText(), "") << "nor is the player asked to quit";
}

TEST_F(Arena, TheLogRunsNewestFirstAndTheTopGradeHasNoProgress) {
  player().eliteArenaInfo = {.Grade = 7, .Exp = 5};
  // The answer lists the oldest fight first, so the last entry, B, has to become the top row.
  ServerMessage::arenaBattleLogReceived.Raise(Mode::EliteArena, {{.nickName = "A"}, {.nickName = "B"}});
  EXPECT_EQ(Rows<VsUserBox>().at(0)->node().Find<Label>("NameText")->text(), "B");
  EXPECT_EQ(TextOf("LevelCount"), "-");
}

TEST_F(Arena, ASecondAnswerReplacesTheRows) {
  const std::vector<ArenaRewardInfo> bands{{.rank = 1}, {.rank = 3}, {.rank = 10}, {.rank = 50}};
  // A band reaches down to its own rank: rank 7 lies past 3 and within 10, so row 2 is marked.
  // Rank 0 means no standing and marks none. The answers pile up over four passes, so the row
  // counts would grow if old rows stayed.
  for (const auto [rank, markedRow] : {std::pair(7, 2), {0, -1}, {1, 0}, {3, 1}}) {
    ServerMessage::arenaRewardListReceived.Raise(bands, rank);
    ServerMessage::arenaRankListReceived.Raise(Mode::Arena, {{}, {}});
    const auto rows = Rows<ArenaRewardBox>();
    ASSERT_EQ(rows.size(), 4);
    // The marked row is known by a background colour without green.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(rows[row]->node().Find<Image>("Bg")->color.g == 0, row == markedRow);
    EXPECT_EQ(Rows<ArenaRankBox>().size(), 2);
  }
}

// An empty pool still pays from 30 crystals down to 1. A pool of 1000 lifts the first prize to 330
// and the tenth to 13, while rank 11 gets nothing in either case.
TEST(ArenaPrizes, TheFirstTenShareThePool) {
  const auto prizes = [](int sumChargePrice) {
    std::vector<int> list;
    for (int rank = 1; rank <= 11; ++rank) list.push_back(ArenaRankBox::CrystalPrize(rank, sumChargePrice));
    return list;
  };
  EXPECT_THAT(prizes(0), ElementsAre(30, 21, 15, 11, 7, 5, 4, 3, 2, 1, 0));
  EXPECT_THAT(prizes(1000), ElementsAre(330, 231, 162, 114, 79, 56, 39, 27, 19, 13, 0));
}

}  // namespace
