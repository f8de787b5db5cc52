#include "net/connections.hpp"

#include "engine/platform/window_focus.hpp"
#include "net/connection_hub.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/session.hpp"
#include "net/server_message.hpp"
#include "net/transport/resolver.hpp"

template <class Self>
Self& ServerConnection<Self>::instance() {
  ConnectionHub& hub = *ServerMessage::instance->connections;
  std::unique_ptr<Self>& slot = hub.Slot<Self>();
  if (!slot) slot = std::make_unique<Self>(hub);
  return *slot;
}

template <class Self>
bool ServerConnection<Self>::IsInitInstance() {
  return ServerMessage::instance && ServerMessage::instance->connections->Slot<Self>();
}

template class ServerConnection<HostSocket>;
template class ServerConnection<GameSocket>;
template class ServerConnection<ChattingSocket>;
template class ServerConnection<GuildChattingSocket>;

void HostSocket::StartConnect() { ConnectTo(ServerMessage::instance->callBackHostIPEndPoint); }

void HostSocket::OnConnected() { ServerMessage::RequestHelloServerHost(); }

// Once signed in, it connects again only while the window is in front, where the player is: the account may be played
// on another device meanwhile, which a sign-in of ours would sign out. What is asked meanwhile, also by the game itself
// or by a stream that comes back by itself, waits for the window to come to the front, which connects. Once the account
// is taken over, it waits for the player to take it back.
void GameSocket::StartConnect() {
  if (isTakenOver || ((IsLogin || hasSignedIn) && !WindowFocus::Has())) return;
  const auto& endPoint = ServerMessage::instance->callBackGameIPEndPoint;
  if (endPoint && !endPoint->address.empty()) return ConnectTo(endPoint);
  if (!IsConnected()) HostSocket::instance().StartConnect();
}

void GameSocket::OnConnected() {
  if (IsLogin) return ServerMessage::RequestAccountLogin();
  ServerMessage::RequestClientVersionInfo();
}

// The public room is wanted from the host's answer on, whether or not the player writes or has the window open.
void ChattingSocket::StartConnect() {
  staysOpen = true;
  ConnectTo(ServerMessage::instance->callBackChatIPEndPoint);
}

void ChattingSocket::OnConnected() {
  ServerMessage::RequestChattingRoomEnter(ServerMessage::LastEnteredChatRoomNumber());
}

bool ChattingSocket::OnRefused(const Nexo::buffer& message) {
  ServerMessage::ChatRefused(*this, message);
  return true;
}

// The guild's room is wanted only by a member.
void GuildChattingSocket::StartConnect() {
  staysOpen = ServerMessage::IsGuildMember();
  ConnectTo(ServerMessage::instance->callBackChatIPEndPoint);
}

void GuildChattingSocket::OnConnected() {
  if (ServerMessage::IsGuildMember()) ServerMessage::RequestGuildChattingRoomEnter();
}

// The server does not count the player among the guild's members, whatever the client last heard: the connection closes
// with all that it holds, until a sign-in, the focus or a change of membership opens it again.
bool GuildChattingSocket::OnRefused(const Nexo::buffer& message) {
  TCPCloseSocket();
  ServerMessage::ChatRefused(*this, message);
  return true;
}

namespace ServerMessage {

Routine AsyncGetIpEndPoint(std::string hostname, int port, GetEndPointFn fn) {
  if (IsLiteralAddress(hostname)) {
    fn({hostname, static_cast<uint16_t>(port)});
  } else {
    instance->connections->LookUp(hostname, static_cast<uint16_t>(port), std::move(fn));
  }
  co_return;
}

void ConnectGameServer(const std::string& address) {
  instance->Restart(instance->ConnectGameServerCo_,
                    AsyncGetIpEndPoint(address, instance->gameServerPort, [](const IPEndPoint& endPoint) {
                      instance->callBackGameIPEndPoint = endPoint;
                      GameSocket::instance().StartConnect();
                    }));
}

void ConnectChatServer(const std::string& address) {
  instance->Restart(instance->ConnectChatServerCo_,
                    AsyncGetIpEndPoint(address, instance->ChattingServerPort, [](const IPEndPoint& endPoint) {
                      instance->callBackChatIPEndPoint = endPoint;
                      ChattingSocket::instance().StartConnect();
                    }));
}

void Pump(float deltaTime) {
  if (instance) instance->connections->Pump(deltaTime);
}

bool IsBusy() { return instance && instance->connections->IsBusy(); }

}  // namespace ServerMessage
