// The sign-in's snapshot, the pushes and the wait overlay.
#include "engine/services/device.hpp"
#include "engine/services/preferences.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/mail.hpp"
#include "net/requests/modes.hpp"
#include "tests/net/answers_test.hpp"
#include "ui/player/game_day.hpp"
#include "ui/text/language.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/battle_relay.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/mail.hpp"

namespace {

using namespace MsgStruct;
using namespace ServerMessage;
using namespace testing;
using Definition::ErrorCode;

using Snapshot = AnswersTest;

TEST_F(Snapshot, ReplacesTheStateButForBlankAndDeletedRecordsAndTheComingBattle) {
  // This is 4294967301, the number in the preference below. Cut to 32 bits it would be 5, the uid
  // of the other mail, and the read mark would land on the wrong one.
  constexpr int64_t kLargeUID = (int64_t{1} << 32) + 5;
  Preferences::SetInt("ReadMail4294967301", 1);
  client().heroInfoMap[1] = {.uID = 1};
  client().opendBossRaidID = 4;
  // The zero in the deck is an empty slot and keeps its place. Mail 6 is marked deleted by the
  // server and stage 1 is a blank record, so neither may be kept.
  SignInWith({.clientInfo = {.nickName = " Ann\t", .deployHeroUIDs = {7, 0, 8}},
              .Mail = {{kLargeUID, {.uID = kLargeUID}}, {5, {.uID = 5}}, {6, {.uID = 6, .isDelete = 1}}},
              .Stage = {{1, {}}, {2, {.stageID = 2}}}});

  EXPECT_EQ(client().clientInfo.nickName, "Ann");
  EXPECT_THAT(client().stageHeroUIDs, ElementsAre(7, 0, 8));
  // A mail that this device remembers as read stays in the list with isDelete set, unlike the one
  // that the server itself marked as deleted.
  EXPECT_THAT(ValuesOf(client().mailInfoMap),
              ElementsAre(Field(&MailInfo::isDelete, 1), Field(&MailInfo::isDelete, 0)));
  EXPECT_THAT(client().stageInfoMap, ElementsAre(Key(2)));
  // Looking up a missing hero yields a blank record and must not add one, which is why the map is
  // checked after the lookup.
  EXPECT_EQ(HeroInfoMap(1).uID, 0);
  EXPECT_THAT(client().heroInfoMap, IsEmpty());
  EXPECT_EQ(client().opendBossRaidID, 0) << "no raid is open unless the sign-in names one";
}

// The open raid comes among the raid records, and the map offers what the server holds open, or nothing after it has
// said that the raid is not there.
TEST_F(Snapshot, TheOpenRaidIsWhatTheSignInNamesUntilTheServerSaysItIsGone) {
  // Starting from -1 tells a signal that was never raised from one that reported 0. The handler
  // reads the id itself, so the id has to be cleared before the signal goes out.
  int offered = -1;
  const Subscription map = openRaidForgotten.Connect([&] { offered = client().opendBossRaidID; });
  // The record under openBossRaidKey only points to the open raid. It must set the id and stay out
  // of the map, where it would pass for a played raid.
  SignInWith({.BossRaid = {{openBossRaidKey, {.BossRaidID = 2}}, {1, {.BossRaidID = 1, .PlayCount = 3}}}});
  EXPECT_EQ(client().opendBossRaidID, 2);
  EXPECT_THAT(client().bossRaidMap, ElementsAre(Pair(1, Field(&BossRaidInfo::PlayCount, 3))));

  // The same command with another error code says nothing about the raid, so the raid stays open.
  Push(SMESSAGE_ERROR{.ErrorCmdCommand = Definition::Protocol::RESULT_ENTER_BOSS_RAID,
                      .errorCode = ErrorCode::HERO_NOT_VALID_UID});
  EXPECT_EQ(client().opendBossRaidID, 2);
  Push(SMESSAGE_ERROR{.ErrorCmdCommand = Definition::Protocol::RESULT_ENTER_BOSS_RAID,
                      .errorCode = ErrorCode::NOT_HAVE_BOSS});
  EXPECT_EQ(client().opendBossRaidID, 0);
  EXPECT_EQ(offered, 0);
}

// A key that names another record, or a 64-bit one that would wrap onto another id, is no place for the record.
TEST_F(Snapshot, FilesEachRecordUnderItsOwnIdAndSkipsOneFiledElsewhere) {
  // Adding this to an id leaves its low 32 bits unchanged: kWrap + 31001 cut to an int is 31001
  // again, and would replace the good record with one for stage 31005.
  constexpr int64_t kWrap = int64_t{1} << 32;
  ItemInfo stone(21101, 1);
  stone.uID = 480;
  // Hero 9 is filed under key 4, so it may turn up neither as 4 nor as 9.
  SignInWith({.Hero = {{3, {.uID = 3, .iD = 10001}}, {4, {.uID = 9, .iD = 10002}}},
              .Item = {{kWrap + 480, stone}},
              .Stage = {{31001, {.stageID = 31001, .result = 1}}, {kWrap + 31001, {.stageID = 31005}}},
              .Mine = {{1, {.stageID = 1, .todayPlayCount = 2}}, {kWrap + 1, {.stageID = 2}}}});

  EXPECT_THAT(client().heroInfoMap, ElementsAre(Key(3)));
  EXPECT_EQ(HeroInfoMap(9).uID, 0);
  EXPECT_THAT(client().itemInfoMap, IsEmpty());
  EXPECT_THAT(client().stageInfoMap, ElementsAre(Pair(31001, Field(&StageInfo::result, 1))));
  EXPECT_THAT(client().mineInfoMap, ElementsAre(Pair(1, Field(&MineInfo::todayPlayCount, 2))));
}

// A mail kept under another uid would stay listed after it is read, and be asked for again.
TEST_F(Snapshot, FilesMailsRaidsAndDaysUnderTheirOwnIdsToo) {
  // Raid 6 under key 5, day 2 under key 1 and mail 9 under key 8 are dropped. Day 0 is kept,
  // because for weekdays zero is a real key and not a blank.
  SignInWith({.BossRaid = {{4, {.BossRaidID = 4, .PlayCount = 2}}, {5, {.BossRaidID = 6, .PlayCount = 1}}},
              .defendingChampion = {{0, {.dayOfWeek = 0, .SuccessCount = 1}}, {1, {.dayOfWeek = 2}}},
              .Mail = {{7, {.uID = 7}}, {8, {.uID = 9}}}});

  EXPECT_THAT(client().bossRaidMap, ElementsAre(Pair(4, Field(&BossRaidInfo::PlayCount, 2))));
  EXPECT_THAT(client().defendingChampionMap, ElementsAre(Pair(0, Field(&DefendingChampionInfo::SuccessCount, 1))));
  EXPECT_THAT(client().mailInfoMap, ElementsAre(Key(7)));
}

TEST_F(Snapshot, TheGuildWarIsAskedForOnlyWhenItIsSwitchedOnAndThePlayerQualifies) {
  // SignInWith returns once its own answer is handled, so if the client is still busy then, it has
  // sent a further request by itself. The refused cases each miss one condition: the switch, level
  // 15 or a guild.
  const auto asks = [this](int level, int64_t guildUID, WireMap<std::string, bool> features) {
    SignInWith({.clientInfo = {.accountLevel = level}, .enableContenstMap = features, .guildUserInfo = {guildUID}});
    return IsBusy();
  };
  EXPECT_FALSE(asks(15, 1, {}));
  EXPECT_FALSE(asks(14, 1, {{"EnableGuildWar", true}}));
  EXPECT_FALSE(asks(15, 0, {{"EnableGuildWar", true}}));
  EXPECT_TRUE(asks(15, 1, {{"EnableGuildWar", true}}));
  // Reading the request proves that it was the guild war that kept the client busy.
  server.Read<REQUEST_GUILD_WAR_INFO>();
}

TEST_F(Snapshot, TheVipCountersStartAfreshOnceADay) {
  VIPInfo& vip = client().vipInfo;
  // A last charge of yesterday clears the counters. The second refresh must leave the new count
  // alone, which it can only do if the first one moved the charge time to today.
  vip = {.buyGoldCount = 3, .LastChargeTime = GlobalMethod::GetNowTime().AddDays(-1)};
  RefreshVIPPlayCount();
  EXPECT_EQ(vip.buyGoldCount, 0);
  vip.buyGoldCount = 1;
  RefreshVIPPlayCount();
  EXPECT_EQ(vip.buyGoldCount, 1);
}

using Pushes = AnswersTest;

TEST_F(Pushes, ChangeOnlyWhatTheyConcern) {
  Hear(newMarksChanged, "marks");
  Push(SEND_MAIL{.mailInfo = {.uID = 3, .titleText = "first"}});
  // A mail whose uid is already held is ignored: the first text stays and the signal is not raised
  // again.
  Push(SEND_MAIL{.mailInfo = {.uID = 3, .titleText = "again"}});
  EXPECT_EQ(client().mailInfoMap.at(3).titleText, "first");
  EXPECT_THAT(heard, SizeIs(1));

  client().arenaInfo = {.TotalScore = 9, .SeasonScore = 5, .Grade = 2, .Stamina = 4};
  // The reset clears the season's score and the grade, while the total score and the stamina carry
  // over.
  Push(SEND_ARENA_SEASON_RESET{});
  const ArenaInfo& arena = client().arenaInfo;
  EXPECT_THAT((std::array{arena.TotalScore, arena.SeasonScore, arena.Grade, arena.Stamina}), ElementsAre(9, 0, 0, 4));

  // The push replaces the whole list rather than merging into it. EnableArena is absent from the
  // new one, and an absent name counts as enabled.
  client().enableContentMap["EnableArena"] = false;
  Push(REFRESH_ENABLE_CONTENTS{.enableContentMap = {{"EnableCafe", false}}});
  EXPECT_TRUE(IsContentEnabled("EnableArena"));
  EXPECT_FALSE(IsContentEnabled("EnableCafe"));
}

TEST_F(Pushes, TheGuildWarRecordRedrawsNothingDuringABattle) {
  Hear(newMarksChanged, "marks");
  Hear(guildWarInfoChanged, "window");
  Push(RESULT_GUILD_WAR_INFO{.playCount = 1, .availableReward = true});
  // During a battle the record is still stored, as the play count of 2 shows, but neither signal
  // may be raised.
  GlobalPropertie::instance->mode = Definition::Mode::Stage;
  Push(RESULT_GUILD_WAR_INFO{.playCount = 2, .availableReward = true});
  EXPECT_THAT(heard, ElementsAre("marks", "window"));
  EXPECT_EQ(client().guildWarInfo.playCount, 2);
}

TEST_F(Pushes, ARegisteredReceiverGetsItsMessages) {
  // The receiver is passed as a plain function pointer, so the lambda can capture nothing and the
  // value has to be static.
  static float speed = 0;
  RegisterReceiver(+[](const RESULT_SET_GAME_SPEED& push) { speed = push.gameSpeed; });
  Push(RESULT_SET_GAME_SPEED{.gameSpeed = 2});
  EXPECT_EQ(speed, 2);
}

TEST_F(Pushes, AnErrorLeadsFromABattleToTheLobbyAndTheLastOneDecides) {
  GlobalPropertie::instance->mode = Definition::Mode::Stage;
  // On its own this error would quit the game when confirmed. The later one replaces it, and as
  // its code has no name here the notice shows the number.
  Push(SMESSAGE_ERROR{.errorCode = ErrorCode::SERVER_DISCONNECT});
  Push(SMESSAGE_ERROR{.errorCode = ErrorCode{9999}});
  EXPECT_THAT(EarlyNotice(), HasSubstr("9999"));
  TempConfirmBox::instance()->MessageYes();
  EXPECT_EQ(GlobalPropertie::CurrentMode(), Definition::Mode::MainScene);
  EXPECT_FALSE(Application::IsQuitting());
}

// The game's codes name no full mailbox, so the refusal of a letter or an invitation that one cannot take comes with a
// code that the client names by its number, and that number's term says why.
TEST_F(Pushes, ALetterOrAnInvitationThatAFullMailboxRefusesSaysSo) {
  constexpr ErrorCode mailboxFull{802};
  for (const auto [language, said] : {std::pair("English", "mailbox is full"), std::pair("Korean", "우편함이 가득")}) {
    Language::Select(language);
    for (const Definition::Protocol answer : {RESULT_SEND_MAIL_USER::protocol, RESULT_GUILD_INVITE::protocol}) {
      Push(SMESSAGE_ERROR{.ErrorCmdCommand = answer, .errorCode = mailboxFull});
      EXPECT_THAT(EarlyNotice(), HasSubstr(said)) << language << ", " << EnumName(answer);
      // The same command with a different code must not speak of a full mailbox, so the code and
      // not the command chooses the text.
      Push(SMESSAGE_ERROR{.ErrorCmdCommand = answer, .errorCode = ErrorCode::ACCOUNT_RESTRICTED_CONTENT});
      EXPECT_THAT(EarlyNotice(), Not(HasSubstr(said))) << language << ", " << EnumName(answer);
      TempConfirmBox::instance()->MessageYes();
    }
  }
  // The selected language outlives the fixture's own state, so it is set back for whatever runs
  // next.
  Language::Select("English");
}

TEST_F(Pushes, BeingDisconnectedOrKickedQuits) {
  Push(SMESSAGE_ERROR{.errorCode = ErrorCode::SERVER_DISCONNECT});
  TempConfirmBox::instance()->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
  // Without this the flag would still be set from the first half, and the check after the kick
  // would prove nothing.
  Application::CancelQuit();

  Push(RESULT_KICK{});
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Pushes, ShuttingDownClosesWithoutALogout) {
  // Hiding the driver's node is what shuts it down. ReadEnd then expects the end of the connection
  // with no logout message ahead of it.
  client().node().Hide();
  EXPECT_FALSE(ServerMessage::instance);
  EXPECT_TRUE(server.ReadEnd());
}

// The reference can be bound here because the base class, which sets the window's instance, is
// constructed first.
struct WaitOverlay : AnswersTest {
  void Answer() { Serve<REQUEST_SEARCH_USER>(RESULT_SEARCH_USER{}); }

  LoadingWindow& overlay = *LoadingWindow::instance;
};

TEST_F(WaitOverlay, ClosesWithTheLastAnswer) {
  SearchUser("a");
  SearchUser("b");
  Answer();
  EXPECT_TRUE(overlay.isInit);
  Answer();
  EXPECT_FALSE(overlay.isInit);
}

TEST_F(WaitOverlay, OutlastsTheFadeOfTheWaitBeforeIt) {
  AssetBundleLoader::instance->isAllBundleLoad = true;  // or the frames would start its downloads
  SearchUser("a");
  Answer();
  SearchUser("b");
  // Two seconds outlast the fade begun by the first answer; if that fade were not cancelled, it
  // would hide the overlay while the second request still waits.
  RunSeconds(2);
  EXPECT_TRUE(overlay.node().IsShown());
  Answer();
  // isInit falls with the last answer, but the node stays visible until the fade has run, so the
  // frames have to run on before it is checked.
  RunSeconds(1.1f);
  EXPECT_FALSE(overlay.node().IsShown());
}

TEST_F(WaitOverlay, IsLeftAloneWhenOthersShowedItBeforeOrDuringTheRequest) {
  SearchUser("a");
  // Here the overlay is taken over while a request is under way; the second search then starts
  // with it already up. Neither answer may close it or change its text.
  overlay.Init(true, "Ready");
  Answer();
  SearchUser("b");
  Answer();
  EXPECT_TRUE(overlay.isInit);
  EXPECT_THAT(TextOf(overlay), HasSubstr("Ready"));
}

TEST_F(WaitOverlay, StaysUpForItsWatchdogWhenTheAnswerIsLost) {
  SearchUser("a");
  // The request is read before the connection is dropped, so it is certain to have been sent.
  // Settle then returns because the client no longer waits for the lost answer, though the overlay
  // is still up.
  server.Read<REQUEST_SEARCH_USER>();
  server.Drop();
  Settle();
  EXPECT_TRUE(overlay.isInit);
}

// In real time, after a quiet spell such as a battle: an answer 5 s late is taken. One held back 12 s is given up after
// 10 s of silence, not before; the loss is heard once, and what never left goes out after the one sign-in.
TEST_F(WaitOverlay, AWaitIsGivenUpOnlyAfterTenSecondsOfSilenceCountedFromItsStart) {
  using namespace std::chrono_literals;
  using Clock = std::chrono::steady_clock;
  AssetBundleLoader::instance->isAllBundleLoad = true;
  Hear(usersFound, "found");
  Hear(answersLost, "lost");
  Hear(signedIn, "signed in");
  // Thirty quiet seconds are already longer than the limit. If silence were counted from the last
  // message instead of from the request, the next search would be given up at once.
  RunSeconds(30);
  InRealTime();

  SearchUser("late");
  server.Read<REQUEST_SEARCH_USER>();
  Wait(5s);
  server.Reply(RESULT_SEARCH_USER{});
  WaitFor([this] { return !heard.empty(); });
  EXPECT_THAT(heard, ElementsAre("found"));

  SearchUser("held");
  SearchUser("behind");
  EXPECT_EQ(server.Read<REQUEST_SEARCH_USER>().nickName, "held");
  const Clock::time_point asked = Clock::now();
  // The end must come with nothing before it: "behind" was queued while "held" waited, and must
  // not have been sent.
  EXPECT_TRUE(server.ReadEnd());
  // The clock is read a little after the client began to wait, so half a second is allowed for.
  EXPECT_GE(Clock::now() - asked, std::chrono::duration<float>(SocketClient::kAnswerSeconds - 0.5f));
  server.Accept();
  server.Read<REQUEST_ACCOUNT_LOGIN>();
  server.Reply(RESPONSE_ACCOUNT_LOGIN{.serverTime = DeviceTime()});
  // After the new sign-in only the unsent search goes out. "held" had reached the server and is
  // not repeated.
  EXPECT_EQ(server.Read<REQUEST_SEARCH_USER>().nickName, "behind");
  server.Reply(RESULT_SEARCH_USER{});
  WaitFor([this] { return heard.size() == 4; });
  EXPECT_THAT(heard, ElementsAre("found", "lost", "signed in", "found"));
}

}  // namespace
