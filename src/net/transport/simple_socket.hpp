// The framing of a connection: a stream of bytes becomes whole messages on the main thread.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "net/transport/ms_queue.hpp"
#include "net/transport/socket_message.hpp"
#include "net/transport/tcp_stream.hpp"

class SimpleSocket {
 public:
  enum class SocketDestinatiion { None, HostServer, GameServer, publicChatServer, GuildChatServer, Max };
  enum class ConnectState { Disconnected, Connected };

  // The receive state of one socket. It lives in that socket's handler, so no two threads share it.
  struct SocketInfo {
    std::vector<uint8_t> byteList;  // received, and not yet a whole message
  };

  static constexpr int HEADER_SIZE = 4;  // the length prefix, which counts itself

  explicit SimpleSocket(ActionQueue& receivedMessages) : receivedMessages(receivedMessages) {}
  virtual ~SimpleSocket() = default;

  static ConnectState SocketConnected(const TcpStream* socket);
  static void SocketClose(TcpStream* socket);

  // Queues a call of `onReceiveCB` for each message that these bytes complete, or of `onBytesCB` when they complete
  // none. False when the stream is corrupt.
  bool ProcessReceive(SocketInfo& info, std::span<const uint8_t> received);

  static uint32_t ByteToUInt32(std::span<const uint8_t> bytes, size_t& position);
  // A length of 0 stands for all the bytes.
  static void AddMemoryStream(std::vector<uint8_t>& stream, std::span<const uint8_t> bytes, size_t start = 0,
                              size_t length = 0);
  static void AddLog(std::string_view text);
  static void AddLog(const std::exception& failure) { AddLog(failure.what()); }

  SocketDestinatiion socketDestinatiion = SocketDestinatiion::None;
  std::function<void(const Nexo::buffer& message)> onReceiveCB;  // on the main thread
  // On the main thread: the server is there, though what it sends is not whole yet.
  std::function<void()> onBytesCB;

 protected:
  ActionQueue& receivedMessages;  // shared by all connections
};
