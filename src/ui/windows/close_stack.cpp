#include "ui/windows/close_stack.hpp"

#include <algorithm>

#include "engine/scene/node.hpp"

namespace GlobalMethod {

bool UICloser::CloseUI() const {
  if (!tr || !tr->IsShown()) return false;
  if (closeFn) {
    closeFn();
  } else {
    tr->Hide();
  }
  return true;
}

void UICloserStack::Push(UICloser closer) { previousHistory.push_back(std::make_shared<UICloser>(std::move(closer))); }

bool UICloserStack::Pop() {
  while (!previousHistory.empty()) {
    // Closing may hide this window and show others, so the entry is found again by identity.
    const auto newest = previousHistory.back();
    const bool closed = newest->CloseUI();
    std::erase(previousHistory, newest);
    if (closed) return true;
  }
  return false;
}

void UICloserStack::Remove(int instanceID) {
  const auto oldest = std::ranges::find(previousHistory, instanceID, &UICloser::instanceID);
  if (oldest != previousHistory.end()) previousHistory.erase(oldest);
}

}  // namespace GlobalMethod
