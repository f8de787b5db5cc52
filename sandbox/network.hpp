// The listening sockets of the host, game and chat servers, and the cutting of their streams into frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/conditions.hpp"

namespace Sandbox {

using ConnectionID = int64_t;

// Runs a thread of its own, on which the events are raised. Its members may be called from any thread.
class Network {
 public:
  struct Events {
    // With the address that the connection comes from.
    std::function<void(ConnectionID, Service, const std::string& peer)> opened;
    std::function<void(ConnectionID, std::vector<uint8_t> frame)> received;
    std::function<void(ConnectionID)> closed;
  };

  // Throws std::runtime_error when it cannot listen.
  Network(const std::string& address, Events events);
  // Cuts every connection, and raises no more events.
  ~Network();

  void Send(ConnectionID connection, std::vector<uint8_t> bytes);
  // After what was sent before it has left.
  void Close(ConnectionID connection);

 private:
  class Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Sandbox
