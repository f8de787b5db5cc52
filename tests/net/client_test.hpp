// The fixture of the connection layer's tests: the driver, the shared helpers and the dialogs, but no screens.
#pragma once

#include "content/components.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/services.hpp"
#include "engine/ui/label.hpp"
#include "net/components.hpp"
#include "net/connections.hpp"
#include "net/server_message.hpp"
#include "tests/support/world_test.hpp"
#include "tests/transport/scripted_server.hpp"
#include "ui/components.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/global_method.hpp"
#include "ui/text/language.hpp"

// The shared windows without their looks, and empty scenes for the answers to load.
inline constexpr const char* kBareWindows = R"(
  <part name="bare-label"><node><Label/></node></part>
  <part name="bare-buttons"><node><each of="BtnYes BtnNo BtnConfirm" as="button"><node name="$button"/></each></node></part>
  <template name="TempConfirmBox"><TempConfirmBox/>
    <bare-buttons name="UI"><bare-label name="Title"/><bare-label name="Text"/></bare-buttons>
  </template>
  <template name="BareShell">
    <node><GlobalMethodHost/></node>
    <node><GlobalPropertie/></node>
    <node><SoundManager/><node name="BackGroundAudio"><AudioSource/></node></node>
    <node hidden="true"><ConfirmBox/>
      <node name="Window">
        <node name="Title"><bare-label name="TitleText"/></node>
        <node name="Content"><bare-label name="ContentText"/></node>
        <bare-buttons name="Button"/>
      </node>
    </node>
    <node hidden="true"><LoadingWindow/>
      <node name="UI">
        <each of="BackGround LoadingIcon TipTextBg" as="image"><node name="$image"><Image/></node></each>
        <bare-label name="LoadingText"/><bare-label name="TipText"/>
      </node>
    </node>
  </template>
  <each of="MainScene forest01 raid01 survival01" as="scene"><scene name="$scene"/></each>)";

class ClientTest : public WorldTest {
 protected:
  // The order matters: component types are registered before the templates that use them are
  // instantiated, and the bare windows are mounted before BareShell is built from them. Both
  // dialogs start hidden, so they are looked up among all nodes and made the current instances by
  // hand.
  ClientTest() {
    RegisterNetComponents();
    RegisterContentComponents();
    RegisterSharedUiComponents();
    MountContent();
    GlobalData::Create(TablesInFolder("assets/tables"));
    MyLanguageSource::Create();
    Instantiate(Template{"ServerMessage"});
    Mount(kBareWindows);
    Instantiate(Template{"BareShell"});
    GlobalPropertie::instance->mode = Definition::Mode::MainScene;
    World::Root().GetBelow<ConfirmBox>(Among::All)->SetInstance();
    World::Root().GetBelow<LoadingWindow>(Among::All)->SetInstance();
    client().connectType = Definition::ConnectType::DeviceID;
  }

  // A failure that the client swallowed fails the test here, after the services are closed. A test
  // that provokes one on purpose has to take it out of the list before it ends.
  ~ClientTest() override {
    Services::Close();
    EXPECT_THAT(swallowed, testing::IsEmpty());
  }

  // Needs a living instance; after the driver's node has been hidden there is none to dereference.
  static ServerMessage::Driver& client() { return *ServerMessage::instance; }

  // Game time stands still in these two.
  static void PumpUntil(const std::function<bool()>& condition) {
    // Only the message pump runs between checks, not the world's frames, so fades and timers
    // counted in frames do not advance while a test waits.
    StepUntil([] { ServerMessage::Pump(); }, condition);
  }
  static void Settle() {
    PumpUntil([] { return !ServerMessage::IsBusy(); });
  }

  // All that a dialog shows; empty while it is hidden.
  static std::string TextOf(const Component& dialog) {
    // Each label ends with a line break, so tests look for a part of the text rather than compare
    // the whole.
    std::string text;
    if (!dialog.node().IsShown()) return text;
    for (const Ref<Label>& label : dialog.node().GetAllBelow<Label>()) text += label->text() + "\n";
    return text;
  }
  static std::string Notice() { return TextOf(*ConfirmBox::instance); }
  // IsInit is asked first, so a test that has raised no such notice reads an empty text.
  static std::string EarlyNotice() { return TempConfirmBox::IsInit() ? TextOf(*TempConfirmBox::instance()) : ""; }

  // Appends the word to `heard` whenever the signal is raised.
  template <class... Args>
  void Hear(Signal<Args...>& signal, std::string word) {
    // The handler writes to this fixture, so the subscription is kept in a member and lasts as
    // long as the test.
    subscriptions.push_back(signal.Connect([this, word](Args...) { heard.push_back(word); }));
  }

  std::vector<std::string> heard;
  std::vector<std::string> swallowed;

 private:
  // Declared after the lists that the handlers write to, and therefore destroyed before them.
  std::vector<Subscription> subscriptions;
  // Set up before the constructor's body runs, so failures during the setup are recorded too.
  Subscription watch = SocketClient::failureSwallowed.Connect([this](auto text) { swallowed.emplace_back(text); });
};
