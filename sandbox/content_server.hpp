// Serves the packed bundles over HTTP, as /VERSION/android/NAME, whatever the version.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace Sandbox {

class ContentServer {
 public:
  // Hears of each download, on one of the server's threads, and makes it fail by answering false.
  using Gate = std::function<bool(const std::string& fileName)>;

  // Throws std::runtime_error when it cannot listen.
  ContentServer(const std::string& address, std::filesystem::path folder, Gate mayServe);
  ~ContentServer();

 private:
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
};

}  // namespace Sandbox
