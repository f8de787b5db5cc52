// Turns a server's name into the address to connect to.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

struct HostLookup {
  std::optional<std::string> address;
  std::string failure;  // why there is no address
};

bool IsLiteralAddress(const std::string& text);

// The last IPv6 address of a look-up's answer, or else its last IPv4 address.
std::optional<std::string> ChooseAddress(std::span<const std::string> serverIpAddresses);

// Calls `done` on a thread of its own, which nobody waits for: a look-up cannot be cancelled and may take a minute.
void BeginHostLookup(std::string hostname, std::function<void(HostLookup)> done);

// Answers every look-up in place of the network, at once and on the caller's thread, as `SetStreamMaker` does for the
// connects. An empty one restores the real.
void SetHostLookupSource(std::function<HostLookup(const std::string& hostname)> source);
