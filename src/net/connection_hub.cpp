#include "net/connection_hub.hpp"

#include "base/format.hpp"
#include "content/loading_window.hpp"
#include "content/platform/info_log.hpp"
#include "net/pushes.hpp"
#include "net/server_message.hpp"
#include "net/transport/resolver.hpp"
#include "ui/global_method.hpp"
#include "ui/player/quests.hpp"

std::vector<SocketClient*> ConnectionHub::Existing() const {
  auto all = std::apply([](const auto&... slot) { return std::vector<SocketClient*>{slot.get()...}; }, slots);
  std::erase(all, nullptr);
  return all;
}

void ConnectionHub::Pump(float deltaTime) {
  SocketClient::RunAll(*finishedLookUps);
  for (SocketClient* connection : Existing()) connection->MainThreadUpdate(deltaTime);
  SocketClient::RunAll(MainThreadExcuteNetworkFn);
  CloseOverlayWhenDone();
}

bool ConnectionHub::AwaitsAnswer() const { return std::ranges::any_of(Existing(), &SocketClient::AwaitsAnswer); }

bool ConnectionHub::IsBusy() const {
  return runningLookUps > 0 || AwaitsAnswer() || std::ranges::any_of(Existing(), &SocketClient::isConnecting);
}

void ConnectionHub::LookUp(const std::string& hostname, uint16_t port, ServerMessage::GetEndPointFn fn) {
  const auto finish = [this, hostname, port, fn = std::move(fn)](const HostLookup& lookup) {
    --runningLookUps;
    if (lookup.address) return fn({*lookup.address, port});
    GlobalMethod::AddInfoText(Format("GetIpEndPoint hostname {0} /ex:{1}", hostname, lookup.failure),
                              GlobalMethod::LogType::Log, true);
  };
  ++runningLookUps;
  BeginHostLookup(hostname, [finished = finishedLookUps, finish](HostLookup lookup) {
    finished->enqueue([finish, lookup = std::move(lookup)] { finish(lookup); });
  });
}

// An overlay that a scene load or a battle put up is left as it is.
void ConnectionHub::OnWaitBegun(bool showLoadingBG) {
  const Ref<LoadingWindow> overlay = LoadingWindow::instance;
  if (!overlay) return;
  if (overlay->isInit && overlay->node().IsShown() && ownShow != LoadingWindow::showCount) return;
  overlay->Init(showLoadingBG);
  ownShow = LoadingWindow::showCount;
}

void ConnectionHub::CloseOverlayWhenDone() {
  if (!ownShow || AwaitsAnswer()) return;
  const bool isStillOurs = std::exchange(ownShow, std::nullopt) == LoadingWindow::showCount;
  const Ref<LoadingWindow> overlay = LoadingWindow::instance;
  if (isStillOurs && overlay && overlay->isInit) overlay->CloseWindow();
}

// The overlay stays up until its watchdog takes it down; the connection that lost the answers is made again by itself.
void ConnectionHub::OnAnswersLost() {
  ownShow.reset();
  ServerMessage::answersLost.Raise();
}

void ConnectionHub::OnMessageArrived() {
  if (ServerMessage::instance) ServerMessage::instance->successOnMessageTime = Time::Now();
}

void ConnectionHub::OnPush(Nexo::buffer message) {
  if (ServerMessage::instance) ServerMessage::StaticOnMessage(std::move(message));
}

// An entry's answer that could not be applied has begun a battle on the server all the same.
void ConnectionHub::OnAnswerFailed(Definition::Protocol protocol) {
  if (ServerMessage::instance && ServerMessage::IsEntryAnswer(protocol)) {
    ServerMessage::ThrowAwayAnswer(protocol, "ConfirmBox/EntryUnusable");
  }
}

// Only an answer to a request counts as the player's action: a repeat of one, which nothing awaits, counts nothing.
void ConnectionHub::OnMessageHandled(Definition::Protocol protocol, Nexo::buffer message, bool wasAwaited) {
  if (wasAwaited && ServerMessage::instance) ServerMessage::AcknowledgeBattleAnswer(protocol);
  if (wasAwaited && GlobalMethod::instance) GlobalMethod::QuestUpdateByProtocol(protocol, message);
}
