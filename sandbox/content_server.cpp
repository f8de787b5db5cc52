#include "sandbox/content_server.hpp"

#include <fmt/format.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <charconv>
#include <fstream>
#include <regex>
#include <thread>

#include "base/log.hpp"
#include "sandbox/conditions.hpp"
#include "sandbox/peers.hpp"

namespace Sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Failure = boost::system::error_code;

// A name has no slash and starts with no dot, so it cannot leave the folder.
const std::regex bundlePath(R"(/\d{1,10}/android/(\w[\w.\- ]{0,200}))");
constexpr size_t maxHeadSize = 8192;
constexpr size_t pieceSize = 64 << 10;
constexpr int statusOK = 200;
constexpr int statusBadRequest = 400;
constexpr int statusNotFound = 404;
constexpr int statusNotAllowed = 405;
constexpr int statusUnavailable = 503;

const char* Reason(int status) {
  switch (status) {
    case statusOK: return "OK";
    case statusBadRequest: return "Bad Request";
    case statusNotFound: return "Not Found";
    case statusNotAllowed: return "Method Not Allowed";
    default: return "Service Unavailable";
  }
}

// Null when an escape is malformed.
std::optional<std::string> PercentDecoded(std::string_view text) {
  constexpr int hexBase = 16;
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at];
      continue;
    }
    const char* digits = text.data() + at + 1;
    uint8_t value = 0;
    if (at + 2 >= text.size() || std::from_chars(digits, digits + 2, value, hexBase).ptr != digits + 2) {
      return std::nullopt;
    }
    decoded += static_cast<char>(value);
    at += 2;
  }
  return decoded;
}

struct Exchange {
  Exchange(tcp::socket socket, std::string peer)
      : socket(std::move(socket)), peer(std::move(peer)), deadline(this->socket.get_executor()) {}

  tcp::socket socket;
  std::string peer;
  asio::steady_timer deadline;
  std::string head;
  std::string answer;
  bool isHeadOnly = false;
  std::ifstream file;
  std::vector<char> piece = std::vector<char>(pieceSize);
  std::array<char, 512> drain{};
};
using Link = std::shared_ptr<Exchange>;

}  // namespace

class ContentServer::Loop {
 public:
  Loop(const std::string& address, std::filesystem::path folder, Gate mayServe, PeerLimits limits)
      : folder(std::move(folder)),
        mayServe(std::move(mayServe)),
        limits(limits),
        peers(limits.ConnectionsPerAddress()),
        acceptor(context) {
    try {
      const tcp::endpoint endpoint(asio::ip::make_address(address), contentPort);
      acceptor.open(endpoint.protocol());
      // Not the port's sharing, which would hide that another sandbox has it.
      acceptor.set_option(tcp::acceptor::reuse_address(true));
      acceptor.bind(endpoint);
      acceptor.listen();
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, contentPort, error.code().message()));
    }
    Accept();
    thread = std::thread([this] { context.run(); });
  }

  ~Loop() {
    context.stop();
    thread.join();
  }

 private:
  void Accept() {
    acceptor.async_accept([this](Failure failure, tcp::socket socket) {
      if (failure == asio::error::operation_aborted) return;
      if (!failure) {
        Open(std::move(socket));
        return Accept();
      }
      if (!IsOutOfDescriptors(failure.value()))
        Log::Warning("sandbox: cannot accept a download: {}", failure.message());
      // Exchanges end by their deadlines, and free their descriptors then.
      const auto pause = std::make_shared<asio::steady_timer>(context, Chrono(limits.acceptPause));
      pause->async_wait([this, pause](Failure) { Accept(); });
    });
  }

  void Open(tcp::socket socket) {
    Failure ignored;
    (void)socket.set_option(tcp::no_delay(true), ignored);
    std::string peer = socket.remote_endpoint(ignored).address().to_string();
    if (!peers.Enter(peer)) return;
    const auto link = std::make_shared<Exchange>(std::move(socket), std::move(peer));
    // One deadline for the whole request, however its bytes trickle in.
    Expire(link, limits.requestDeadline);
    asio::async_read_until(link->socket, asio::dynamic_buffer(link->head, maxHeadSize), "\r\n\r\n",
                           [this, link](Failure failure, size_t) {
                             if (failure == asio::error::not_found) return Reply(link, statusBadRequest);
                             if (failure) return End(link);
                             Answer(link);
                           });
  }

  void Expire(const Link& link, TimeSpan after) {
    link->deadline.expires_after(Chrono(after));
    link->deadline.async_wait([this, link](Failure failure) {
      if (!failure) End(link);
    });
  }

  void Answer(const Link& link) {
    const std::string_view head(link->head);
    const std::string_view line = head.substr(0, head.find("\r\n"));
    const size_t firstSpace = line.find(' ');
    const size_t lastSpace = line.rfind(' ');
    if (firstSpace == std::string_view::npos || lastSpace <= firstSpace ||
        !line.substr(lastSpace + 1).starts_with("HTTP/1.")) {
      return Reply(link, statusBadRequest);
    }
    const std::string_view method = line.substr(0, firstSpace);
    const std::string_view target = line.substr(firstSpace + 1, lastSpace - firstSpace - 1);
    if (method != "GET" && method != "HEAD") return Reply(link, statusNotAllowed);
    link->isHeadOnly = method == "HEAD";
    const auto path = PercentDecoded(target.substr(0, target.find('?')));
    std::smatch match;
    if (!path || !std::regex_match(*path, match, bundlePath)) return Reply(link, statusNotFound);
    const std::string fileName = match[1];
    if (!mayServe(fileName)) return Reply(link, statusUnavailable);

    const std::filesystem::path file = folder / "android" / fileName;
    Failure ignored;
    const uintmax_t size = std::filesystem::file_size(file, ignored);
    link->file.open(file, std::ios::binary);
    if (!link->file || size == static_cast<uintmax_t>(-1)) return Reply(link, statusNotFound);
    Reply(link, statusOK, size);
  }

  // The body follows from the file a piece at a time, so that a peer that reads slowly holds no copy of it.
  void Reply(const Link& link, int status, uintmax_t bodySize = 0) {
    link->answer = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
        status, Reason(status), bodySize);
    if (link->isHeadOnly || bodySize == 0) link->file.close();
    Expire(link, limits.answerDeadline);
    asio::async_write(link->socket, asio::buffer(link->answer), [this, link](Failure failure, size_t) {
      if (failure) return End(link);
      SendPiece(link);
    });
  }

  void SendPiece(const Link& link) {
    if (link->file.is_open()) link->file.read(link->piece.data(), std::ssize(link->piece));
    const auto count = link->file.is_open() ? static_cast<size_t>(link->file.gcount()) : 0;
    if (count == 0) {
      Failure ignored;
      (void)link->socket.shutdown(tcp::socket::shutdown_send, ignored);
      return Drain(link);
    }
    asio::async_write(link->socket, asio::buffer(link->piece.data(), count), [this, link](Failure failure, size_t) {
      if (failure) return End(link);
      SendPiece(link);
    });
  }

  // Closing with bytes unread would reset the connection and could lose the answer's end, so the peer's own close
  // is awaited, within the deadline.
  void Drain(const Link& link) {
    link->socket.async_read_some(asio::buffer(link->drain), [this, link](Failure failure, size_t) {
      if (failure) return End(link);
      Drain(link);
    });
  }

  void End(const Link& link) {
    if (!link->socket.is_open()) return;
    Failure ignored;
    (void)link->socket.close(ignored);
    link->deadline.cancel();
    link->file.close();
    peers.Leave(link->peer);
  }

  const std::filesystem::path folder;
  const Gate mayServe;
  const PeerLimits limits;
  PeerCount peers;
  asio::io_context context;
  tcp::acceptor acceptor;
  std::thread thread;
};

ContentServer::ContentServer(const std::string& address, std::filesystem::path folder, Gate mayServe, PeerLimits limits)
    : loop(std::make_unique<Loop>(address, std::move(folder), std::move(mayServe), limits)) {}

ContentServer::~ContentServer() = default;

}  // namespace Sandbox
