// Where a server listens.
#pragma once

#include <cstdint>
#include <string>

struct IPEndPoint {
  std::string address;  // a literal IPv4 or IPv6 address
  uint16_t port = 0;

  bool operator==(const IPEndPoint&) const = default;
};
