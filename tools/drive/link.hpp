// A network between a client and its servers that is as slow, late or broken as a journey wants: a relay that listens
// on an address of its own, on the servers' ports, and forwards each connection to the same port of the servers.
//
//   Link link(Sandbox::OwnLoopbackAddress(1), sandbox.Address(), {20000, 21000, 22000, 23000});
//   link.SetLatency(300ms);
//   link.SetRate(8000);
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Link {
 public:
  using Duration = std::chrono::steady_clock::duration;

  // Relays from its own thread from construction on. Throws std::runtime_error when a port cannot be listened on.
  Link(std::string ownAddress, std::string serverAddress, std::vector<uint16_t> ports);
  Link(const Link&) = delete;
  ~Link();

  const std::string& Address() const;

  // Each byte reaches the other side this much later than it left, either way; a change holds for bytes read after it.
  void SetLatency(Duration latency);
  // Bytes a second, either way, shared by all connections; 0 leaves the rate free.
  void SetRate(int64_t bytesPerSecond);
  // From now on, for this long, not a byte is forwarded either way. What arrives meanwhile waits, and nothing is cut.
  void Stall(Duration length);
  // Closes both sides of every connection, or of those to one port, and returns once they are closed. New ones are
  // relayed as before.
  void Cut(std::optional<uint16_t> port = std::nullopt);
  // No latency, no cap on the rate and no stall.
  void MakeSound();

  int CountConnections() const;

 private:
  class Relay;
  std::unique_ptr<Relay> relay;
};
