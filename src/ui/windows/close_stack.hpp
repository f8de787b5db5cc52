// The stack of open windows that the back key closes, newest first.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/ref.hpp"

class Node;

namespace GlobalMethod {

struct UICloser {
  // False when the window is already hidden or gone.
  bool CloseUI() const;

  int instanceID = 0;
  Ref<Node> tr;
  std::function<void()> closeFn;  // without one, closing just hides the window
};

class UICloserStack {
 public:
  void Push(UICloser closer);
  // Closes the newest window that is still shown, and drops the stale entries above it. False when there is none.
  bool Pop();
  // Takes out the oldest entry of that window.
  void Remove(int instanceID);
  int Count() const { return static_cast<int>(previousHistory.size()); }

 private:
  std::vector<std::shared_ptr<const UICloser>> previousHistory;
};

}  // namespace GlobalMethod
