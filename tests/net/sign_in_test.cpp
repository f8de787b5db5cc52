// The session from the hello on, against the sandbox.
#include "content/platform/sign_in.hpp"
#include "content/platform/info_log.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/settings.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/session.hpp"
#include "net/requests/shops.hpp"
#include "net/requests/stages.hpp"
#include "sandbox/player.hpp"
#include "sandbox/server.hpp"
#include "tests/net/client_test.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/session.hpp"

namespace {

using namespace MsgStruct;
using namespace ServerMessage;
using namespace testing;
using Definition::ErrorCode;
using Sandbox::Conditions;

// GoogleTest builds a new fixture for each test, so the sandbox, its records and the list of
// opened addresses start afresh. The constructor only points the client at the sandbox; no test
// here talks to it before its own first call to Connect, so conditions configured ahead of that
// call already shape the first sign-in.
struct SignIn : ClientTest {
  SignIn() {
    // Addresses that the client wants opened land in this list, where a test compares them, in the
    // order in which they were asked for.
    Opener::SetLauncher([this](const std::string& address) { opened.push_back(address); });
    // The sandbox is declared further down but is already built here, since members are
    // initialised before the constructor's body runs. Its address can therefore be read.
    client().callBackHostIPEndPoint = {sandbox.Address(), static_cast<uint16_t>(client().hostServerPort)};
  }

  // Settle lets the exchange play out before the test looks at anything. A test may call this
  // again after a refusal, to start another attempt under new conditions.
  void Connect() {
    GameSocket::instance().StartConnect();
    Settle();
  }

  // This changes one field and keeps the other conditions as they were, unlike the tests that
  // assign a whole new Conditions and so drop what was configured earlier.
  void AnswerSignInWith(eOBJECT_RESULT result) {
    sandbox.Configure([result](Conditions& conditions) { conditions.signInResult = result; });
  }

  // The records are cleared last, once the old connections are seen to be gone. A later count of 1
  // thus means one request since the restart, with the first sign-in left out.
  void RestartServers() {
    sandbox.Restart();
    // The client learns of the lost connections only as it is pumped. Going on before all three
    // sockets have noticed would let a test send on a connection that merely still looks open.
    PumpUntil([] {
      return !GameSocket::instance().IsConnected() && !ChattingSocket::instance().IsConnected() &&
             !GuildChattingSocket::instance().IsConnected();
    });
    sandbox.ClearRecords();
  }

  static bool IsSignedIn() { return GameSocket::instance().IsLogin; }

  Sandbox::Server sandbox{{.address = Sandbox::OwnLoopbackAddress(), .profile = Sandbox::Profile::Starter}};
  std::vector<std::string> opened;
};

TEST_F(SignIn, FindsTheServersFillsThePlayerStateAndTakesTheServersClock) {
  // The clock is set to a fixed noon, so the check on Now() shows that the client follows the
  // server's time. The tolerance of one minute covers the time that the sign-in itself takes.
  const DateTime serverTime(2031, 5, 6, 12);
  sandbox.SetClock(serverTime);
  // Listening has to begin before Connect, since both signals are raised while it settles. The
  // check accepts them in either order.
  Hear(signedIn, "signed in");
  Hear(chatRoomEntered, "room");
  Connect();

  EXPECT_TRUE(IsSignedIn());
  EXPECT_THAT(heard, UnorderedElementsAre("signed in", "room"));
  EXPECT_FALSE(HostSocket::instance().IsConnected());
  EXPECT_THAT(GetBundleBaseURL(), AllOf(HasSubstr(sandbox.Address()), EndsWith("/1/")));
  EXPECT_THAT(client().heroInfoMap, SizeIs(3));
  EXPECT_NE(HeroInfoMap(client().stageHeroUIDs.at(0)).iD, 0);
  EXPECT_GT(GlobalMethod::Stamina(), 0);
  EXPECT_NEAR((Now() - serverTime).TotalMinutes(), 0, 1);
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_CHATTING_ROOM_ENTER), 1) << "the guild's room is for members";
}

TEST_F(SignIn, MaintenanceSaysHowLongItWillLast) {
  sandbox.Configure([](Conditions& conditions) { conditions.maintenance = TimeSpan(2, 35, 0); });
  Connect();
  EXPECT_THAT(EarlyNotice(), HasSubstr("2 h 35 min"));
  // The notice ends the attempt early: with no address for the game server stored, there is
  // nothing to sign in to.
  EXPECT_EQ(client().cdnNumber, 0);
  EXPECT_FALSE(client().callBackGameIPEndPoint);
}

TEST_F(SignIn, AnOutdatedClientIsSentToTheDownloadPageAndQuits) {
  // Each case names the one version to raise, through a pointer to member, and the term whose text
  // the player must then see.
  const std::pair<int Conditions::*, const char*> cases[] = {
      {&Conditions::oldestClientVersion, "ConfirmBox/NewVersionDownload"},
      {&Conditions::clientVersion, "ErrorCode/LOGIN_FAIL_NOT_MATCH_CLIENT_VERSION"}};
  for (const auto& [version, term] : cases) {
    // Assigning {} first takes back what the previous pass raised. In the second pass
    // oldestClientVersion is at its default again and clientVersion alone is one higher, so each
    // notice has a single cause.
    sandbox.Configure([version](Conditions& conditions) { ++((conditions = {}).*version); });
    Connect();
    EXPECT_THAT(EarlyNotice(), HasSubstr(Localization(term)));
    // The notice alone must not quit; that waits for the player's yes.
    EXPECT_FALSE(Application::IsQuitting());

    TempConfirmBox::instance()->MessageYes();
    // The exchange empties the list as it reads it, so the second pass compares its own address
    // and not the first one's too.
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre(Settings::Get("downloadPage")));
    EXPECT_TRUE(Application::IsQuitting());
    // Without this the application would still be quitting in the next pass, and the check made
    // before its yes would fail.
    Application::CancelQuit();
  }
  // Both refusals come before the sign-in, so the account is not sent in either pass.
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);

  const std::string line =
      "[ERROR] RESPONE_CLIENT_VERSION_INFO : " + Localization("ErrorCode/LOGIN_FAIL_NOT_MATCH_CLIENT_VERSION");
  EXPECT_THAT(GlobalMethod::GetAddInfoText(), HasSubstr(line + "\n"));
}

// Only the texts come from the terms.
TEST_F(SignIn, TheStartUpDialogsTitlesAndTheBanAreTheSameInEveryLanguage) {
  // With Korean selected, a title taken from the terms would come out in Korean, so the English
  // openings below show that the titles are fixed.
  Language::Select("Korean");
  sandbox.Configure([](Conditions& conditions) { conditions.maintenance = TimeSpan(0, 30, 0); });
  Connect();
  // The Korean words mean "time remaining": the body is translated although the title above it is
  // not.
  EXPECT_THAT(EarlyNotice(), AllOf(StartsWith("Notice\n"), HasSubstr("남은 시간")));

  // The whole Conditions is replaced, which also lifts the maintenance set above. Setting the
  // result alone would leave the maintenance notice in the way of the ban.
  sandbox.Configure([](Conditions& conditions) { conditions = {.signInResult = eOBJECT_RESULT::BANNED_MEMBER}; });
  Connect();
  EXPECT_THAT(EarlyNotice(), AllOf(StartsWith("Error\n"),
                                   EndsWith("'s account has been blocked. For more information, please contact us at " +
                                            Settings::Get("supportAddress") + "\n")));

  AnswerSignInWith(eOBJECT_RESULT::FAIL);
  RequestAccountLogin();
  Settle();
  EXPECT_THAT(EarlyNotice(), AllOf(StartsWith("Login fail\n"), HasSubstr("다시 접속")));
}

TEST_F(SignIn, ABanOffersAMailToSupport) {
  AnswerSignInWith(eOBJECT_RESULT::BANNED_MEMBER);
  Connect();
  EXPECT_FALSE(IsSignedIn());
  EXPECT_THAT(EarlyNotice(), HasSubstr("'s account has been blocked. For more information"));

  TempConfirmBox::instance()->MessageYes();
  // The link is percent-encoded: %20 stands for a space and %0A for a line break. The subject ends
  // in "blocked", and the body starts right after it.
  EXPECT_THAT(opened, ElementsAre(AllOf(StartsWith("mailto:" + Settings::Get("supportAddress") + "?subject="),
                                        HasSubstr("blocked&body=Please%20fill%20in%20this%20section.%0A"))));
}

TEST_F(SignIn, SomeRefusalsAreSilentAndMaintenanceSignsThePlayerOut) {
  Connect();
  // The order matters. INVALID_PASSWORD is answered while the player is still signed in and must
  // leave it so; ACCESS_DENIED then ends the sign-in. The other way round, the first refusal would
  // have left no sign-in for the second to keep.
  for (const auto result : {eOBJECT_RESULT::INVALID_PASSWORD, eOBJECT_RESULT::ACCESS_DENIED}) {
    AnswerSignInWith(result);
    RequestAccountLogin();
    Settle();
    EXPECT_EQ(EarlyNotice(), "");
    EXPECT_EQ(IsSignedIn(), result != eOBJECT_RESULT::ACCESS_DENIED);
  }
}

TEST_F(SignIn, AGuestCanRetryAFailedSignInWithoutAToken) {
  AnswerSignInWith(eOBJECT_RESULT::FAIL);
  Connect();
  EXPECT_THAT(EarlyNotice(), HasSubstr("Login fail"));

  AnswerSignInWith(eOBJECT_RESULT::SUCCESS);
  TempConfirmBox::instance()->MessageYes();
  // The yes does not sign in at once. The client's clock has to move on a little before the retry
  // is sent, and Settle then waits for its answer.
  RunSeconds(0.6f);
  Settle();
  EXPECT_TRUE(IsSignedIn());
  // The failed attempt and its retry together send one logout.
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGOUT), 1);
}

// Without a game service, closing the failure dialog ends a token player's renewed sign-in, and only a yes to the
// question that follows tries again.
TEST_F(SignIn, ClosingTheFailedTokenOfARenewedSignInAsksBeforeTryingAgain) {
  client().connectType = Definition::ConnectType::GoogleToken;
  GlobalMethod::InitGoolgeConfig();
  AnswerSignInWith(eOBJECT_RESULT::FAIL);
  Connect();
  TempConfirmBox::instance()->MessageYes();
  RunSeconds(4);
  // This is an assertion because MessageYes answers whichever dialog is up. With a different one
  // showing, the steps that follow would be answering the wrong question.
  ASSERT_THAT(EarlyNotice(), HasSubstr("The netword status is unstable"));

  TempConfirmBox::instance()->MessageYes();
  RunSeconds(10);
  ASSERT_THAT(EarlyNotice(), HasSubstr("Login fail"));

  AnswerSignInWith(eOBJECT_RESULT::SUCCESS);
  // Token and willing server arrive together, just before the last yes. The tries before it had
  // neither, so the success belongs to this one.
  Settings::Override("gameServiceToken", "a-token");
  TempConfirmBox::instance()->MessageYes();
  RunSeconds(0.6f);
  Settle();
  EXPECT_TRUE(IsSignedIn());
}

TEST_F(SignIn, AnErrorDropsItsRequestAndTheQueueGoesOn) {
  Connect();
  const int gold = GlobalMethod::Gold();
  sandbox.RefuseNext(Protocol::REQUEST_BUY_GOLD, ErrorCode::ACCOUNT_NOT_ENOUGH_CRYSTAL);
  // Both requests are made before anything settles, so the emblem waits behind the purchase. Had
  // the refused purchase stayed at the head of the queue, the new emblem would not arrive.
  BuyGold();
  ChangeEmblem("HeroIconEllin01");
  Settle();
  EXPECT_EQ(GlobalMethod::Gold(), gold);
  EXPECT_EQ(client().clientInfo.emblem, "HeroIconEllin01");
  EXPECT_THAT(EarlyNotice(), HasSubstr("You do not have enough crystals."));
}

TEST_F(SignIn, ARefusedChargeBringsThePurseToWhatTheServerHolds) {
  Connect();
  // The client must start with more than 1 crystal, or finding 1 at the end would not show that
  // anything was corrected.
  ASSERT_GT(GlobalMethod::Crystal(), 1);
  // Only the server's copy of the player changes. The client still believes in its old count, so
  // it sends the purchase and learns the truth from the refusal.
  sandbox.EditPlayer([](Sandbox::Player& player) { player.clientInfo.crystal = 1; });
  BuyGold();
  Settle();
  EXPECT_THAT(EarlyNotice(), HasSubstr("You do not have enough crystals."));
  EXPECT_EQ(GlobalMethod::Crystal(), 1);
}

// Medals are in the purse as much as crystals are, and a stale count of them refuses every later buy as well.
TEST_F(SignIn, ARefusedMedalChargeBringsTheMedalsToWhatTheServerHolds) {
  Connect();
  // The client is given far more medals than it could need, so it sends the purchase, while the
  // server's count is put at 0 below.
  GlobalMethod::SetMedal(1'000'000);
  int32_t product = 0;
  // The test buys whichever product comes first in the list and so depends on no particular id. A
  // product of 0 means that no list arrived.
  const auto listed = arenaShopListReceived.Connect([&](const auto& products) { product = products.begin()->first; });
  RequestArenaShopList();
  Settle();
  ASSERT_NE(product, 0);
  sandbox.EditPlayer([](Sandbox::Player& player) { player.clientInfo.arenaMedal = 0; });
  RequestArenaShopBuy(product);
  Settle();
  EXPECT_EQ(GlobalMethod::Medal(), 0);
}

// An answer that no request awaits, as the repeat of one, is no action of the player's, and counts for no quest.
TEST_F(SignIn, AnAnswerThatComesTwiceCountsItsQuestOnce) {
  Connect();
  // The edit touches the server's player; the second sign-in is what brings the new level to the
  // client.
  sandbox.EditPlayer([](Sandbox::Player& player) { player.clientInfo.accountLevel = 10; });
  RequestAccountLogin();
  Settle();
  ASSERT_EQ(sandbox.CountRequests(Protocol::REQUEST_QUEST_UPDATE), 0);
  // Neither copy answers a request, so the expected count of quest updates is zero after both, not
  // one.
  for (int repeat = 0; repeat < 2; ++repeat) sandbox.Push(RESULT_END_ARENA{});
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_QUEST_UPDATE), 0);
}

// Chat keeps the client from ever looking idle, which must not keep it from mending its connection.
TEST_F(SignIn, AnAnswerLostWithItsConnectionSignsInAgainWhileChatIsLively) {
  Connect();
  // Listening starts after the first sign-in, so the single entry expected below is the renewed
  // one.
  Hear(signedIn, "signed in");
  // The server carries out the change and only the answer is lost. The new name therefore comes
  // back with the renewed sign-in, and a count of 2 below would mean that the request had been
  // repeated.
  sandbox.LoseNextAnswer(Protocol::REQUEST_CHANGE_NICKNAME);
  ChangeNickname("Lost");
  sandbox.Push(SEND_NOTICE_MSG{.sendMsg = "hello"}, Sandbox::Service::Chat);
  Settle();
  // The clock is moved just past the pause that the client keeps before it reconnects.
  RunSeconds(SocketClient::kReconnectPauseSeconds + 0.1f);
  Settle();
  EXPECT_THAT(heard, ElementsAre("signed in"));
  EXPECT_EQ(client().clientInfo.nickName, "Lost");
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_CHANGE_NICKNAME), 1);
}

TEST_F(SignIn, AfterARestartItSignsInAgainSendsItsParkedRequestOnceAndLosesNothing) {
  Connect();
  ChangeEmblem("HeroIconEllin01");
  Settle();
  RestartServers();

  // There is no connection at this point, so the request is parked until the client has signed in
  // again.
  ChangeNickname("Parked");
  Settle();
  // The return goes straight to the game server and skips the version check that a first start
  // makes.
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_CLIENT_VERSION_INFO), 0);
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 1);
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_CHANGE_NICKNAME), 1);
  EXPECT_EQ(client().clientInfo.nickName, "Parked");
  EXPECT_EQ(client().clientInfo.emblem, "HeroIconEllin01");
}

// A player who only reads has nothing waiting to be sent, yet the chat server hears only players who are signed in.
TEST_F(SignIn, AGameConnectionThatEndsComesBackByItselfUntilThePlayerSignsOut) {
  Connect();
  RestartServers();
  RunSeconds(SocketClient::kReconnectPauseSeconds + 0.1f);
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 1);
  EXPECT_TRUE(GameSocket::instance().IsConnected());

  RequestAccountLogOut();
  Settle();
  // The logout belongs to the records as well, so they are cleared before the long wait.
  sandbox.ClearRecords();
  RunSeconds(SocketClient::kRetrySeconds + 1);
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
  // An attempt under way does not count as connected yet, so both flags have to be down.
  EXPECT_FALSE(GameSocket::instance().IsConnected() || GameSocket::instance().isConnecting);
}

// The account may be played on another device meanwhile, which a sign-in by itself would sign out: a window in the
// background, whether it went there before its stream ended or while the return was due, waits to come to the front.
TEST_F(SignIn, AGameConnectionInTheBackgroundComesBackOnlyWithTheFocus) {
  // The second pass starts in front again, since the first ends by giving the focus back, and
  // RestartServers clears the counts of the pass before.
  for (const bool isAwayFirst : {true, false}) {
    SCOPED_TRACE(isAwayFirst ? "away before the end" : "away while the return is due");
    Connect();
    if (isAwayFirst) WindowFocus::Change(false);
    RestartServers();
    // RestartServers has already waited for the connection's end to be noticed, so here the return
    // is due when the focus goes.
    if (!isAwayFirst) WindowFocus::Change(false);
    RunSeconds(SocketClient::kRetrySeconds + 1);
    Settle();
    EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
    EXPECT_FALSE(GameSocket::instance().IsConnected() || GameSocket::instance().isConnecting);
    // The chat comes back all the same, at its own pauses, however long the restart took.
    StepUntil([this] { RunSeconds(0.1f); }, [] { return ChattingSocket::instance().IsConnected(); });
    // Checked a second time, because the chat's return must not bring a game sign-in along with
    // it.
    EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);

    WindowFocus::Change(true);
    RunSeconds(1.6f);
    Settle();
    EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 1);
  }
}

TEST_F(SignIn, AConnectionWhoseAccountWasTakenOverDoesNotComeBackToTakeItBack) {
  Connect();
  sandbox.Push(RESULT_KICK{}, Sandbox::Service::Game);
  // The kick takes a moment to arrive. If the servers restarted before the client had read it,
  // this would look like an ordinary loss, after which the client does come back.
  PumpUntil([] { return !GameSocket::instance().staysOpen; });
  RestartServers();
  RunSeconds(SocketClient::kRetrySeconds + 1);
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
}

// A request sent behind a sign-in that is on its way is lost if the server reads it first, or if the sign-in is cut.
TEST_F(SignIn, ARequestWaitsForTheSignInOnItsWayAndThenGoesOnce) {
  Connect();
  sandbox.DropConnections();
  PumpUntil([] { return !GameSocket::instance().IsConnected(); });
  sandbox.ClearRecords();
  // While stalled, the server still records what it receives but holds its answers back. That
  // keeps the sign-in on its way for as long as the test needs.
  sandbox.Stall();
  RunSeconds(SocketClient::kReconnectPauseSeconds + 0.1f);
  PumpUntil([this] { return sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN) == 1; });

  ChangeNickname("Behind");
  Pump();
  const GameSocket& game = GameSocket::instance();
  // The nickname is still in the list of packets to send, and while the sign-in's answer is
  // awaited, nothing else may be awaited with it.
  EXPECT_EQ(game.SendPacketList.size(), 1U);
  EXPECT_FALSE(game.Awaits(Protocol::RESPONSE_ACCOUNT_LOGIN) && game.ResultPacketList.size() > 1);
  sandbox.Resume();
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_CHANGE_NICKNAME), 1);
  EXPECT_EQ(client().clientInfo.nickName, "Behind");
}

// The chat server drops a line whose writer is not signed in, so it waits for the sign-in rather than go unheard.
TEST_F(SignIn, ALineWrittenWhileTheGameConnectionIsDownGoesOutAfterTheSignIn) {
  Connect();
  PumpUntil([] { return ChattingSocket::instance().IsConnected(); });
  Settle();
  // Only the game connection is closed. The chat connection stays up, so the line could go out at
  // once if nothing held it back.
  GameSocket::instance().CloseSocket();
  PumpUntil([] { return !GameSocket::instance().IsConnected(); });
  sandbox.ClearRecords();

  const std::string line = "[" + client().clientInfo.nickName + "] : while away";
  // The line is accepted although it cannot be sent yet.
  EXPECT_TRUE(RequestSendChattingMsg(line, Definition::ChatType::UserChat));
  PumpUntil([this] { return sandbox.CountRequests(Protocol::SEND_NEW_CHATTING_MSG) == 1; });
  Settle();

  std::vector<Protocol> order;
  // Other requests are filtered out, so the comparison checks both the order of these two and that
  // neither was sent twice.
  for (const Sandbox::ReceivedRequest& request : sandbox.Requests()) {
    if (request.protocol == Protocol::REQUEST_ACCOUNT_LOGIN || request.protocol == Protocol::SEND_NEW_CHATTING_MSG) {
      order.push_back(request.protocol);
    }
  }
  EXPECT_THAT(order, ElementsAre(Protocol::REQUEST_ACCOUNT_LOGIN, Protocol::SEND_NEW_CHATTING_MSG));
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_SAVE_CHAT), 1);
}

TEST_F(SignIn, ComingBackToTheForegroundMendsEveryConnection) {
  Connect();
  RestartServers();
  Application::focusChanged.Raise(true);
  // Both come back by themselves too, and the focus's own reconnect makes no second sign-in.
  RunSeconds(1.6f);
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 1);
  EXPECT_TRUE(ChattingSocket::instance().IsConnected());
}

TEST_F(SignIn, NeitherTokenNorReceiptReachesALog) {
  // The sink holds a share of the string, so the text stays valid for as long as any copy of the
  // sink exists.
  const auto logged = std::make_shared<std::string>();
  const Log::Sink sink = Log::SetSink([logged](Log::Level, std::string_view text) { logged->append(text); });
  client().connectType = Definition::ConnectType::GoogleToken;
  client().loginToken = "secret-token";
  Connect();
  RequestBuyCash("transaction", "secret-receipt");
  Settle();
  // The former sink goes back before the checks, so that later tests do not write into this one's
  // text.
  Log::SetSink(sink);

  // This shows that the token really went out; otherwise its absence from the log would prove
  // nothing.
  EXPECT_THAT(sandbox.Requests(), Contains(Truly([](const Sandbox::ReceivedRequest& request) {
                return request.protocol == Protocol::REQUEST_ACCOUNT_LOGIN &&
                       request.As<REQUEST_ACCOUNT_LOGIN>().Token == "secret-token";
              })));
  // Both the token and the receipt contain "secret", so one search covers them. The transaction's
  // name does not, and may be logged.
  EXPECT_THAT(*logged + GlobalMethod::GetAddInfoText(), Not(HasSubstr("secret")));
}

TEST_F(SignIn, AHostNameThatCannotBeFoundIsLoggedAndConnectsNothing) {
  ConnectGameServer("no such host");
  // The lookup does not finish within the call: the client is busy right after it, and the failure
  // shows once it has settled.
  EXPECT_TRUE(IsBusy());
  Settle();
  EXPECT_FALSE(client().callBackGameIPEndPoint);
  EXPECT_THAT(GlobalMethod::GetAddInfoText(), HasSubstr("GetIpEndPoint hostname no such host /ex:"));
}

}  // namespace
