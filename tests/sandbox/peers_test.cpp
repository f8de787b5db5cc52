// Slow, silent and greedy peers beside a client that behaves: it is answered in good time, and the sandbox spends
// little while the others wait. Each test prints what it measured.
#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <numeric>
#include <thread>

#include "base/files.hpp"
#include "tests/sandbox/sandbox_process.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "tests/support/scratch_folder.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// What a client that behaves may wait, beside any peer.
constexpr seconds patience{5};

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A loopback address that no test serves on, as another device's.
std::string Device(int index) { return fmt::format("127.254.{}.{}", 1 + index / 200, 1 + index % 200); }

// A connection that the test drives byte by byte.
class Peer {
 public:
  explicit Peer(int port, const std::string& from = "", int receiveBuffer = 0)
      : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer > 0) setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    if (!from.empty()) {
      const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {inet_addr(from.c_str())}};
      EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
    }
    const sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(OwnLoopbackAddress().c_str())}};
    isConnected = connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Peer(const Peer&) = delete;
  ~Peer() { close(descriptor); }

  bool Send(std::span<const uint8_t> bytes) const {
    return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
  }
  bool Send(std::string_view text) const {
    return Send(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }

  // Without reading: a close with requests unread resets the connection.
  bool IsResetWithin(Clock::duration time) const {
    const auto end = Clock::now() + time;
    while (Clock::now() < end) {
      pollfd wanted{.fd = descriptor, .events = POLLRDHUP};
      if (poll(&wanted, 1, 10) > 0 && (wanted.revents & (POLLHUP | POLLERR | POLLRDHUP))) return true;
    }
    return false;
  }

  // Reads whatever comes, until the other side closes or the time is up.
  bool IsClosedWithin(Clock::duration time) const {
    const auto end = Clock::now() + time;
    std::array<char, 4096> bytes{};
    while (Clock::now() < end) {
      pollfd wanted{.fd = descriptor, .events = POLLIN};
      const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now()).count();
      if (poll(&wanted, 1, static_cast<int>(std::max<int64_t>(left, 1))) <= 0) continue;
      const ssize_t count = recv(descriptor, bytes.data(), bytes.size(), MSG_DONTWAIT);
      if (count == 0 || (count < 0 && errno == ECONNRESET)) return true;
    }
    return false;
  }

  // Reads until the other side closes, at most `chunk` bytes at a time with a pause after each.
  std::string ReadPaced(size_t chunk, Clock::duration pause) const {
    std::string received;
    std::vector<char> bytes(chunk);
    for (ssize_t count; (count = recv(descriptor, bytes.data(), chunk, 0)) > 0;) {
      received.append(bytes.data(), count);
      std::this_thread::sleep_for(pause);
    }
    return received;
  }

  struct Taken {
    size_t bytes = 0;
    bool isClosed = false;
  };

  // Reads at most `chunk` bytes at a time with a pause after each, for so long or until the other side closes.
  Taken ReadPacedFor(Clock::duration time, size_t chunk, Clock::duration pause) const {
    Taken taken;
    std::vector<char> bytes(chunk);
    for (const auto end = Clock::now() + time; Clock::now() < end && !taken.isClosed;) {
      pollfd wanted{.fd = descriptor, .events = POLLIN};
      if (poll(&wanted, 1, 10) <= 0) continue;
      const ssize_t count = recv(descriptor, bytes.data(), chunk, MSG_DONTWAIT);
      taken.isClosed = count == 0 || (count < 0 && errno != EAGAIN);
      taken.bytes += std::max<ssize_t>(count, 0);
      std::this_thread::sleep_for(pause);
    }
    return taken;
  }

  bool isConnected = false;

 private:
  int descriptor;
};

std::string Download(const std::string& name) {
  TestClient http(contentPort);
  const std::string request = "GET /1/android/" + name + " HTTP/1.1\r\nHost: sandbox\r\n\r\n";
  http.SendBytes(Bytes(request.begin(), request.end()));
  return http.ReadToEnd();
}

// Sends a request one byte a second, for as long as it lasts.
std::jthread Trickle(const Peer& peer) {
  return std::jthread([&peer](const std::stop_token& stop) {
    const std::string request = "GET /1/android/common HTTP/1.1\r\nHost: sandbox\r\nX-Filler: ";
    for (size_t sent = 0; !stop.stop_requested(); ++sent) {
      if (!peer.Send(std::string_view(&request[sent % request.size()], 1))) return;
      for (int tick = 0; tick < 10 && !stop.stop_requested(); ++tick) std::this_thread::sleep_for(milliseconds(100));
    }
  });
}

class SlowPeers : public testing::Test {
 protected:
  SlowPeers() { ReplaceFile(content / "android/common", "bundle bytes"); }

  Options Limited(PeerLimits limits) const {
    Options options = TestOptions(Profile::Veteran);
    options.contentFolder = content.path;
    options.limits = limits;
    return options;
  }

  ScratchFolder content;
};

TEST_F(SlowPeers, ADownloadIsAnsweredBesideTricklingAndIdlePeers) {
  const Server sandbox(Limited({.maxConnectionsPerAddress = 8}));
  const Peer first(contentPort), second(contentPort);
  const std::jthread tricklers[] = {Trickle(first), Trickle(second)};
  std::vector<std::unique_ptr<Peer>> idle;
  idle.reserve(40);
  for (int index = 0; index < 40; ++index) idle.push_back(std::make_unique<Peer>(contentPort, Device(index / 8)));
  const Peer greedy(contentPort, Device(0));
  EXPECT_TRUE(greedy.IsClosedWithin(patience)) << "an address past its share is turned away at once";
  std::this_thread::sleep_for(seconds(1));

  const auto start = Clock::now();
  EXPECT_THAT(Download("common"), testing::EndsWith("\r\n\r\nbundle bytes"));
  const double waited = SecondsSince(start);
  EXPECT_LT(waited, patience.count());
  std::printf("a download behind 2 trickling and 40 idle peers: %.0f ms\n", waited * 1000);

  // Well past the deadline of ten seconds, which the trickle would renew if it were a timeout between bytes.
  EXPECT_TRUE(first.IsClosedWithin(seconds(20))) << "a request gets one deadline, which its bytes do not renew";
  EXPECT_TRUE(idle.back()->IsClosedWithin(seconds(10)));
}

// A download that goes on moving is served however long it takes; one whose peer stops reading is cut.
TEST_F(SlowPeers, AnAnswerIsCutWhenItStopsMovingNotWhenItIsSlow) {
  constexpr auto stall = seconds(1);
  const std::string bundle(12 << 20, 'b');
  ReplaceFile(content / "android/big", bundle);
  const Server sandbox(Limited({.answerStall = TimeSpan::FromSeconds(stall.count())}));
  constexpr int receiveBuffer = 64 << 10;
  const Peer slow(contentPort, "", receiveBuffer), stalled(contentPort, "", receiveBuffer);
  for (const Peer* peer : {&slow, &stalled}) peer->Send("GET /1/android/big HTTP/1.1\r\nHost: sandbox\r\n\r\n");

  const auto start = Clock::now();
  // At about 3 MB/s, with every pause far within the deadline.
  const std::string answer = slow.ReadPaced(32 << 10, milliseconds(10));
  const double took = SecondsSince(start);
  EXPECT_GT(took, 2.0 * stall.count());
  EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200 OK"));
  EXPECT_EQ(answer.size() - answer.find("\r\n\r\n") - 4, bundle.size()) << "the slow reader has it all";

  std::this_thread::sleep_for(3 * stall - (Clock::now() - start));
  const std::string cut = stalled.ReadPaced(1 << 20, {});
  EXPECT_LT(cut.size(), bundle.size() / 2) << "the one that stopped reading was cut";
  std::printf("12 MiB read at %.1f MB/s for %.1f s under a stall limit of %lld s; the stalled peer had %.1f MB\n",
              static_cast<double>(answer.size()) / took / 1e6, took, static_cast<long long>(stall.count()),
              static_cast<double>(cut.size()) / 1e6);
}

// However slowly a peer takes its answer, it is served while it takes, though a write may then wait for room in the
// sandbox's send buffer far longer than the stall. Once it takes nothing for that long, it is cut, and not before.
TEST_F(SlowPeers, AnAnswerTakenSlowlyIsCutOnlyOnceItsPeerTakesNothing) {
  constexpr auto stall = seconds(3);
  const std::string bundle(8 << 20, 'b');
  ReplaceFile(content / "android/big", bundle);
  const Server sandbox(Limited({.answerStall = TimeSpan::FromSeconds(stall.count())}));
  const Peer reader(contentPort, "", 4096);
  reader.Send("GET /1/android/big HTTP/1.1\r\nHost: sandbox\r\n\r\n");

  // About 40 kB/s, in steps far within the stall.
  const auto paced = [&](Clock::duration time) { return reader.ReadPacedFor(time, 1024, milliseconds(25)); };
  const auto slow = paced(stall * 2);
  EXPECT_FALSE(slow.isClosed) << "cut after " << slow.bytes << " bytes";
  EXPECT_GT(slow.bytes, 40'000u);
  std::this_thread::sleep_for(stall / 2);
  const auto afterPause = paced(stall);
  EXPECT_FALSE(afterPause.isClosed) << "a pause of half the stall is no stop";

  // A byte that the sandbox does not read turns its close into a reset, which the peer sees without reading.
  reader.Send("x");
  const auto stop = Clock::now();
  EXPECT_TRUE(reader.IsResetWithin(4 * stall));
  const double stopped = SecondsSince(stop);
  EXPECT_GE(stopped, std::chrono::duration<double>(stall).count()) << "cut while it took, or sooner after";
  std::printf("%.0f kB taken at %.0f kB/s under a stall limit of %lld s; cut %.1f s after the peer stopped\n",
              static_cast<double>(slow.bytes + afterPause.bytes) / 1e3,
              static_cast<double>(slow.bytes) / 1e3 / std::chrono::duration<double>(stall * 2).count(),
              static_cast<long long>(stall.count()), stopped);
}

TEST_F(SlowPeers, AConnectionThatNeverSignsInEndsAfterAWhile) {
  const Server sandbox(Limited({.probation = TimeSpan::FromSeconds(1)}));
  TestClient player;
  player.SignIn();
  const Peer game(static_cast<int>(Service::Game)), host(static_cast<int>(Service::Host));
  // A room is no sign-in where nobody plays; where someone does, even from after the entry, the connection stays.
  const REQUEST_CHATTING_ROOM_ENTER enter{.RoomNumber = 5};
  const Peer chat(static_cast<int>(Service::Chat), Device(0));
  chat.Send(BytesOf(enter.ToByte()));
  TestClient earlyChat(Service::Chat, Device(1));
  earlyChat.Ask<RESULT_CHATTING_ROOM_ENTER>(enter);
  TestClient(Service::Game, Device(1)).SignIn("tablet");
  EXPECT_TRUE(game.IsClosedWithin(patience));
  EXPECT_TRUE(host.IsClosedWithin(patience));
  EXPECT_TRUE(chat.IsClosedWithin(patience));
  EXPECT_EQ(player.SignIn().eResult, eOBJECT_RESULT::SUCCESS) << "one who has signed in stays";
  std::this_thread::sleep_for(seconds(1));
  EXPECT_EQ(earlyChat.Ask<RESULT_CHATTING_ROOM_ENTER>(enter).RoomNumber, 5u) << "past its probation";
}

// Connections that say nothing, and chat connections that enter a public room from devices where nobody plays.
TEST(HostilePeers, AHelloPastTheFileLimitIsAnsweredWhileTheSandboxRests) {
  struct Hoard {
    const char* name;
    Service service;
    std::optional<Bytes> frame;
  };
  for (const auto& [name, service, frame] : {Hoard{"idle connections", Service::Game, std::nullopt},
                                             Hoard{"chat connections in a room", Service::Chat,
                                                   BytesOf(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 5}.ToByte())}}) {
    SCOPED_TRACE(name);
    const ScratchFolder data;
    const SandboxProcess sandbox(data.path, 128);
    TestClient player;
    player.SignIn();

    std::vector<std::unique_ptr<Peer>> hoard;
    hoard.reserve(240);
    for (int index = 0; index < 240; ++index) {
      hoard.push_back(std::make_unique<Peer>(static_cast<int>(service), Device(index / 40)));
      if (frame) hoard.back()->Send(*frame);
    }
    std::this_thread::sleep_for(seconds(1));
    const double cpuBefore = sandbox.CpuSeconds();
    const auto quiet = Clock::now();
    std::this_thread::sleep_for(seconds(2));
    const double cores = (sandbox.CpuSeconds() - cpuBefore) / SecondsSince(quiet);
    EXPECT_LT(cores, 0.5);

    const auto start = Clock::now();
    const auto hello =
        TestClient(Service::Host).Ask<RESULT_HELLO_SERVER_HOST>(REQUEST_HELLO_SERVER_HOST{.nClientVersion = 11});
    const double waited = SecondsSince(start);
    EXPECT_LT(waited, patience.count());
    EXPECT_EQ(player.SignIn().eResult, eOBJECT_RESULT::SUCCESS) << "one who has signed in is served on";
    // And then the download of the manifest that the hello leads to.
    const auto downloadStart = Clock::now();
    EXPECT_THAT(Download("android"), testing::StartsWith("HTTP/1.1 200 OK"));
    const double downloadWaited = SecondsSince(downloadStart);
    EXPECT_LT(downloadWaited, patience.count());
    std::printf(
        "past the file limit, behind 240 %s: a hello in %.0f ms, a download in %.0f ms; the sandbox used %.2f of a "
        "core\n",
        name, waited * 1000, downloadWaited * 1000, cores);
  }
}

// Waits for each peer to be reset for as long as the sandbox goes on working, however slowly a busy machine lets it:
// false once it has spent next to nothing for a while, or far more than the work could need.
bool AreResetWhileItWorks(const std::vector<std::unique_ptr<Peer>>& peers, const SandboxProcess& sandbox) {
  constexpr auto idle = seconds(20);
  constexpr double work = 0.1, mostWork = 300;  // seconds of the sandbox's time
  const double start = sandbox.CpuSeconds();
  double worked = start;
  auto lastWork = Clock::now();
  for (const auto& peer : peers) {
    while (!peer->IsResetWithin(milliseconds(100))) {
      if (const double spent = sandbox.CpuSeconds(); spent >= worked + work) {
        worked = spent;
        lastWork = Clock::now();
      }
      if (Clock::now() - lastWork > idle || worked - start > mostWork) return false;
    }
  }
  std::printf("the sandbox spent %.1f s of its time on the sign-ins\n", sandbox.CpuSeconds() - start);
  return true;
}

// One peer, and a dozen from one address at once, that send sign-ins and read nothing.
TEST(HostilePeers, PeersThatNeverReadGrowTheSandboxLittle) {
  for (const auto& [count, signInsEach] : {std::pair(1, 30'000), std::pair(12, 2'000)}) {
    SCOPED_TRACE(count);
    const ScratchFolder data;
    const SandboxProcess sandbox(data.path);
    TestClient().SignIn("phone");
    const double before = sandbox.ResidentMegabytes();

    std::vector<std::unique_ptr<Peer>> silent;
    std::vector<int> sent(count);
    {
      std::vector<std::jthread> senders;
      for (int index = 0; index < count; ++index) {
        silent.push_back(std::make_unique<Peer>(static_cast<int>(Service::Game), Device(50), 4096));
        senders.emplace_back([&, index, &peer = *silent.back()] {
          const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID,
                                             .DeviceID = fmt::format("silent{}", index)};
          const auto frame = signIn.ToByte();
          while (sent[index] < signInsEach && peer.Send(frame.data())) ++sent[index];
        });
      }
    }
    // The sandbox works through the sign-ins at its own pace, which a busy machine slows.
    EXPECT_TRUE(AreResetWhileItWorks(silent, sandbox));
    const double growth = sandbox.ResidentMegabytes("VmHWM:") - before;
    EXPECT_LT(growth, 100);
    EXPECT_EQ(TestClient().SignIn("phone").eResult, eOBJECT_RESULT::SUCCESS);
    std::printf("%d peers at one address that sent %d sign-ins and read nothing grew the sandbox by %.0f MB\n", count,
                std::accumulate(sent.begin(), sent.end(), 0), growth);
  }
}

}  // namespace
}  // namespace Sandbox
