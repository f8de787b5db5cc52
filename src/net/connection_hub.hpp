// Owns the four connections for the driver, and ties them to the wait overlay, the pushes and the quest counter.
#pragma once

#include <memory>
#include <tuple>

#include "net/connections.hpp"

class ConnectionHub final : public ConnectionOwner {
 public:
  template <class Connection>
  std::unique_ptr<Connection>& Slot() {
    return std::get<std::unique_ptr<Connection>>(slots);
  }

  // Those that exist, in the order in which they are pumped.
  std::vector<SocketClient*> Existing() const;

  void Pump(float deltaTime);
  bool IsBusy() const;
  void LookUp(const std::string& hostname, uint16_t port, ServerMessage::GetEndPointFn fn);

 private:
  void OnWaitBegun(bool showLoadingBG) override;
  void OnAnswersLost() override;
  void OnMessageArrived() override;
  void OnPush(Nexo::buffer message) override;
  void OnMessageHandled(Definition::Protocol protocol, Nexo::buffer message, bool wasAwaited) override;
  void OnAnswerFailed(Definition::Protocol protocol) override;

  bool AwaitsAnswer() const;
  void CloseOverlayWhenDone();

  std::tuple<std::unique_ptr<HostSocket>, std::unique_ptr<GameSocket>, std::unique_ptr<ChattingSocket>,
             std::unique_ptr<GuildChattingSocket>>
      slots;
  // Shared with the look-ups' threads, which may outlive the hub.
  const std::shared_ptr<ActionQueue> finishedLookUps = std::make_shared<ActionQueue>();
  int runningLookUps = 0;
  std::optional<int> ownShow;  // which show of the wait overlay a request made, while that is ours to close
};
