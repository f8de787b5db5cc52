// A battle's end whose answer the connection loses, against the sandbox: it goes out again after the sign-in.
#include <chrono>
#include <thread>

#include "content/loading_window.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/label.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/outcomes.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/stages.hpp"
#include "sandbox/player.hpp"
#include "sandbox/server.hpp"
#include "tests/net/client_test.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace ServerMessage;
using namespace testing;
using Definition::Protocol;

constexpr int stageID = 31001;

struct RunEnds : ClientTest {
  RunEnds() {
    client().callBackHostIPEndPoint = {sandbox.Address(), static_cast<uint16_t>(client().hostServerPort)};
    GameSocket::instance().StartConnect();
    Settle();
  }

  // As the stage's entry begins it on the server, without a scene to load here.
  void BeginBattle() {
    sandbox.EditPlayer([](Sandbox::Player& player) {
      player.runMode = Definition::Mode::Stage;
      player.runID = stageID;
    });
  }

  // Once the connection is made again and signed in, and all that waited has gone out.
  void Reconnect() {
    Settle();
    for (int cut = 0; cut < 3; ++cut) {
      RunSeconds(SocketClient::kReconnectPauseSeconds + 0.1f);
      Settle();
    }
  }

  // Runs the game past every pause and retry of the connection, and then on for a while in real time, so that a connect
  // that one of them began has reached the server by the end.
  void RunPastEveryRetry() {
    RunSeconds(SocketClient::kAnswerSeconds + SocketClient::kRetrySeconds + 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < deadline) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // The sign-ins and the stage's ends that reached the server, in order.
  std::vector<Protocol> SignInsAndEnds() const {
    std::vector<Protocol> order;
    for (const Sandbox::ReceivedRequest& request : sandbox.Requests()) {
      if (request.protocol == Protocol::REQUEST_ACCOUNT_LOGIN || request.protocol == Protocol::REQUEST_STAGE_RESULT) {
        order.push_back(request.protocol);
      }
    }
    return order;
  }

  void TakeOver() {
    sandbox.TakeOverLastAccount();
    PumpUntil([] { return !Notice().empty(); });
    sandbox.ClearRecords();
  }

  int ServersGold() {
    int gold = 0;
    sandbox.EditPlayer([&](Sandbox::Player& player) { gold = player.clientInfo.gold; });
    return gold;
  }

  Sandbox::Server sandbox{{.address = Sandbox::OwnLoopbackAddress(), .profile = Sandbox::Profile::Starter}};
};

// The server carried the end out and its answer went down with the connection, once or twice over. The copy is
// answered as the first time, which the sign-in before it already holds: the records end as the server's.
TEST_F(RunEnds, AnEndWhoseAnswerIsLostGoesOutAgainAfterTheSignInAndCountsOnce) {
  const int reward = GlobalData::instance->StageAttributeMap(stageID).rewardGold;
  ASSERT_GT(reward, 0);
  for (const int losses : {1, 2}) {
    SCOPED_TRACE(losses);
    BeginBattle();
    sandbox.ClearRecords();
    const int before = ServersGold();
    for (int loss = 0; loss < losses; ++loss) {
      sandbox.LoseNextAnswer(Protocol::REQUEST_STAGE_RESULT);
      if (loss == 0) RequestEndStage(stageID, true, {false, false, false}, 1);
      // The copy goes out once the connection has come back by itself.
      if (loss > 0) RunSeconds(SocketClient::kReconnectPauseSeconds + 0.1f);
      PumpUntil([&] {
        return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) > loss && !GameSocket::instance().IsConnected();
      });
      // Closing the game meanwhile would still ask first.
      EXPECT_TRUE(AwaitsRunEnd());
    }
    Reconnect();

    EXPECT_FALSE(AwaitsRunEnd());
    EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT), 1 + losses);
    EXPECT_EQ(ServersGold(), before + reward);
    EXPECT_EQ(GlobalMethod::Gold(), ServersGold());
  }
}

// The answer is lost while the window is in the background: the copy waits, with the close still asking first, and
// goes out once the window comes to the front.
TEST_F(RunEnds, AnEndLostInTheBackgroundGoesOutAgainWithTheFocus) {
  const int reward = GlobalData::instance->StageAttributeMap(stageID).rewardGold;
  BeginBattle();
  const int before = ServersGold();
  sandbox.LoseNextAnswer(Protocol::REQUEST_STAGE_RESULT);
  WindowFocus::Change(false);
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] {
    return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1 && !GameSocket::instance().IsConnected();
  });
  sandbox.ClearRecords();
  RunSeconds(SocketClient::kRetrySeconds + 1);
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
  EXPECT_TRUE(AwaitsRunEnd());

  WindowFocus::Change(true);
  Reconnect();
  EXPECT_FALSE(AwaitsRunEnd());
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT), 1);
  EXPECT_EQ(ServersGold(), before + reward);
  EXPECT_EQ(GlobalMethod::Gold(), ServersGold());
}

// The connection dropped on purpose, as for another account, takes its requests with it: a loss later on sends none.
TEST_F(RunEnds, AnEndDroppedWithTheConnectionIsNotSentAgainByALaterLoss) {
  BeginBattle();
  sandbox.Stall();
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] { return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1; });
  GameSocket::instance().TCPCloseSocket();
  sandbox.Resume();
  GameSocket::instance().StartConnect();
  Settle();
  ServerMessage::answersLost.Raise();
  Reconnect();
  EXPECT_FALSE(AwaitsRunEnd());
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT), 1);
}

// A battle left as a defeat: the game quits once the server has answered its end, which it then holds, or a few
// seconds after it went out where the answer keeps away, whatever became of it.
TEST_F(RunEnds, QuittingAfterADefeatWaitsForItsAnswerOnlyAShortWhile) {
  BeginBattle();
  RequestEndStage(stageID, false, {false, false, false}, 1);
  GlobalMethod::QuitOnceEndIsSent();
  EXPECT_FALSE(Application::IsQuitting());
  PumpUntil([] { return !AwaitsRunEnd(); });
  RunFrames();
  EXPECT_TRUE(Application::IsQuitting());
  sandbox.EditPlayer([](Sandbox::Player& player) { EXPECT_EQ(player.runMode, Definition::Mode::None); });
  Application::CancelQuit();
  RunFrames();

  BeginBattle();
  sandbox.Stall();
  RequestEndStage(stageID, false, {false, false, false}, 1);
  GlobalMethod::QuitOnceEndIsSent();
  PumpUntil([&] { return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 2; });
  RunSeconds(GlobalMethod::endBeforeQuitSeconds - 0.5f);
  EXPECT_FALSE(Application::IsQuitting());
  // The battle stands still meanwhile, and the player reads why: the end's own wait shows nothing.
  const Node& overlay = LoadingWindow::instance->node();
  EXPECT_TRUE(overlay.IsShown() && overlay.Find("UI")->IsShown());
  EXPECT_EQ(overlay.Find<Label>("UI/TipText")->text(), Localization("Message/QuittingAsDefeat"));
  RunSeconds(1);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_TRUE(AwaitsRunEnd()) << "the answer keeps away";
  // The answer that comes late ends the wait for it, so that nothing of this battle is left to ask again.
  sandbox.Resume();
  PumpUntil([] { return !AwaitsRunEnd(); });
  Application::CancelQuit();
  RunFrames();
}

// Another device took the account over while the end of a won battle awaited its answer. Neither the wait given up, nor
// a request made afterwards, nor the window coming back to the front signs this device in again, which would sign out
// the device in use, and no refusal of what the server no longer takes from it shows. Staying for the end does sign
// in, and the end goes out then, counted once, with what was asked meanwhile.
TEST_F(RunEnds, AKickedDeviceSignsInAgainOnlyWhenThePlayerStaysForTheEnd) {
  const int reward = GlobalData::instance->StageAttributeMap(stageID).rewardGold;
  BeginBattle();
  const int before = ServersGold();
  sandbox.Stall();
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] { return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1; });
  TakeOver();
  ChangeNickname("Stayed");
  WindowFocus::Change(false);
  WindowFocus::Change(true);
  RunPastEveryRetry();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
  EXPECT_EQ(EarlyNotice(), "");
  EXPECT_TRUE(AwaitsRunEnd());

  sandbox.Resume();
  ConfirmBox::instance->MessageYes();
  ASSERT_THAT(Notice(), HasSubstr(Localization("ConfirmBox/QuitBeforeEndConfirmedTakenOver")));
  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  Reconnect();
  EXPECT_FALSE(AwaitsRunEnd());
  // The copy's answer is followed by a sign-in of its own, as after any lost answer.
  EXPECT_THAT(SignInsAndEnds(), ElementsAre(Protocol::REQUEST_ACCOUNT_LOGIN, Protocol::REQUEST_STAGE_RESULT,
                                            Protocol::REQUEST_ACCOUNT_LOGIN));
  EXPECT_EQ(ServersGold(), before + reward);
  EXPECT_EQ(GlobalMethod::Gold(), ServersGold());
  EXPECT_EQ(client().clientInfo.nickName, "Stayed");
}

// With no end at stake there is no staying: the kicked device's connection ends, and neither a request afterwards, nor
// the window coming back, nor the connection's own retries sign it in again. Closing the kick's box quits.
TEST_F(RunEnds, AKickedDeviceWithNothingAtStakeDoesNotSignInAgain) {
  TakeOver();
  sandbox.DropConnections();
  PumpUntil([] { return !GameSocket::instance().IsConnected(); });
  ChangeNickname("Stayed");
  WindowFocus::Change(false);
  WindowFocus::Change(true);
  RunPastEveryRetry();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);

  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
  Application::CancelQuit();
}

// Whoever asked hears of a lost answer before the player hears of the kick, whose box must stay in sight: a box about
// the lost answer in its place, as the mailbox shows for a collect, would leave the player in a game that reaches the
// server no more, with no word of why.
TEST_F(RunEnds, TheKickStaysInSightOverTheAnswersThatItLoses) {
  const Subscription told = answersLost.Connect([] { ConfirmBox::Notify("The collect's answer was lost."); });
  BeginBattle();
  sandbox.Stall();
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] { return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1; });
  const int ends = GameSocket::instance().endsHeard;
  sandbox.TakeOverLastAccount();
  PumpUntil([&] { return GameSocket::instance().endsHeard > ends; });
  RunFrames(2);
  EXPECT_THAT(Notice(), HasSubstr(Localization("ErrorCode/SERVER_DISCONNECT")));
  EXPECT_TRUE(AwaitsRunEnd()) << "the end waits for the player's choice";
  EXPECT_TRUE(GameSocket::instance().SendPacketList.empty()) << "the end is parked, for the sign-in of that choice";
  sandbox.Resume();
}

// The end's answer was lost, and the sign-in that followed was refused for maintenance, which signs the player out.
// Once the maintenance is over and the connection has ended, the window in the background still waits to come to the
// front; then the copy goes out after the sign-in that holds, and counts once.
TEST_F(RunEnds, AnEndParkedAcrossASignInRefusedForMaintenanceGoesOutAfterTheNextSignIn) {
  const int reward = GlobalData::instance->StageAttributeMap(stageID).rewardGold;
  BeginBattle();
  sandbox.ClearRecords();
  const int before = ServersGold();
  sandbox.Configure([](Sandbox::Conditions& conditions) { conditions.maintenance = TimeSpan(0, 30, 0); });
  sandbox.LoseNextAnswer(Protocol::REQUEST_STAGE_RESULT);
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] {
    return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1 && !GameSocket::instance().IsConnected();
  });
  Reconnect();
  ASSERT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 1);
  ASSERT_FALSE(GameSocket::instance().IsLogin);

  sandbox.Configure([](Sandbox::Conditions& conditions) { conditions.maintenance.reset(); });
  WindowFocus::Change(false);
  sandbox.DropConnections();
  PumpUntil([] { return !GameSocket::instance().IsConnected(); });
  sandbox.ClearRecords();
  RunPastEveryRetry();
  Settle();
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_ACCOUNT_LOGIN), 0);
  EXPECT_TRUE(AwaitsRunEnd());

  WindowFocus::Change(true);
  RunSeconds(1.6f);
  Reconnect();
  EXPECT_FALSE(AwaitsRunEnd());
  EXPECT_EQ(sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT), 1);
  EXPECT_EQ(ServersGold(), before + reward);
  EXPECT_EQ(GlobalMethod::Gold(), ServersGold());
}

// After a sign-in refused for maintenance, the connection carries nothing that the server would read for the player.
// Once the maintenance is over, a request signs in first, and the end parked across the refusal goes out with it.
TEST_F(RunEnds, ARequestAfterASignInRefusedForMaintenanceSignsInFirstAndTheParkedEndGoesWithIt) {
  const int reward = GlobalData::instance->StageAttributeMap(stageID).rewardGold;
  BeginBattle();
  const int before = ServersGold();
  sandbox.Configure([](Sandbox::Conditions& conditions) { conditions.maintenance = TimeSpan(0, 30, 0); });
  sandbox.LoseNextAnswer(Protocol::REQUEST_STAGE_RESULT);
  RequestEndStage(stageID, true, {false, false, false}, 1);
  PumpUntil([&] {
    return sandbox.CountRequests(Protocol::REQUEST_STAGE_RESULT) == 1 && !GameSocket::instance().IsConnected();
  });
  Reconnect();
  ASSERT_FALSE(GameSocket::instance().IsLogin);

  sandbox.Configure([](Sandbox::Conditions& conditions) { conditions.maintenance.reset(); });
  ChangeNickname("After");
  Reconnect();
  EXPECT_EQ(EarlyNotice(), "");
  EXPECT_EQ(client().clientInfo.nickName, "After");
  EXPECT_FALSE(AwaitsRunEnd());
  EXPECT_EQ(ServersGold(), before + reward);
  EXPECT_EQ(GlobalMethod::Gold(), ServersGold());
}

}  // namespace
