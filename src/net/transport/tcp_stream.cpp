/*
 * Runs the streams of each worker on that worker's single thread. Connect, Send and Close only
 * post work to it, so the socket, the write queue and the end flag need no lock, and the atomic
 * state alone is shared between threads. A successful connect starts a loop of reads, beside which
 * queued writes go out one after another. Failed operations, refused input and closing all lead to
 * End, which reports once. Pending operations hold a shared pointer to their stream, which keeps
 * it alive until they complete.
 */
#include "net/transport/tcp_stream.hpp"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <thread>

namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Error = boost::system::error_code;

// Everything but `state` belongs to the worker thread.
class AsioStream : public TcpStream, public std::enable_shared_from_this<AsioStream> {
 public:
  AsioStream(asio::io_context& context, Handlers handlers)
      : context(context), socket(context), handlers(std::move(handlers)) {}

  bool IsOpen() const override { return state == State::Open; }

  void Connect(const IPEndPoint& endPoint) {
    asio::post(context, [this, self = shared_from_this(), endPoint] {
      Error malformed;
      const auto address = asio::ip::make_address(endPoint.address, malformed);
      // Only a literal IP address parses; a host name is not looked up and ends the stream.
      if (malformed) return End();
      socket.async_connect({address, endPoint.port}, [this, self](Error error) { Connect_Completed(error); });
    });
  }

  void Send(std::vector<uint8_t> bytes, std::function<void()> sent) override {
    asio::post(context, [this, self = shared_from_this(), write = Write{std::move(bytes), std::move(sent)}]() mutable {
      if (hasEnded) return;
      writes.push_back(std::move(write));
      // A size of 1 means that nothing was being written; otherwise Send_Completed gets to this
      // entry in its turn.
      if (writes.size() == 1) WriteNext();
    });
  }

  void Close() override {
    state = State::Closed;
    asio::post(context, [this, self = shared_from_this()] {
      endsAfterWrites = true;
      if (writes.empty()) End();
    });
  }

 private:
  enum class State { Connecting, Open, Closed };

  struct Write {
    std::vector<uint8_t> bytes;
    std::function<void()> sent;
  };

  void Connect_Completed(Error error) {
    State expected = State::Connecting;
    // The exchange fails if Close came during the connect, so Open never overwrites Closed.
    if (error || !state.compare_exchange_strong(expected, State::Open)) return End();
    (void)socket.set_option(tcp::no_delay(true), error);
    // The read cannot complete before `connected` has returned, since both handlers run on the one
    // worker thread.
    Receive();
    handlers.connected();
  }

  void Receive() {
    socket.async_read_some(asio::buffer(receiveBuffer), [this, self = shared_from_this()](Error error, size_t count) {
      Receive_Complete(error, count);
    });
  }

  void Receive_Complete(Error error, size_t count) {
    if (hasEnded || error || !handlers.received({receiveBuffer.data(), count})) return End();
    Receive();
  }

  // Only one write is outstanding, since two could interleave their bytes.
  void WriteNext() {
    // Asio does not copy the bytes, so the entry stays at the front until completion; appending to
    // a deque does not move it.
    asio::async_write(socket, asio::buffer(writes.front().bytes),
                      [this, self = shared_from_this()](Error error, size_t) { Send_Completed(error); });
  }

  void Send_Completed(Error error) {
    if (error) return End();
    if (writes.front().sent) writes.front().sent();
    writes.pop_front();
    if (!writes.empty()) return WriteNext();
    if (endsAfterWrites) End();
  }

  void End() {
    // Closing the socket aborts pending operations, whose handlers come back here with an error.
    if (std::exchange(hasEnded, true)) return;
    state = State::Closed;
    Error ignored;
    (void)socket.close(ignored);
    handlers.ended();
  }

  asio::io_context& context;
  tcp::socket socket;
  Handlers handlers;
  std::atomic<State> state = State::Connecting;
  std::vector<uint8_t> receiveBuffer = std::vector<uint8_t>(MAX_RECEIVE_BUFFER_SIZE);
  std::deque<Write> writes;
  bool endsAfterWrites = false;
  bool hasEnded = false;
};

NetworkWorker::StreamMaker streamMaker;

}  // namespace

void NetworkWorker::SetStreamMaker(StreamMaker maker) { streamMaker = std::move(maker); }

struct NetworkWorker::Loop {
  asio::io_context context;
  // Without the guard, run() would return whenever no operation was pending, even before the first
  // connect.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning = asio::make_work_guard(context);
  // Declared last, because the thread uses the context as soon as it starts.
  std::thread thread{[this] { context.run(); }};
};

NetworkWorker::NetworkWorker() : loop(std::make_unique<Loop>()) {}

NetworkWorker::~NetworkWorker() { Stop(); }

std::shared_ptr<TcpStream> NetworkWorker::Connect(const IPEndPoint& endPoint, TcpStream::Handlers handlers) {
  if (streamMaker) return streamMaker(endPoint, std::move(handlers));
  auto stream = std::make_shared<AsioStream>(loop->context, std::move(handlers));
  stream->Connect(endPoint);
  return stream;
}

void NetworkWorker::Stop() {
  // Work still queued is dropped, so unsent writes and `ended` calls may never happen.
  loop->context.stop();
  if (loop->thread.joinable()) loop->thread.join();
}
