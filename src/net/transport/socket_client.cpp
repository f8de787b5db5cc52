#include "net/transport/socket_client.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

using Definition::Protocol;
using MsgStruct::SMESSAGE_HEAD;

// Whether the step ran to its end.
bool Swallowing(const auto& step) {
  try {
    step();
    return true;
  } catch (const std::exception& failure) {
    SocketClient::failureSwallowed.Raise(failure.what());
    return false;
  }
}

// These mean nothing on any socket but the one they were made for.
bool IsSessionMessage(const SocketClient::SendPacket& packet) {
  switch (packet.SendMsgPacket->cmdCommand) {
    case Protocol::REQUEST_HELLO_SERVER_HOST:
    case Protocol::REQUEST_CLIENT_VERSION_INFO:
    case Protocol::REQUEST_ACCOUNT_LOGIN:
    case Protocol::REQUEST_ACCOUNT_LOGOUT: return true;
    default: return false;
  }
}

// Chat lines and the sign-in and logout messages all carry the id 0, which therefore proves nothing.
bool IsSameRequest(const AnyMessage& a, const AnyMessage& b) {
  if (a->packetUniqueID != 0) return a->packetUniqueID == b->packetUniqueID;
  return a.Is(Protocol::REQUEST_ACCOUNT_LOGOUT) && b.Is(Protocol::REQUEST_ACCOUNT_LOGOUT);
}

auto Awaiting(int64_t packetUniqueID, Protocol protocol) {
  return [=](const SocketClient::ResultPacket& awaited) {
    return awaited.PacketUniqueID == packetUniqueID && awaited.ResultProtocol == protocol;
  };
}

}  // namespace

SocketClient::SocketClient(ConnectionOwner& owner) : SimpleSocket(owner.MainThreadExcuteNetworkFn), owner(owner) {
  onReceiveCB = [this](const Nexo::buffer& message) { OnMessageMainThread(message); };
  // A long answer on a slow link arrives a piece at a time, and its server is there all along.
  onBytesCB = [this] { silence = 0; };
}

SocketClient::~SocketClient() { worker.Stop(); }

void SocketClient::BeginConnect(const IPEndPoint& endPoint) {
  CloseSocket();
  ipEndPoint = endPoint;
  isConnecting = true;
  isReconnectDue = false;
  silence = 0;
  const SocketMessage token{.socket = ++socketNumber};
  socket = worker.Connect(
      endPoint,
      {.connected = [this, token] { MainThreadExcuteNetworkFn.enqueue([this, token] { Connect_Completed(token); }); },
       .received = [this, info = SocketInfo()](auto bytes) mutable { return ProcessReceive(info, bytes); },
       // This goes behind the socket's last messages, so the answers that did arrive are still awaited.
       .ended = [this, token] { receivedMessages.enqueue([this, token] { Disconnected(token); }); }});
}

void SocketClient::Connect_Completed(const SocketMessage& token) {
  if (token.socket != socketNumber) return;
  isConnecting = false;
  if (!IsConnected()) return;

  // Requests that the last socket left in the queue go behind the greeting.
  const std::lock_guard lock(Socketlock);
  auto stranded = std::exchange(SendPacketList, {});
  std::erase_if(stranded, IsSessionMessage);
  Swallowing([this] { OnConnected(); });
  if (SendPacketList.empty()) StartSender();
  std::ranges::move(stranded, std::back_inserter(SendPacketList));
}

// Requests in flight are not sent again, since the server may have carried them out. The connection is made again
// instead, so that a fresh sign-in brings what the server did, and nobody waits for an answer that cannot come.
void SocketClient::Disconnected(const SocketMessage& token) {
  ++endsHeard;
  const bool isCurrent = token.socket == socketNumber;
  if (isCurrent) isConnecting = false;
  const bool wereAnswersDue = LoseAnswersOf(token.socket);
  if (!isCurrent) return;
  if (wereAnswersDue) return ReconnectIn(kReconnectPauseSeconds);
  if (!staysOpen) return;
  ReconnectIn(reopenPause);
  reopenPause = std::min(reopenPause * 2, kRetrySeconds);
}

bool SocketClient::LoseAnswersOf(int socketNumberOfRequests) {
  const std::lock_guard lock(Socketlock);
  const bool wereAnswersDue = std::erase_if(ResultPacketList, [&](const ResultPacket& awaited) {
                                return awaited.socket == socketNumberOfRequests;
                              }) > 0;
  if (wereAnswersDue) owner.OnAnswersLost();
  return wereAnswersDue;
}

void SocketClient::ReconnectIn(float seconds) {
  isReconnectDue = true;
  tick = std::max(tick, kRetrySeconds - seconds);
}

bool SocketClient::AwaitsAnswer() const {
  return !ResultPacketList.empty() || (IsConnected() && !SendPacketList.empty());
}

bool SocketClient::Awaits(Protocol resultProtocol) const {
  const auto expects = [&](const auto& packet) { return packet.ResultProtocol == resultProtocol; };
  return std::ranges::any_of(ResultPacketList, expects) || std::ranges::any_of(SendPacketList, expects) ||
         std::ranges::any_of(ResendPacketList, expects);
}

std::vector<Definition::Protocol> SocketClient::AwaitedAnswers() const {
  std::vector<Protocol> answers;
  answers.reserve(ResultPacketList.size() + SendPacketList.size() + ResendPacketList.size());
  for (const ResultPacket& sent : ResultPacketList) answers.push_back(sent.ResultProtocol);
  for (const auto* list : {&SendPacketList, &ResendPacketList}) {
    for (const SendPacket& packet : *list) {
      if (packet.ResultCallBack) answers.push_back(packet.ResultProtocol);
    }
  }
  return answers;
}

bool SocketClient::HoldsRequest(const std::function<bool(const AnyMessage&)>& matches) const {
  const auto isSent = [&](const ResultPacket& awaited) { return awaited.request && matches(*awaited.request); };
  const auto isWaiting = [&](const SendPacket& packet) { return matches(packet.SendMsgPacket); };
  return std::ranges::any_of(ResultPacketList, isSent) || std::ranges::any_of(SendPacketList, isWaiting) ||
         std::ranges::any_of(ResendPacketList, isWaiting);
}

void SocketClient::TCPCloseSocket() {
  staysOpen = false;
  isReconnectDue = false;
  if (!IsConnected()) return;
  ForgetRequests();
  CloseSocket();
}

void SocketClient::ForgetRequests() {
  const std::lock_guard lock(Socketlock);
  ++closings;
  SendPacketList.clear();
  ResultPacketList.clear();
  ResendPacketList.clear();
}

void SocketClient::Send(AnyMessage message, Protocol resultProtocol, cbResult resultCallBack, bool showLoadingBG) {
  if (IsConnected()) return Send2(std::move(message), resultProtocol, std::move(resultCallBack), showLoadingBG);

  // A fresh socket checks the version by itself.
  if (!message.Is(Protocol::REQUEST_CLIENT_VERSION_INFO)) {
    ResendPacketList.push_back({std::move(message), resultProtocol, std::move(resultCallBack)});
  }
  StartConnect();
}

void SocketClient::Send2(AnyMessage message, Protocol resultProtocol, cbResult resultCallBack, bool showLoadingBG) {
  const std::lock_guard lock(Socketlock);
  if (Refuses(message)) {
    std::erase_if(ResendPacketList,
                  [&](const SendPacket& parked) { return IsSameRequest(parked.SendMsgPacket, message); });
    return;
  }

  // Behind a non-empty queue it waits for an answer, which sends the next one; so it does behind a sign-in on its way,
  // since a request that the server reads before the sign-in holds, or that is cut off with it, is lost.
  const bool wasEmpty = SendPacketList.empty() && !Awaits(Protocol::RESPONSE_ACCOUNT_LOGIN);
  SendPacketList.push_back({std::move(message), resultProtocol, std::move(resultCallBack)});
  if (wasEmpty) StartSender();
  if (resultProtocol != Protocol::NULL_REQUEST) owner.OnWaitBegun(showLoadingBG);
}

void SocketClient::Send(SendPacket packet) {
  Send2(std::move(packet.SendMsgPacket), packet.ResultProtocol, std::move(packet.ResultCallBack), true);
}

void SocketClient::Park(AnyMessage message, Protocol resultProtocol, cbResult resultCallBack) {
  const std::lock_guard lock(Socketlock);
  ResendPacketList.push_back({std::move(message), resultProtocol, std::move(resultCallBack)});
}

bool SocketClient::Refuses(const AnyMessage& message) const {
  return std::ranges::any_of(SendPacketList, [&](const SendPacket& waiting) {
    return waiting.SendMsgPacket.Is(Protocol::REQUEST_ACCOUNT_LOGIN) || IsSameRequest(waiting.SendMsgPacket, message);
  });
}

void SocketClient::AllResendMsgSend() {
  const std::lock_guard lock(Socketlock);
  for (SendPacket& parked : std::exchange(ResendPacketList, {})) Send(std::move(parked));
}

// The answers are lost at once, not when the stream's end is heard, so that those who asked have had their word before
// the player hears of the kick, which must be the last word: it alone says that nothing reaches the server any more.
void SocketClient::YieldToAnotherDevice() {
  isTakenOver = true;
  staysOpen = false;
  CloseSocket();  // first, so that what is asked again from here on is parked
  LoseAnswersOf(socketNumber);
}

void SocketClient::TakeBack() {
  isTakenOver = false;
  StartConnect();
}

void SocketClient::StartSender() {
  MainThreadExcuteNetworkFn.enqueue([this] { SendToServer(); });
}

void SocketClient::SendToServer() {
  const std::lock_guard lock(Socketlock);
  if (SendPacketList.empty() || !IsConnected()) return;
  const SendPacket packet = TakeNext();

  if (Transmit(packet) && packet.ResultCallBack) {
    ResultPacketList.push_back({packet.SendMsgPacket->packetUniqueID, packet.ResultProtocol, packet.ResultCallBack,
                                socketNumber, packet.SendMsgPacket});
  } else {
    StartSender();
  }
  if (packet.SendMsgPacket.Is(Protocol::REQUEST_ACCOUNT_LOGOUT)) TCPCloseSocket();
}

// Until the player has signed in, the sign-in goes before everything queued ahead of it.
SocketClient::SendPacket SocketClient::TakeNext() {
  auto next = SendPacketList.begin();
  if (!IsLogin) {
    const auto signIn = std::ranges::find_if(SendPacketList, [](const SendPacket& waiting) {
      return waiting.SendMsgPacket.Is(Protocol::REQUEST_ACCOUNT_LOGIN);
    });
    if (signIn != SendPacketList.end()) next = signIn;
  }
  SendPacket packet = std::move(*next);
  SendPacketList.erase(next);
  return packet;
}

bool SocketClient::Transmit(const SendPacket& packet) {
  return Swallowing([&] {
    const Nexo::buffer frame = packet.SendMsgPacket->ToByte();
    socket->Send({frame.data().begin(), frame.data().end()});
    messageSent.Raise(packet.SendMsgPacket->cmdCommand);
  });
}

void SocketClient::OnMessageMainThread(const Nexo::buffer& message) {
  // Only refusals follow, which would end the waits for requests that the server never read.
  if (isTakenOver) return;
  const std::lock_guard lock(Socketlock);
  silence = 0;
  reopenPause = kReconnectPauseSeconds;  // the server is back
  Swallowing([&] {
    owner.OnMessageArrived();
    const auto protocol = static_cast<Protocol>(message.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition));
    const bool wasAwaited = Answer(protocol, message.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition), message);
    const bool isOwnRefusal = protocol == Protocol::ERROR_MSG && !wasAwaited && OnRefused(message);
    if (!wasAwaited && !isOwnRefusal) owner.OnPush(message);
    owner.OnMessageHandled(protocol, message, wasAwaited);
  });
}

// Whether a request awaited the message.
bool SocketClient::Answer(Protocol protocol, uint32_t packetUniqueID, Nexo::buffer message) {
  const auto awaited = std::ranges::find_if(ResultPacketList, Awaiting(packetUniqueID, protocol));
  if (awaited == ResultPacketList.end()) return false;

  const cbResult callBack = awaited->CallBack;  // a copy, since it may empty the list
  const bool isApplied = Swallowing([&] { callBack(message); });
  RemoveResultAndResendList(packetUniqueID, protocol);
  if (!isApplied) owner.OnAnswerFailed(protocol);
  SendToServer();
  return true;
}

void SocketClient::Withdraw(Protocol request) {
  const std::lock_guard lock(Socketlock);
  const auto isOfKind = [request](const SendPacket& packet) { return packet.SendMsgPacket.Is(request); };
  std::erase_if(SendPacketList, isOfKind);
  std::erase_if(ResendPacketList, isOfKind);
}

void SocketClient::RemoveResultAndResendList(int64_t packetUniqueID, Protocol protocol) {
  const std::lock_guard lock(Socketlock);
  std::erase_if(ResultPacketList, Awaiting(packetUniqueID, protocol));
}

void SocketClient::MainThreadUpdate(float deltaTime) {
  const bool needsRetry = !IsConnected() && (isReconnectDue || !(SendPacketList.empty() && ResendPacketList.empty()));
  tick = needsRetry ? tick + deltaTime : 0;
  if (tick >= kRetrySeconds) {
    tick = 0;
    StartConnect();
  }
  CloseIfSilent(deltaTime);
  MainThreadExecute();
}

// A server that holds an answer back may never send it: ending the stream loses the answers, which connects again.
// This is the one rule by which a wait is given up: no byte for that long since the wait began or the last byte came.
void SocketClient::CloseIfSilent(float deltaTime) {
  silence = IsConnected() && !ResultPacketList.empty() ? silence + deltaTime : 0;
  if (silence < kAnswerSeconds) return;
  silence = 0;
  Log::Info("no answer came in {} s, so the connection is made again", kAnswerSeconds);
  CloseSocket();
}

void SocketClient::RunAll(ActionQueue& actions) {
  for (std::function<void()> action; actions.deque(action);) Swallowing(action);
}
