// One connection to a server: it sends requests in order, matches answers to them, and parks them while it is down.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "base/log.hpp"
#include "base/signal.hpp"
#include "net/transport/simple_socket.hpp"

// What the connections need of the game around them. They call it on the main thread only.
class ConnectionOwner {
 public:
  // A request that names an answer was queued.
  virtual void OnWaitBegun(bool showLoadingBG) = 0;
  // A stream ended while answers were still due on it.
  virtual void OnAnswersLost() = 0;
  // The steps of every message: it arrives, is a push unless a request awaited it, and has then been handled.
  virtual void OnMessageArrived() = 0;
  virtual void OnPush(Nexo::buffer message) = 0;
  virtual void OnMessageHandled(Definition::Protocol protocol, Nexo::buffer message, bool wasAwaited) = 0;
  // The callback of an awaited answer threw, after the failure was swallowed.
  virtual void OnAnswerFailed(Definition::Protocol protocol) = 0;

  // The messages of all connections, in order of arrival. It must not be drained once one of them is gone.
  ActionQueue MainThreadExcuteNetworkFn;

 protected:
  ~ConnectionOwner() = default;
};

// All of it belongs to the main thread: the worker thread only queues actions.
class SocketClient : public SimpleSocket {
 public:
  using Protocol = Definition::Protocol;
  // Gets the whole answer, head included.
  using cbResult = std::function<void(Nexo::buffer&)>;

  struct SendPacket {
    AnyMessage SendMsgPacket;
    Protocol ResultProtocol = Protocol::NULL_REQUEST;
    cbResult ResultCallBack;
  };

  struct ResultPacket {
    int64_t PacketUniqueID;
    Protocol ResultProtocol;
    cbResult CallBack;
    int socket;  // the one that carried the request
    std::optional<AnyMessage> request;
  };

  static constexpr float kRetrySeconds = 30;
  // How long an awaited answer may leave the connection silent before the connection is taken for dead.
  static constexpr float kAnswerSeconds = 10;
  // The pause before a connection that lost its answers is made again.
  static constexpr float kReconnectPauseSeconds = 1;

  // A handler threw, or a message could not be serialised. The game goes on without a word; tests listen here.
  static inline Signal<std::string_view> failureSwallowed;
  // A message was handed to a socket.
  static inline Signal<Protocol> messageSent;

  explicit SocketClient(ConnectionOwner& owner);
  ~SocketClient() override;

  // Connects to this connection's own server, unless it is up or on its way.
  virtual void StartConnect() {}
  void BeginConnect(const IPEndPoint& endPoint);
  // Up from the moment when the main thread has heard of the connect, so that nothing overtakes the greeting.
  bool IsConnected() const { return SocketConnected() == ConnectState::Connected && !isConnecting; }
  ConnectState SocketConnected() const { return SimpleSocket::SocketConnected(socket.get()); }
  // Whether a request has yet to go out or to be answered. Parked and stranded ones wait for a connect instead.
  bool AwaitsAnswer() const;
  // Whether a request that expects this answer is parked, queued or sent and not yet answered.
  bool Awaits(Protocol resultProtocol) const;
  // The answers that the requests parked, queued or sent still expect, one for each request.
  std::vector<Protocol> AwaitedAnswers() const;
  // Whether a request that `matches` is parked, queued or sent and not yet answered.
  bool HoldsRequest(const std::function<bool(const AnyMessage&)>& matches) const;

  // These keep the requests.
  void CloseSocket() { SocketClose(socket.get()); }
  void Close() { CloseSocket(); }
  // This drops them all, unless the connection is down already, and in either case the connection is not made again
  // by itself.
  void TCPCloseSocket();
  // Drops them all, also while the connection is down, for none of them may go out any more: they are another
  // account's. The stream is left as it is.
  void ForgetRequests();

  // Queues the request, or parks it and connects. Without a callback, no answer is awaited.
  void Send(AnyMessage message, Protocol resultProtocol = Protocol::NULL_REQUEST, cbResult resultCallBack = {},
            bool showLoadingBG = false);
  // Queues it whether or not the connection is up.
  void Send2(AnyMessage message, Protocol resultProtocol = Protocol::NULL_REQUEST, cbResult resultCallBack = {},
             bool showLoadingBG = false);
  void Send(SendPacket packet);
  // Keeps the request for the next sign-in, as `Send` does while the connection is down, but begins no connect: one
  // that lost its answers is made again by itself, a moment later.
  void Park(AnyMessage message, Protocol resultProtocol, cbResult resultCallBack);
  // Takes back the requests of this kind that have not gone out yet. One that has is the server's to answer.
  void Withdraw(Protocol request);
  void AllResendMsgSend();
  // The server has signed this connection out, for the account's sign-in on another device, and refuses all that it
  // carries from then on: it is closed, and what still arrives on it goes unread. What was asked keeps, as for a lost
  // connection, and waits for `TakeBack`, the player's choice to stay, before anything connects or signs in again.
  void YieldToAnotherDevice();
  void TakeBack();
  // Sends the next queued request.
  void SendToServer();

  void OnMessageMainThread(const Nexo::buffer& message);
  void RemoveResultAndResendList(int64_t packetUniqueID, Protocol protocol);

  void MainThreadUpdate(float deltaTime);
  void MainThreadExecute() { RunAll(MainThreadExcuteNetworkFn); }
  // A diagnostic of the connection layer. It is shown nowhere.
  void MainThreadLog(std::string_view, Log::Level) {
    MainThreadExcuteNetworkFn.enqueue([] {});
  }
  // Runs the actions, also those that are queued meanwhile.
  static void RunAll(ActionQueue& actions);

  bool IsLogin = false;  // survives a disconnect
  // Also survives a sign-in refused for maintenance, which clears `IsLogin`: what was parked for the next sign-in goes
  // out after the one that holds, and the connection still comes back only where the player is.
  bool hasSignedIn = false;
  bool isTakenOver = false;  // by another device, until `TakeBack`
  // How many of its streams' ends the main thread has heard of, the last one's or an older one's.
  int endsHeard = 0;
  // How many times `TCPCloseSocket` has dropped what was asked, as for another account: none of it is asked again.
  int closings = 0;
  bool isConnecting = false;
  // A stream ended with answers due, so the connection is made again whether or not anything waits to be sent.
  bool isReconnectDue = false;
  // In use though nothing may wait on it, as a chat room that the player only reads: a stream that ends is made again
  // by itself, the pause doubling from try to try while the server stays away. `TCPCloseSocket` clears it.
  bool staysOpen = false;
  IPEndPoint ipEndPoint;
  std::deque<SendPacket> SendPacketList;      // not yet sent
  std::deque<ResultPacket> ResultPacketList;  // sent, and not yet answered
  std::deque<SendPacket> ResendPacketList;    // parked while the connection was down

 protected:
  // Sends whatever must open the conversation on a fresh socket.
  virtual void OnConnected() {}
  // An error that the server pushed on this connection. True when the connection has dealt with it by itself; else it
  // goes to the game as any push does.
  virtual bool OnRefused(const Nexo::buffer&) { return false; }

 private:
  void Connect_Completed(const SocketMessage& token);
  void Disconnected(const SocketMessage& token);
  void CloseIfSilent(float deltaTime);
  void ReconnectIn(float seconds);
  // Drops the answers awaited on that socket and reports them lost. True when there were any.
  bool LoseAnswersOf(int socketNumberOfRequests);
  bool Refuses(const AnyMessage& message) const;
  void StartSender();
  SendPacket TakeNext();
  bool Transmit(const SendPacket& packet);
  bool Answer(Protocol protocol, uint32_t packetUniqueID, Nexo::buffer message);

  ConnectionOwner& owner;
  std::recursive_mutex Socketlock;  // guards the three lists; handlers run under it, and may send
  ActionQueue MainThreadExcuteNetworkFn;
  float tick = 0;                              // seconds towards the next retry
  float silence = 0;                           // seconds without a byte while answers are due
  float reopenPause = kReconnectPauseSeconds;  // before the next try of a connection that stays open
  NetworkWorker worker;
  std::shared_ptr<TcpStream> socket;
  int socketNumber = 0;
};
