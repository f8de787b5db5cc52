// The four connections to the servers, and how their addresses are found.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/time/routine.hpp"
#include "net/transport/socket_client.hpp"

// Each connection is made on first use, and lasts as long as the driver.
template <class Self>
class ServerConnection : public SocketClient {
 public:
  static Self& instance();
  static bool IsInitInstance();

 protected:
  void ConnectTo(const std::optional<IPEndPoint>& endPoint) {
    if (endPoint && !IsConnected() && !isConnecting) BeginConnect(*endPoint);
  }

 private:
  // Only `Self` derives from `ServerConnection<Self>`.
  ServerConnection(ConnectionOwner& owner, SocketDestinatiion destination) : SocketClient(owner) {
    socketDestinatiion = destination;
  }
  friend Self;
};

// Asks where the game server and the content are, and is closed once it knows.
class HostSocket : public ServerConnection<HostSocket> {
 public:
  explicit HostSocket(ConnectionOwner& owner) : ServerConnection(owner, SocketDestinatiion::HostServer) {}
  void StartConnect() override;

 private:
  void OnConnected() override;
};

class GameSocket : public ServerConnection<GameSocket> {
 public:
  explicit GameSocket(ConnectionOwner& owner) : ServerConnection(owner, SocketDestinatiion::GameServer) {}
  // Starts over at the host server while the game server is not known. Once signed in, does nothing while the window
  // is in the background, nor while another device has the account.
  void StartConnect() override;

 private:
  void OnConnected() override;
};

// A chat server's refusal concerns its room alone, never the game, so the chat connections deal with their own.
class ChattingSocket : public ServerConnection<ChattingSocket> {
 public:
  explicit ChattingSocket(ConnectionOwner& owner) : ServerConnection(owner, SocketDestinatiion::publicChatServer) {}
  void StartConnect() override;

 private:
  void OnConnected() override;
  bool OnRefused(const Nexo::buffer& message) override;
};

class GuildChattingSocket : public ServerConnection<GuildChattingSocket> {
 public:
  explicit GuildChattingSocket(ConnectionOwner& owner) : ServerConnection(owner, SocketDestinatiion::GuildChatServer) {}
  void StartConnect() override;

 private:
  void OnConnected() override;
  bool OnRefused(const Nexo::buffer& message) override;
};

namespace ServerMessage {

using GetEndPointFn = std::function<void(const IPEndPoint&)>;

// Calls `fn` on the main thread: at once for a literal address, else in a later frame. A failure is only logged.
Routine AsyncGetIpEndPoint(std::string hostname, int port, GetEndPointFn fn);
void ConnectGameServer(const std::string& address);
void ConnectChatServer(const std::string& address);

// Sends what is due and handles what has arrived. The driver does this every frame; a test tool that holds game time
// still calls it by itself, while `IsBusy`.
void Pump(float deltaTime = 0);
// Whether a look-up, a connect, a request or an answer is on its way. False without a driver.
bool IsBusy();

}  // namespace ServerMessage
