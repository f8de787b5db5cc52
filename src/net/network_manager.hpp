// What a client that hosts a relayed battle knows about itself.
#pragma once

#include <string>

#include "engine/scene/component.hpp"

class NetworkManager : public Component {
 public:
  VYR_COMPONENT(NetworkManager, Component);
  static inline Ref<NetworkManager> instance;

  const std::string& DebugString() const { return debugString; }
  // Now and then it keeps only the tail, so that a text that is appended to stays short.
  void SetDebugString(std::string text);

  bool isHost = false;
  int64_t hostUID = 0;
  TimeSpan serverTimeGap;

 private:
  void OnCreate() override;

  std::string debugString = "DebugString\n";
  int debugStringCount = 0;
};
