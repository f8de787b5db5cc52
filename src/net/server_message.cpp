#include "net/server_message.hpp"

#include "base/format.hpp"
#include "engine/services/device.hpp"
#include "engine/services/settings.hpp"
#include "net/connection_hub.hpp"
#include "net/requests/session.hpp"
#include "ui/global_method.hpp"

namespace ServerMessage {
namespace {

// The network needs a moment to come back after the game has.
constexpr float kReconnectDelaySeconds = 1.5f;

void Reconnect() {
  GameSocket::instance().StartConnect();
  if (ChattingSocket::IsInitInstance()) ChattingSocket::instance().StartConnect();
  if (GuildChattingSocket::IsInitInstance()) GuildChattingSocket::instance().StartConnect();
}

}  // namespace

Driver::Driver() : connections(std::make_unique<ConnectionHub>()) {}

Driver::~Driver() = default;

void Driver::OnCreate() {
  instance = this;
  node().KeepAcrossScenes();
  liveServerIP = Settings::Get("liveServerIP");
  devServerIP = Settings::Get("devServerIP");
  Listen(Application::focusChanged, &Driver::OnApplicationFocus);
}

// In real time: a pause or a continue's offer stops the game's clock, and a lost connection must still come back.
void Driver::OnFrame() { connections->Pump(Time::realDelta); }

// The logout is dropped with the lists, so the server only sees the connection close.
void Driver::OnHide() {
  if (instance != this) return;
  if (GameSocket::IsInitInstance()) RequestAccountLogOut();
  for (SocketClient* connection : connections->Existing()) connection->TCPCloseSocket();
  instance = nullptr;
}

void Driver::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus || !GameSocket::IsInitInstance() || !callBackGameIPEndPoint) return;
  GlobalMethod::DelayExecuteFn(kReconnectDelaySeconds, Reconnect);
}

// The server's time moves on by the steady clock, so that neither summer time nor a clock set by hand moves it.
void SetServerTime(int64_t serverTime) {
  instance->serverOffsetTimeTicks = (DateTime(serverTime) - WallClock::SteadyNow()).Ticks();
  instance->knowsServerTime = true;
}

DateTime Now() {
  if (!instance || !instance->knowsServerTime) return WallClock::LocalNow();
  return WallClock::SteadyNow() + TimeSpan(instance->serverOffsetTimeTicks);
}

int64_t GetCurrentRealTimeTicks() { return Now().Ticks(); }

std::string GetBundleBaseURL() { return Format("{0}/{1}/", instance->cdnAdress, instance->cdnNumber); }

}  // namespace ServerMessage
