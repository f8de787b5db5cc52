/*
 * Counts the connections that an address holds against a share, and works that share out from the
 * process's descriptor limit when none is set. An Enter that gives true takes a place that one
 * Leave must hand back; one that gives false takes none.
 */
#include "sandbox/peers.hpp"

#include <sys/resource.h>

#include <cerrno>

#include "base/log.hpp"
#include "sandbox/network.hpp"

namespace Sandbox {

constexpr int leastShare = 16;

int PeerLimits::ConnectionsPerAddress() const {
  if (maxConnectionsPerAddress > 0) return maxConnectionsPerAddress;
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return 1 << 20;
  // A limit of 1024 gives 512; one of 20 gives 10, which leastShare raises to 16.
  return std::max(leastShare, static_cast<int>(std::min<rlim_t>(descriptors.rlim_cur / 2, 1 << 20)));
}

bool PeerCount::Enter(const std::string& address) {
  Count& count = counts[address];
  if (count.connections < share) {
    ++count.connections;
    count.isRefusing = false;
    return true;
  }
  if (!std::exchange(count.isRefusing, true)) {
    Log::Warning("sandbox: {} holds {} connections, its share; it is refused more", address, count.connections);
  }
  return false;
}

void PeerCount::Leave(const std::string& address) {
  const auto count = counts.find(address);
  if (count == counts.end()) return;
  if (--count->second.connections <= 0) counts.erase(count);
}

bool IsOutOfDescriptors(int errorNumber) { return errorNumber == EMFILE || errorNumber == ENFILE; }

}  // namespace Sandbox
