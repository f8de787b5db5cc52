#include "sandbox/content_server.hpp"

#include <fmt/format.h>
#include <httplib.h>

#include "base/files.hpp"
#include "sandbox/conditions.hpp"

namespace Sandbox {
namespace {

// A name has no slash and starts with no dot, so it cannot leave the folder.
constexpr char bundlePath[] = R"(/\d{1,10}/android/(\w[\w.\- ]{0,200}))";
constexpr int workerCount = 2;
constexpr int statusNotFound = 404;
constexpr int statusUnavailable = 503;

void SendFile(const std::filesystem::path& path, httplib::Response& response) {
  if (const auto bytes = ReadFile(path)) return response.set_content(*bytes, "application/octet-stream");
  response.status = statusNotFound;
}

// The library's default also shares the port, which would hide that another sandbox has it.
void ReuseAddress(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

ContentServer::ContentServer(const std::string& address, std::filesystem::path folder, Gate mayServe)
    : http(std::make_unique<httplib::Server>()) {
  http->new_task_queue = [] { return new httplib::ThreadPool(workerCount); };
  // A connection that is kept alive would hold up the stop.
  http->set_keep_alive_max_count(1);
  http->set_tcp_nodelay(true);
  http->set_socket_options(ReuseAddress);
  http->Get(bundlePath, [folder, mayServe](const httplib::Request& request, httplib::Response& response) {
    const std::string fileName = request.matches[1];
    if (mayServe(fileName)) return SendFile(folder / "android" / fileName, response);
    response.status = statusUnavailable;
  });
  if (!http->bind_to_port(address, contentPort)) {
    throw std::runtime_error(fmt::format("cannot listen on {}:{}", address, contentPort));
  }
  thread = std::thread([this] { http->listen_after_bind(); });
  // A stop before that would go unheard.
  while (!http->is_running()) std::this_thread::yield();
}

ContentServer::~ContentServer() {
  http->stop();
  thread.join();
}

}  // namespace Sandbox
