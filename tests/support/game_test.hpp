// The fixture of tests that need the game's core: the design tables, the terms, the play context with its sound and
// dialogs, the shared helpers and a `ServerMessage` that is not connected. Content comes straight from its sources.
#pragma once

#include "content/bundles/asset_bundle_loader.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/components.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/label.hpp"
#include "net/components.hpp"
#include "net/connections.hpp"
#include "net/pushes.hpp"
#include "net/server_message.hpp"
#include "tests/support/world_test.hpp"
#include "ui/components.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/language.hpp"
#include "wire/messages/error.hpp"

class GameTest : public WorldTest {
 protected:
  // Register the components of higher folders in your own fixture's constructor.
  GameTest() {
    RegisterNetComponents();
    RegisterContentComponents();
    RegisterSharedUiComponents();
    WallClock::SetSource([this] { return clockStart.AddSeconds(Time::PreciseRealNow()); });
    GlobalData::Create(TablesInFolder("assets/tables"));
    OpenGame();
  }

  // Fills an empty world.
  void OpenGame() {
    Assets::Mount(Content());
    MyLanguageSource::Create();

    Instantiate(Template{"GlobalMethod"});
    Instantiate(Template{"ServerMessage"});
    Instantiate(Template{"AssetBundleLoader"})->Get<AssetBundleLoader>()->isAllBundleLoad = true;
    AssetBundleManager::Get().SetManifest({});
    for (const Ref<Node>& window : Instantiate(Template{"CorePlayContext"})->Find("GlobalUI")->Children()) {
      window->Send("SetInstance");
    }
    player().clientInfo.accountLevel = 1;
    RunFrames();
  }

  ~GameTest() override {
    world.reset();
    WindowFocus::Change(true);  // a test may have sent the window to the background
    GlobalData::instance.reset();
    WallClock::SetSource({});
    Services::Close();
  }

  static ServerMessage::Driver& player() { return *ServerMessage::instance; }
  static GlobalPropertie& context() { return *GlobalPropertie::instance; }

  // As `Make`, for content that uses the game's own parts.
  static Ref<Node> MakeWithParts(const std::string& content) {
    static int count = 0;
    const std::string name = "MadeWithParts" + std::to_string(++count);
    Content()->AddXml("<library><template name='" + name + "'>" + content + "</template></library>", "test.xml");
    return Instantiate(Template{name});
  }

  // The requests of one kind that the game has tried to send, oldest first. They stay parked on the connection.
  template <class Request>
  static std::vector<Request> Requests() {
    std::vector<Request> requests;
    for (const auto& packet : GameSocket::instance().ResendPacketList) {
      if (packet.SendMsgPacket->cmdCommand != Request::protocol) continue;
      requests.push_back(packet.SendMsgPacket->ToByte().template extract<Request>());
    }
    return requests;
  }

  // Answers the oldest request that awaits such an answer.
  template <class Answer>
  void Serve(const Answer& answer) {
    auto& parked = GameSocket::instance().ResendPacketList;
    const auto request = std::ranges::find(parked, Answer::protocol, &SocketClient::SendPacket::ResultProtocol);
    ASSERT_NE(request, parked.end());
    const auto callBack = request->ResultCallBack;
    parked.erase(request);
    Nexo::buffer frame = answer.ToByte();
    callBack(frame);
    RunFrames();
  }

  // Refuses the oldest request that awaits such an answer, as the server's error message does.
  template <class Answer>
  void Refuse(Definition::ErrorCode error) {
    auto& parked = GameSocket::instance().ResendPacketList;
    const auto request = std::ranges::find(parked, Answer::protocol, &SocketClient::SendPacket::ResultProtocol);
    ASSERT_NE(request, parked.end());
    parked.erase(request);
    ServerMessage::StaticOnMessage(
        MsgStruct::SMESSAGE_ERROR{.ErrorCmdCommand = Answer::protocol, .errorCode = error}.ToByte());
    RunFrames();
  }

  void PressKey(Key key) {
    Input::Inject::KeyDown(key);
    Input::Inject::KeyUp(key);
    RunFrames(2);
  }

  // What the common dialog says; empty while it is hidden.
  static std::string DialogText() {
    const Node& box = ConfirmBox::instance->node();
    return box.IsShown() ? box.Find<Label>("Window/Content/ContentText")->text() : "";
  }

  // In UTC. The wall clock runs on from here with the frames.
  DateTime clockStart{2024, 3, 6, 3};

 private:
  // The real play context also holds windows of the screens, which a test of a lower level cannot link.
  static std::shared_ptr<AssetLibrary> Content() {
    static const auto content = [] {
      auto library = std::make_shared<AssetLibrary>();
      library->AddFolder("assets");
      library->AddXml("<library><template name='CorePlayContext' from='play-context'/></library>", "game_test.xml");
      return library;
    }();
    return content;
  }
};
