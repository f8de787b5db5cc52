// A client that is signed in to a game server whose every answer the test writes itself.
#pragma once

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

  ScriptedServer server{[] { ServerMessage::Pump(); }};

 private:
  static int64_t DeviceTime() { return WallClock::LocalNow().Ticks(); }

  // Until the one message on its way has been handled.
  void CatchUp() {
    client().successOnMessageTime = -1;
    PumpUntil([] { return client().successOnMessageTime >= 0; });
  }
};
