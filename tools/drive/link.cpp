#include "tools/drive/link.hpp"

#include <fmt/format.h>

#include <atomic>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <future>
#include <stdexcept>
#include <thread>

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ErrorCode = boost::system::error_code;
constexpr auto checked = asio::as_tuple(asio::use_awaitable);

constexpr size_t chunkSize = size_t{16} * 1024;
// A side that sends faster than the link forwards is no longer read past this much, as a full network stops it.
constexpr size_t mostWaiting = size_t{1} << 20;
// At a capped rate bytes leave in slices of this much time, so that the connections share the link evenly.
constexpr auto sliceTime = 10ms;
// How often a way that is held by a stall looks again whether it has ended.
constexpr auto stallCheck = 5ms;
constexpr auto acceptPause = 100ms;

enum Way { Up, Down };  // to the servers, and back

struct Parcel {
  Clock::time_point due;
  std::vector<uint8_t> bytes;  // none at the end of the stream
};

// One way of a connection: what was read from one side and waits to be written to the other.
struct Lane {
  explicit Lane(const asio::any_io_executor& executor)
      : arrived(executor, Clock::time_point::max()), room(executor, Clock::time_point::max()), clock(executor) {}

  std::deque<Parcel> parcels;
  size_t waiting = 0;
  asio::steady_timer arrived;  // cancelled to wake the writer
  asio::steady_timer room;     // cancelled to wake the reader
  asio::steady_timer clock;    // the writer's own waits
  bool isDone = false;
};

// Until the timer expires or is cancelled; it is then set to wait for good, until it is set again.
asio::awaitable<void> Sleep(asio::steady_timer* timer) {
  co_await timer->async_wait(checked);
  timer->expires_at(Clock::time_point::max());
}

}  // namespace

class Link::Relay {
 public:
  Relay(std::string ownAddress, std::string serverAddress, const std::vector<uint16_t>& ports)
      : ownAddress(std::move(ownAddress)), serverAddress(std::move(serverAddress)) {
    for (const uint16_t port : ports) Listen(port);
    thread = std::thread([this] { context.run(); });
  }

  // The routines end with the context, and their connections close with them.
  ~Relay() {
    context.stop();
    thread.join();
  }

  const std::string ownAddress;
  const std::string serverAddress;
  std::atomic<Duration::rep> latency{0};
  std::atomic<int64_t> rate{0};
  std::atomic<Clock::rep> stallEnd{Clock::time_point::min().time_since_epoch().count()};
  std::atomic<int> connections{0};

  void Cut(std::optional<uint16_t> port) {
    std::promise<void> done;
    asio::post(context, [&] {
      for (const auto& weak : pipes) {
        if (const auto pipe = weak.lock(); pipe && (!port || pipe->port == *port)) pipe->Close();
      }
      std::erase_if(pipes, [](const auto& weak) { return weak.expired(); });
      done.set_value();
    });
    done.get_future().wait();
  }

 private:
  struct Pipe {
    Pipe(Relay& relay, tcp::socket client, uint16_t port)
        : relay(relay),
          port(port),
          sides{std::move(client), tcp::socket(relay.context)},
          lanes{Lane(relay.context.get_executor()), Lane(relay.context.get_executor())} {}

    // Both sides at once, which wakes every routine of the pipe to end.
    void Close() {
      if (isClosed) return;
      isClosed = true;
      --relay.connections;
      ErrorCode ignored;
      for (tcp::socket& side : sides) (void)side.close(ignored);
      for (Lane& lane : lanes) {
        lane.arrived.cancel();
        lane.room.cancel();
        lane.clock.cancel();
      }
    }

    Relay& relay;
    const uint16_t port;
    tcp::socket sides[2];  // the client's, and the server's
    Lane lanes[2];
    bool isClosed = false;
  };

  void Listen(uint16_t port) {
    tcp::acceptor acceptor(context);
    const tcp::endpoint endpoint(asio::ip::make_address(ownAddress), port);
    ErrorCode failure;
    (void)acceptor.open(endpoint.protocol(), failure);
    if (!failure) (void)acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) (void)acceptor.bind(endpoint, failure);
    if (!failure) (void)acceptor.listen(asio::socket_base::max_listen_connections, failure);
    if (failure)
      throw std::runtime_error(fmt::format("the link cannot listen on {}:{}: {}", ownAddress, port, failure.message()));
    asio::co_spawn(context, Accept(std::move(acceptor), port), asio::detached);
  }

  asio::awaitable<void> Accept(tcp::acceptor acceptor, uint16_t port) {
    asio::steady_timer pause(context);
    for (;;) {
      auto [failure, client] = co_await acceptor.async_accept(checked);
      if (failure) {
        // Out of descriptors, say: the client's connect waits in the backlog meanwhile.
        pause.expires_after(acceptPause);
        co_await pause.async_wait(checked);
        continue;
      }
      asio::co_spawn(context, Open(std::make_shared<Pipe>(*this, std::move(client), port)), asio::detached);
    }
  }

  asio::awaitable<void> Open(std::shared_ptr<Pipe> pipe) {
    ++connections;
    pipes.push_back(pipe);
    const tcp::endpoint server(asio::ip::make_address(serverAddress), pipe->port);
    const auto [failure] = co_await pipe->sides[1].async_connect(server, checked);
    if (failure || pipe->isClosed) co_return pipe->Close();
    for (const Way way : {Up, Down}) {
      asio::co_spawn(context, Read(pipe, way), asio::detached);
      asio::co_spawn(context, Write(pipe, way), asio::detached);
    }
  }

  asio::awaitable<void> Read(std::shared_ptr<Pipe> pipe, Way way) {
    Lane& lane = pipe->lanes[way];
    for (;;) {
      while (lane.waiting > mostWaiting && !pipe->isClosed) co_await Sleep(&lane.room);
      if (pipe->isClosed) co_return;
      std::vector<uint8_t> bytes(chunkSize);
      const auto [failure, count] =
          co_await pipe->sides[way == Up ? 0 : 1].async_read_some(asio::buffer(bytes), checked);
      if (pipe->isClosed) co_return;
      if (failure && failure != asio::error::eof) co_return pipe->Close();
      bytes.resize(count);
      lane.waiting += count;
      lane.parcels.push_back({Clock::now() + Duration(latency.load()), std::move(bytes)});
      lane.arrived.cancel();
      if (failure) co_return;  // the end of the stream, which the writer passes on in its turn
    }
  }

  asio::awaitable<void> Write(std::shared_ptr<Pipe> pipe, Way way) {
    Lane& lane = pipe->lanes[way];
    tcp::socket& to = pipe->sides[way == Up ? 1 : 0];
    for (;;) {
      while (lane.parcels.empty() && !pipe->isClosed) co_await Sleep(&lane.arrived);
      if (pipe->isClosed) co_return;
      const Parcel& parcel = lane.parcels.front();
      lane.clock.expires_at(parcel.due);
      co_await Sleep(&lane.clock);
      if (parcel.bytes.empty()) co_return EndLane(*pipe, way);
      for (size_t sent = 0; sent < parcel.bytes.size();) {
        co_await Unstalled(pipe, way);
        const size_t count = Reserve(way, parcel.bytes.size() - sent, lane.clock);
        co_await Sleep(&lane.clock);
        if (pipe->isClosed) co_return;
        const auto [failure, written] =
            co_await asio::async_write(to, asio::buffer(&parcel.bytes[sent], count), checked);
        if (failure || pipe->isClosed) co_return pipe->Close();
        sent += written;
      }
      lane.waiting -= parcel.bytes.size();
      lane.parcels.pop_front();
      lane.room.cancel();
    }
  }

  // What was written before the end has reached the other side; the connection closes once both ways have ended.
  void EndLane(Pipe& pipe, Way way) {
    ErrorCode ignored;
    (void)pipe.sides[way == Up ? 1 : 0].shutdown(tcp::socket::shutdown_send, ignored);
    pipe.lanes[way].isDone = true;
    if (pipe.lanes[Up].isDone && pipe.lanes[Down].isDone) pipe.Close();
  }

  asio::awaitable<void> Unstalled(std::shared_ptr<Pipe> pipe, Way way) {
    while (!pipe->isClosed && Clock::now().time_since_epoch().count() < stallEnd.load()) {
      pipe->lanes[way].clock.expires_after(stallCheck);
      co_await Sleep(&pipe->lanes[way].clock);
    }
  }

  // How many of `left` bytes go next, with the clock set to when they have passed through the link.
  size_t Reserve(Way way, size_t left, asio::steady_timer& clock) {
    const int64_t bytesPerSecond = rate.load();
    const auto now = Clock::now();
    if (bytesPerSecond <= 0) {
      clock.expires_at(now);
      return left;
    }
    const auto slice = static_cast<size_t>(std::max<int64_t>(1, bytesPerSecond * sliceTime / 1s));
    const size_t count = std::min(left, slice);
    const auto passage = std::chrono::duration_cast<Duration>(
        std::chrono::duration<double>(static_cast<double>(count) / static_cast<double>(bytesPerSecond)));
    freeAt[way] = std::max(freeAt[way], now) + passage;
    clock.expires_at(freeAt[way]);
    return count;
  }

  asio::io_context context;
  std::vector<std::weak_ptr<Pipe>> pipes;
  Clock::time_point freeAt[2];  // when each way of the link has passed all that was given to it
  std::thread thread;
};

Link::Link(std::string ownAddress, std::string serverAddress, std::vector<uint16_t> ports)
    : relay(std::make_unique<Relay>(std::move(ownAddress), std::move(serverAddress), ports)) {}

Link::~Link() = default;

const std::string& Link::Address() const { return relay->ownAddress; }

void Link::SetLatency(Duration latency) { relay->latency = latency.count(); }

void Link::SetRate(int64_t bytesPerSecond) { relay->rate = bytesPerSecond; }

void Link::Stall(Duration length) { relay->stallEnd = (Clock::now() + length).time_since_epoch().count(); }

void Link::Cut(std::optional<uint16_t> port) { relay->Cut(port); }

void Link::MakeSound() {
  SetLatency({});
  SetRate(0);
  relay->stallEnd = Clock::time_point::min().time_since_epoch().count();
}

int Link::CountConnections() const { return relay->connections; }
