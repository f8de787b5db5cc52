#include "sandbox/content_server.hpp"

#include <fmt/format.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/buffer_body.hpp>
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/serializer.hpp>
#include <boost/beast/http/write.hpp>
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
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Failure = boost::system::error_code;

// A name has no slash and starts with no dot, so it cannot leave the folder.
const std::regex bundlePath(R"(/\d{1,10}/android/(\w[\w.\- ]{0,200}))");
constexpr uint32_t maxHeadSize = 8192;
constexpr size_t pieceSize = 64 << 10;
constexpr int httpVersion = 11;
// How often an answer's peer is looked at, in parts of the stall that cuts it.
constexpr int looksPerStall = 8;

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

// The bytes from `first` to `last`, both included, of a file of `size` bytes.
struct Span {
  uint64_t first = 0;
  uint64_t last = 0;
};

// Null when empty; no number at all when anything but digits.
std::optional<std::optional<uint64_t>> Bound(std::string_view text) {
  if (text.empty()) return std::optional<uint64_t>();
  uint64_t value = 0;
  const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One range of "bytes=N-", "bytes=N-M" or "bytes=-S". A header that asks for anything else is ignored, as a server
// may, and the whole file is sent; a range that starts past the end fits nowhere.
struct Requested {
  enum class Kind { Whole, Part, Unfit } kind = Kind::Whole;
  Span span;
};

Requested RangeOf(std::string_view header, uint64_t size) {
  constexpr std::string_view unit = "bytes=";
  if (!header.starts_with(unit)) return {};
  header.remove_prefix(unit.size());
  const size_t dash = header.find('-');
  if (dash == std::string_view::npos || header.find(',') != std::string_view::npos) return {};
  const auto firstBound = Bound(header.substr(0, dash));
  const auto lastBound = Bound(header.substr(dash + 1));
  // A bound that is no number makes the header malformed, and it is ignored rather than read in part.
  if (!firstBound || !lastBound) return {};
  const auto first = *firstBound;
  const auto last = *lastBound;
  if (!first) {
    if (!last) return {};
    if (*last == 0 || size == 0) return {.kind = Requested::Kind::Unfit};
    return {.kind = Requested::Kind::Part, .span = {size - std::min(*last, size), size - 1}};
  }
  if (last && *last < *first) return {};
  if (*first >= size) return {.kind = Requested::Kind::Unfit};
  return {.kind = Requested::Kind::Part, .span = {*first, std::min(last.value_or(size - 1), size - 1)}};
}

// What the peer sent is no request, or too large a head; a peer that closed or was cut is given no answer.
bool IsMalformed(Failure failure) {
  return failure.category() == make_error_code(http::error::bad_method).category() &&
         failure != http::error::end_of_stream && failure != http::error::partial_message;
}

struct Exchange {
  Exchange(tcp::socket socket, std::string peer)
      : stream(std::move(socket)), peer(std::move(peer)), watch(stream.get_executor()) {}

  beast::tcp_stream stream;
  std::string peer;
  asio::steady_timer watch;
  uint64_t handed = 0;  // to the socket, of the whole answer
  uint64_t taken = 0;   // by the peer, when it was last looked at
  std::chrono::steady_clock::time_point lastTaken;
  beast::flat_buffer buffer;
  http::request_parser<http::empty_body> request;
  http::response<http::buffer_body> answer;
  // It reads the answer's head only once it starts writing, so the head can be filled in until then.
  http::response_serializer<http::buffer_body> writer{answer};
  std::ifstream file;
  uint64_t unsent = 0;  // of the body, still in the file
  std::vector<char> piece = std::vector<char>(pieceSize);
  std::array<char, 512> drain{};
  bool isOver = false;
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
    link->request.header_limit(maxHeadSize);
    // One deadline for the whole request, however its bytes trickle in; a body that follows it is not read.
    link->stream.expires_after(Chrono(limits.requestDeadline));
    http::async_read_header(link->stream, link->buffer, link->request, [this, link](Failure failure, size_t) {
      if (!failure) return Answer(link);
      if (IsMalformed(failure)) return Reply(link, http::status::bad_request);
      End(link);
    });
  }

  void Answer(const Link& link) {
    const auto& request = link->request.get();
    if (request.method() != http::verb::get && request.method() != http::verb::head) {
      return Reply(link, http::status::method_not_allowed);
    }
    const std::string_view target = request.target();
    const auto path = PercentDecoded(target.substr(0, target.find('?')));
    std::smatch match;
    if (!path || !std::regex_match(*path, match, bundlePath)) return Reply(link, http::status::not_found);
    const std::string fileName = match[1];
    const std::filesystem::path file = folder / "android" / fileName;
    Failure ignored;
    const uintmax_t size = std::filesystem::file_size(file, ignored);
    const Requested range = RangeOf(request[http::field::range], size);
    const bool isPart = range.kind == Requested::Kind::Part;
    if (!mayServe(fileName, isPart ? range.span.first : 0)) return Reply(link, http::status::service_unavailable);

    link->file.open(file, std::ios::binary);
    if (!link->file || size == static_cast<uintmax_t>(-1)) return Reply(link, http::status::not_found);
    Send(link, size, range);
  }

  void Send(const Link& link, uint64_t size, Requested range) {
    auto& answer = link->answer;
    answer.set(http::field::accept_ranges, "bytes");
    switch (range.kind) {
      case Requested::Kind::Unfit:
        answer.set(http::field::content_range, fmt::format("bytes */{}", size));
        return Reply(link, http::status::range_not_satisfiable);
      case Requested::Kind::Part:
        answer.set(http::field::content_range, fmt::format("bytes {}-{}/{}", range.span.first, range.span.last, size));
        link->file.seekg(static_cast<std::streamoff>(range.span.first));
        return Reply(link, http::status::partial_content, range.span.last - range.span.first + 1);
      case Requested::Kind::Whole: return Reply(link, http::status::ok, size);
    }
  }

  // The body follows from the file a piece at a time, so that a peer that reads slowly holds no copy of it.
  void Reply(const Link& link, http::status status, uint64_t bodySize = 0) {
    auto& answer = link->answer;
    answer.version(httpVersion);
    answer.result(status);
    answer.set(http::field::content_type, "application/octet-stream");
    answer.content_length(bodySize);
    answer.keep_alive(false);
    link->unsent = link->request.get().method() == http::verb::head ? 0 : bodySize;
    if (link->unsent == 0) link->file.close();
    answer.body() = {.data = nullptr, .size = 0, .more = link->unsent > 0};
    link->stream.expires_never();
    link->lastTaken = std::chrono::steady_clock::now();
    Watch(link);
    Write(link);
  }

  void Write(const Link& link) {
    if (link->writer.is_done()) return Finish(link);
    http::async_write_some(link->stream, link->writer, [this, link](Failure failure, size_t count) {
      link->handed += count;
      if (failure == http::error::need_buffer) {
        if (!NextPiece(*link)) return End(link);
      } else if (failure) {
        return End(link);
      }
      Write(link);
    });
  }

  // False when the file has fewer bytes than its answer promised: the peer sees the answer end short.
  static bool NextPiece(Exchange& exchange) {
    const auto wanted = static_cast<std::streamsize>(std::min<uint64_t>(exchange.unsent, exchange.piece.size()));
    exchange.file.read(exchange.piece.data(), wanted);
    const auto count = static_cast<size_t>(exchange.file.gcount());
    if (count == 0) return false;
    exchange.unsent -= count;
    exchange.answer.body() = {.data = exchange.piece.data(), .size = count, .more = exchange.unsent > 0};
    return true;
  }

  // A write waits until the socket has room, which a peer that reads slowly may take minutes to make for a large
  // send buffer; so what counts is what the peer takes from that buffer. One that takes nothing for the stall's time,
  // however slowly it took before, is cut; so is one that has taken it all and does not close within that time.
  void Watch(const Link& link) {
    link->watch.expires_after(Chrono(limits.answerStall) / looksPerStall);
    link->watch.async_wait([this, link](Failure failure) {
      if (failure || link->isOver) return;
      const auto now = std::chrono::steady_clock::now();
      if (const uint64_t taken = Taken(*link); taken > link->taken) {
        link->taken = taken;
        link->lastTaken = now;
      } else if (now - link->lastTaken >= Chrono(limits.answerStall)) {
        return End(link);
      }
      Watch(link);
    });
  }

  // Of what was handed to the socket, what the peer has acknowledged. What it has not stays in the socket's queue.
  static uint64_t Taken(Exchange& exchange) {
    int queued = 0;
    if (ioctl(exchange.stream.socket().native_handle(), SIOCOUTQ, &queued) != 0) return exchange.taken;
    return exchange.handed - std::min<uint64_t>(exchange.handed, static_cast<uint64_t>(std::max(queued, 0)));
  }

  // Closing with bytes unread would reset the connection and could lose the answer's end, so the peer's own close
  // is awaited, for as long as the peer takes what is left, and the stall's time after.
  void Finish(const Link& link) {
    link->file.close();
    Failure ignored;
    (void)link->stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    Drain(link);
  }

  void Drain(const Link& link) {
    link->stream.async_read_some(asio::buffer(link->drain), [this, link](Failure failure, size_t) {
      if (failure) return End(link);
      Drain(link);
    });
  }

  void End(const Link& link) {
    if (std::exchange(link->isOver, true)) return;
    link->watch.cancel();
    link->stream.close();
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
