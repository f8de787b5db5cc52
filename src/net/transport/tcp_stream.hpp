// An asynchronous TCP stream, and the worker thread on which its operations complete.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "net/transport/end_point.hpp"

// Its operations may be called on any thread, and none of them blocks.
class TcpStream {
 public:
  static constexpr int MAX_RECEIVE_BUFFER_SIZE = 64000;

  // All are called on the worker thread.
  struct Handlers {
    std::function<void()> connected;
    std::function<bool(std::span<const uint8_t>)> received;  // false ends the stream
    std::function<void()> ended;                             // once, last, also when the connect fails
  };

  virtual ~TcpStream() = default;

  virtual bool IsOpen() const = 0;
  // Writes go out whole and in order. `sent` is called on the worker thread, and not when the write fails.
  virtual void Send(std::vector<uint8_t> bytes, std::function<void()> sent = {}) = 0;
  // The stream reads as closed at once, but first writes what it was given.
  virtual void Close() = 0;
};

// Must outlive its streams.
class NetworkWorker {
 public:
  // Makes the streams of every worker in place of the network: a program that must reach no server and play the same
  // each run sets one before it connects. Its streams run their handlers on any thread. An empty one restores the real.
  using StreamMaker = std::function<std::shared_ptr<TcpStream>(const IPEndPoint&, TcpStream::Handlers)>;
  static void SetStreamMaker(StreamMaker maker);

  NetworkWorker();
  ~NetworkWorker();

  std::shared_ptr<TcpStream> Connect(const IPEndPoint& endPoint, TcpStream::Handlers handlers);
  // No handler runs once this has returned.
  void Stop();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop;
};
