// A battle's end whose answer the connection loses, against the sandbox: it goes out again after the sign-in.
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/outcomes.hpp"
#include "net/requests/stages.hpp"
#include "sandbox/player.hpp"
#include "sandbox/server.hpp"
#include "tests/net/client_test.hpp"
#include "ui/player/wallet.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace ServerMessage;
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
  RunSeconds(1);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_TRUE(AwaitsRunEnd()) << "the answer keeps away";
  sandbox.Resume();
}

}  // namespace
