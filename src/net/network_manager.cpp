/*
 * Publishes the component as the shared instance, marked as host, when it is created, and cuts its
 * debug text on every thirtieth assignment.
 */
#include "net/network_manager.hpp"

namespace {

constexpr int kAssignmentsBetweenCuts = 30;
constexpr size_t kTailLength = 200;

}  // namespace

void NetworkManager::OnCreate() {
  instance = this;
  isHost = true;
}

void NetworkManager::SetDebugString(std::string text) {
  debugString = std::move(text);
  if (++debugStringCount < kAssignmentsBetweenCuts) return;
  debugStringCount = 0;
  if (debugString.size() > kTailLength) debugString.erase(0, debugString.size() - kTailLength);
}
