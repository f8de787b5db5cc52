// A client that is signed in to a game server whose every answer the test writes itself.
#pragma once

#include <chrono>

#include "content/bundles/asset_bundle_loader.hpp"
#include "net/requests/session.hpp"
#include "tests/net/client_test.hpp"

class AnswersTest : public ClientTest {
 protected:
  AnswersTest() {
    Node::Create("AssetBundleLoader")->Add<AssetBundleLoader>();
    client().callBackGameIPEndPoint = server.endPoint;
    GameSocket::instance().IsLogin = true;
    GameSocket::instance().StartConnect();
    server.Accept();
    Serve<MsgStruct::REQUEST_ACCOUNT_LOGIN>(MsgStruct::RESPONSE_ACCOUNT_LOGIN{.serverTime = DeviceTime()});
  }

  // Answers the client's next request, and returns that.
  template <class Request>
  Request Serve(auto answer) {
    Request request = server.Read<Request>();
    server.Reply(std::move(answer));
    CatchUp();
    return request;
  }

  void Push(const MsgStruct::SMESSAGE_HEAD& message) {
    server.Push(message);
    CatchUp();
  }

  void SignInWith(MsgStruct::RESPONSE_ACCOUNT_LOGIN snapshot) {
    snapshot.serverTime = DeviceTime();
    ServerMessage::RequestAccountLogin();
    Serve<MsgStruct::REQUEST_ACCOUNT_LOGIN>(std::move(snapshot));
  }

  // From here on the client plays as the game does, a frame each sixtieth of a second by the clock (bursts of frames
  // catch up after the machine was busy), also while the test waits for its server.
  void InRealTime() {
    step = [this, start = std::chrono::steady_clock::now(), frames = int64_t{0}]() mutable {
      const std::chrono::duration<double> played = std::chrono::steady_clock::now() - start;
      for (; frames < static_cast<int64_t>(played.count() * Time::framesPerSecond); ++frames) world->Step();
    };
  }
  void WaitFor(const std::function<bool()>& condition) { StepUntil(step, condition); }
  void Wait(std::chrono::steady_clock::duration span) {
    const auto until = std::chrono::steady_clock::now() + span;
    WaitFor([until] { return std::chrono::steady_clock::now() >= until; });
  }

  static int64_t DeviceTime() { return WallClock::LocalNow().Ticks(); }

  std::function<void()> step = [] { ServerMessage::Pump(); };
  ScriptedServer server{[this] { step(); }};

 private:
  // Until the one message on its way has been handled.
  void CatchUp() {
    client().successOnMessageTime = -1;
    PumpUntil([] { return client().successOnMessageTime >= 0; });
  }
};
