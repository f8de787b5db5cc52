// Serves the packed bundles over HTTP, as /VERSION/android/NAME, whatever the version.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "sandbox/network.hpp"

namespace Sandbox {

// Each exchange is one request and its answer, after which the connection closes; a range of bytes is answered with
// that part alone, so that a download that was cut goes on where it stopped. No peer holds a thread: a request must
// arrive whole within a deadline, an answer that stops moving is cut, and each address may hold only its share of the
// connections.
class ContentServer {
 public:
  // Hears of each download, on the server's thread, with the first byte that it asks for (0 for the whole file), and
  // makes it fail by answering false.
  using Gate = std::function<bool(const std::string& fileName, uint64_t from)>;

  // Throws std::runtime_error when it cannot listen.
  ContentServer(const std::string& address, std::filesystem::path folder, Gate mayServe, PeerLimits limits = {});
  ~ContentServer();

 private:
  class Loop;
  std::unique_ptr<Loop> loop;
};

}  // namespace Sandbox
