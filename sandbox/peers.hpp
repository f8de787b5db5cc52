// What the servers share in keeping one peer from taking what the others need.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "base/date_time.hpp"

namespace Sandbox {

// How many connections each address holds, and whether it may open another.
class PeerCount {
 public:
  explicit PeerCount(int share) : share(share) {}

  // False, with a log line the first time in a row, when the address holds its share already.
  bool Enter(const std::string& address);
  void Leave(const std::string& address);

 private:
  struct Count {
    int connections = 0;
    bool isRefusing = false;
  };
  const int share;
  std::map<std::string, Count> counts;
};

// The process, or the system, has no descriptor left for a new connection.
bool IsOutOfDescriptors(int errorNumber);

inline std::chrono::microseconds Chrono(TimeSpan span) { return std::chrono::microseconds(span.Ticks() / 10); }

}  // namespace Sandbox
