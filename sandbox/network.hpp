// The listening sockets of the host, game and chat servers, and the cutting of their streams into frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/conditions.hpp"

namespace Sandbox {

using ConnectionID = int64_t;

// What one peer may take of the servers, so that a slow or hostile one leaves the others served.
struct PeerLimits {
  // Past this much waiting to be sent to it, a peer that reads too slowly, or not at all, is cut.
  size_t maxUnsentBytes = size_t{8} << 20;
  // The same for all of one address's connections together, so that a peer with many cannot take that many times as
  // much; the connection that would pass it is cut.
  size_t maxUnsentBytesPerAddress = size_t{32} << 20;
  // Of all servers together; 0 takes half of the descriptors that the process may open.
  int maxConnectionsPerAddress = 0;
  // A game or chat connection that has not signed in by then, or any host connection, is cut.
  TimeSpan probation = TimeSpan::FromSeconds(30);
  // A whole HTTP request, from the connection to its last header, within this.
  TimeSpan requestDeadline = TimeSpan::FromSeconds(10);
  // A download that moves no byte for this long is cut: its peer has stopped reading. One that reads slowly is served
  // for as long as it takes. The same bounds waiting for the peer's close after the answer.
  TimeSpan answerStall = TimeSpan::FromSeconds(30);
  // Out of descriptors with none to spare, the servers wait this long before they accept again.
  TimeSpan acceptPause = TimeSpan::FromSeconds(0.5);

  int ConnectionsPerAddress() const;
};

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
  Network(const std::string& address, Events events, PeerLimits limits = {});
  // Cuts every connection, and raises no more events.
  ~Network();

  void Send(ConnectionID connection, std::vector<uint8_t> bytes);
  // After what was sent before it has left.
  void Close(ConnectionID connection);
  // The connection has signed in, and may stay for as long as its peer likes.
  void Admit(ConnectionID connection);
  // Cuts every connection, also those that wait to be accepted, and then listens again. It returns once that is done,
  // so it must not be called on the network's thread, nor with a lock that the events take.
  void CutEverything();
  // Hears of every close that the peers have made so far, also of one that is not read yet, and then calls `then` on
  // the network's thread.
  void AfterPeersClose(std::function<void()> then);

 private:
  class Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Sandbox
