// The link between a client and its servers, on the steady clock: each of its faults holds for as long as it was asked,
// and no longer, however busy the machine. The bounds from below are exact; those from above are generous.
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "sandbox/server.hpp"
#include "tools/drive/link.hpp"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint16_t gamePort = 20000, chatPort = 21000;
// What no sound relay on loopback takes, even with every core busy.
constexpr auto longAfter = 10s;

sockaddr_in EndPoint(const std::string& address, uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(address.c_str())}};
}

// One end of a connection, read and written whole.
class End {
 public:
  explicit End(int descriptor) : descriptor(descriptor) {}
  End(End&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
  ~End() {
    if (descriptor >= 0) close(descriptor);
  }

  static End Connect(const std::string& address, uint16_t port) {
    End end(socket(AF_INET, SOCK_STREAM, 0));
    const sockaddr_in to = EndPoint(address, port);
    EXPECT_EQ(connect(end.descriptor, reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    return end;
  }

  void Send(std::string_view bytes) const {
    EXPECT_EQ(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  // What came before the deadline, up to so many bytes.
  std::string Receive(size_t count, Clock::duration patience = longAfter) const {
    std::string bytes;
    const auto deadline = Clock::now() + patience;
    while (bytes.size() < count && Clock::now() < deadline) {
      if (!Poll(deadline)) continue;
      std::string chunk(count - bytes.size(), '\0');
      const ssize_t got = recv(descriptor, chunk.data(), chunk.size(), 0);
      if (got <= 0) break;
      bytes.append(chunk, 0, got);
    }
    return bytes;
  }

  void EndSending() const { shutdown(descriptor, SHUT_WR); }

  // Whether the other side closes before the deadline, with nothing more to read.
  bool IsClosedWithin(Clock::duration patience = longAfter) const {
    const auto deadline = Clock::now() + patience;
    while (Clock::now() < deadline) {
      if (!Poll(deadline)) continue;
      char byte = 0;
      const ssize_t got = recv(descriptor, &byte, 1, 0);
      if (got == 0 || (got < 0 && errno == ECONNRESET)) return true;
      if (got > 0) return false;
    }
    return false;
  }

 private:
  bool Poll(Clock::time_point deadline) const {
    pollfd wanted{.fd = descriptor, .events = POLLIN};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return poll(&wanted, 1, static_cast<int>(std::max<int64_t>(left, 1))) > 0;
  }

  int descriptor;
};

class Server {
 public:
  Server(const std::string& address, uint16_t port) : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    const sockaddr_in at = EndPoint(address, port);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&at), sizeof at), 0);
    EXPECT_EQ(listen(listener, 8), 0);
  }
  ~Server() { close(listener); }

  End Accept() const { return End(accept(listener, nullptr, nullptr)); }

 private:
  int listener;
};

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  for (size_t at = 0; at < size; ++at) bytes[at] = static_cast<char>('a' + at * 7 % 26);
  return bytes;
}

class LinkTest : public testing::Test {
 protected:
  const std::string serverAddress = Sandbox::OwnLoopbackAddress();
  Server game{serverAddress, gamePort}, chat{serverAddress, chatPort};
  Link link{Sandbox::OwnLoopbackAddress(1), serverAddress, {gamePort, chatPort}};

  // A client's end and the server's.
  std::pair<End, End> Connect(uint16_t port = gamePort) {
    End client = End::Connect(link.Address(), port);
    return {std::move(client), (port == gamePort ? game : chat).Accept()};
  }
};

TEST_F(LinkTest, LatencyHoldsEachWayAndForTheEndOfTheStream) {
  link.SetLatency(400ms);
  auto [client, server] = Connect();
  const auto sent = Clock::now();
  client.Send("ping");
  EXPECT_EQ(server.Receive(4), "ping");
  const auto arrived = Clock::now();
  EXPECT_GE(arrived - sent, 400ms);
  server.Send("pong");
  EXPECT_EQ(client.Receive(4), "pong");
  EXPECT_GE(Clock::now() - arrived, 400ms);

  // The end of the stream comes after what was sent before it, as late.
  server.Send("bye");
  server.EndSending();
  EXPECT_EQ(client.Receive(3), "bye");
  EXPECT_TRUE(client.IsClosedWithin());
}

TEST_F(LinkTest, TheRateIsSharedByAllConnectionsAndKeepsEveryByte) {
  constexpr int64_t rate = 40'000;
  constexpr size_t each = 40'000;
  link.SetRate(rate);
  auto [firstClient, firstServer] = Connect(gamePort);
  auto [secondClient, secondServer] = Connect(chatPort);
  const std::string bytes = Pattern(each);
  const auto start = Clock::now();
  firstServer.Send(bytes);
  secondServer.Send(bytes);
  std::string first, second;
  std::jthread reader([&] { first = firstClient.Receive(each); });
  second = secondClient.Receive(each);
  reader.join();
  EXPECT_EQ(first, bytes);
  EXPECT_EQ(second, bytes);
  // Two of them at 40 kB/s take two seconds, less the one slice that leaves at once.
  EXPECT_GE(Clock::now() - start, 1900ms);

  link.SetRate(0);
  const auto free = Clock::now();
  firstClient.Send(bytes);
  EXPECT_EQ(firstServer.Receive(each), bytes);
  EXPECT_LT(Clock::now() - free, 900ms);
}

TEST_F(LinkTest, AStallHoldsEveryByteForItsLengthAndSoundEndsEveryFault) {
  auto [client, server] = Connect();
  const auto start = Clock::now();
  link.Stall(1500ms);
  client.Send("up");
  server.Send("down");
  EXPECT_EQ(server.Receive(2, 1s), "") << "nothing passes in the stall";
  EXPECT_EQ(server.Receive(2), "up");
  EXPECT_EQ(client.Receive(4), "down");
  EXPECT_GE(Clock::now() - start, 1500ms);
  EXPECT_EQ(link.CountConnections(), 1);

  // A sound link ends every fault at once.
  link.SetLatency(3s);
  link.SetRate(10);
  link.Stall(5s);
  link.MakeSound();
  const auto sound = Clock::now();
  client.Send(Pattern(1000));
  EXPECT_EQ(server.Receive(1000), Pattern(1000));
  EXPECT_LT(Clock::now() - sound, 2s);
}

TEST_F(LinkTest, ACutClosesBothSidesOfItsConnectionsAndNewOnesPass) {
  auto [gameClient, gameServer] = Connect(gamePort);
  auto [chatClient, chatServer] = Connect(chatPort);
  ASSERT_EQ(link.CountConnections(), 2);

  link.Cut(chatPort);
  EXPECT_TRUE(chatClient.IsClosedWithin());
  EXPECT_TRUE(chatServer.IsClosedWithin());
  EXPECT_EQ(link.CountConnections(), 1);
  gameClient.Send("still");
  EXPECT_EQ(gameServer.Receive(5), "still");

  link.Cut();
  EXPECT_TRUE(gameClient.IsClosedWithin());
  EXPECT_TRUE(gameServer.IsClosedWithin());
  auto [again, served] = Connect(chatPort);
  again.Send("again");
  EXPECT_EQ(served.Receive(5), "again");
}

}  // namespace
