// The far end of a real TCP connection, worked by hand from the test's own thread.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "net/transport/end_point.hpp"
#include "wire/message.hpp"

// Calls `step` until the condition holds, and throws when that takes unreasonably long.
inline void StepUntil(const std::function<void()>& step, const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  for (step(); !condition(); step()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the awaited state never came");
    std::this_thread::sleep_for(200us);
  }
}

// It serves one client at a time, and runs `stepClient` whenever it has to wait for it.
class ScriptedServer {
 public:
  explicit ScriptedServer(std::function<void()> stepClient, IPEndPoint at = {"127.0.0.1", 0})
      : endPoint(std::move(at)), stepClient(std::move(stepClient)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endPoint.port)};
    inet_pton(AF_INET, endPoint.address.c_str(), &address.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    Enable(listener, SOL_SOCKET, SO_REUSEADDR);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0)
      throw std::runtime_error("cannot listen");
    getsockname(listener, generic, &size);
    endPoint.port = ntohs(address.sin_port);
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ~ScriptedServer() {
    Drop();
    close(listener);
  }

  void Accept() {
    Drop();
    StepUntil(stepClient, [this] { return (client = accept(listener, nullptr, nullptr)) >= 0; });
    Enable(client, IPPROTO_TCP, TCP_NODELAY);
  }

  void Drop() {
    if (client >= 0) close(client);
    client = -1;
    received.clear();
  }

  void Write(std::span<const uint8_t> bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  void Push(const MsgStruct::SMESSAGE_HEAD& message) { Write(message.ToByte().data()); }

  // Answers the request that was read last.
  template <class Answer>
  void Reply(Answer answer) {
    answer.packetUniqueID = lastRequestID;
    Push(answer);
  }

  // Throws when the client's next message is of another class.
  template <class Message>
  Message Read() {
    Nexo::buffer frame = ReadFrame();
    const auto protocol = Definition::Protocol{frame.get_front<uint32_t>(MsgStruct::SMESSAGE_HEAD::commandPosition)};
    if (protocol != Message::protocol) {
      throw std::runtime_error("got " + EnumName(protocol) + " instead of " + EnumName(Message::protocol));
    }
    auto message = frame.extract<Message>();
    lastRequestID = message.packetUniqueID;
    return message;
  }

  // Whether the client closed without sending anything more.
  bool ReadEnd() {
    StepUntil(stepClient, [this] { return !Receive(); });
    return received.empty();
  }

  IPEndPoint endPoint;

 private:
  static void Enable(int socket, int level, int option) {
    const int on = 1;
    setsockopt(socket, level, option, &on, sizeof on);
  }

  // False at the end of the stream.
  bool Receive() {
    uint8_t bytes[65536];
    const ssize_t count = recv(client, bytes, sizeof bytes, MSG_DONTWAIT);
    if (count > 0) received.insert(received.end(), bytes, bytes + count);
    return count > 0 || (count < 0 && errno == EAGAIN);
  }

  Nexo::buffer ReadFrame() {
    uint32_t length = 0;
    StepUntil(stepClient, [&] {
      Receive();
      if (received.size() < sizeof length) return false;
      std::memcpy(&length, received.data(), sizeof length);
      return received.size() >= length;
    });
    Nexo::buffer frame(std::span<const uint8_t>(received).first(length));
    received.erase(received.begin(), received.begin() + length);
    return frame;
  }

  std::function<void()> stepClient;
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int client = -1;
  std::vector<uint8_t> received;
  uint32_t lastRequestID = 0;
};
