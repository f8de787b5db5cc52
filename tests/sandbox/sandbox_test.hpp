// A sandbox of the test's own, and a plain blocking client that speaks to it over real sockets.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "sandbox/player.hpp"
#include "sandbox/server.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {

// A read that waits for more than a few seconds throws, so that no test hangs.
class TestClient {
 public:
  explicit TestClient(Service service = Service::Game) : TestClient(static_cast<int>(service)) {}
  // From that loopback address, when one is given, as if from another device.
  explicit TestClient(int port, const std::string& from = "");
  TestClient(Service service, const std::string& from) : TestClient(static_cast<int>(service), from) {}
  TestClient(const TestClient&) = delete;
  ~TestClient();

  void SendBytes(std::span<const uint8_t> bytes);
  void Send(const SMESSAGE_HEAD& message) { SendBytes(message.ToByte().data()); }
  // All that comes until the server closes the connection.
  std::string ReadToEnd();

  Nexo::buffer NextFrame();
  // Throws when the next frame is anything else.
  template <class Answer>
  Answer Receive() {
    return ReceiveFrame(Answer::protocol).template extract<Answer>();
  }

  template <class Answer>
  Answer Ask(const SMESSAGE_HEAD& request) {
    Send(request);
    Answer answer = Receive<Answer>();
    EXPECT_EQ(answer.packetUniqueID, request.packetUniqueID);
    return answer;
  }

  // As `Ask`, passing over the pushes that come before the answer.
  template <class Answer>
  Answer AskPast(const SMESSAGE_HEAD& request) {
    Send(request);
    while (true) {
      Nexo::buffer frame = NextFrame();
      if (frame.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition) == static_cast<uint32_t>(Answer::protocol)) {
        return frame.extract<Answer>();
      }
    }
  }

  ErrorCode RefusalOf(const SMESSAGE_HEAD& request);
  RESPONSE_ACCOUNT_LOGIN SignIn(const std::string& device = "phone");

 private:
  Bytes Read(size_t size);
  Nexo::buffer ReceiveFrame(Protocol expected);

  int descriptor;
};

// Asks for arena windows until one offers that account as a rival, as a player would who wants to fight it: rivals
// are drawn among those closest in level. Throws when none does.
ArenaUserInfo OfferOf(TestClient& client, int64_t accountUID);

// A data folder of the test's own, which goes with it.
struct TemporaryFolder {
  ~TemporaryFolder() { std::filesystem::remove_all(path); }
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("vyr-sandbox-" + OwnLoopbackAddress());
};

// Runs the statements on the store in that file, with no sandbox open on it, and gives the first column of the last
// row that they answered.
std::string AskStore(const std::filesystem::path& database, const std::string& sql);

// How long a run is: short in the tests, full with VYR_LONG_RUNS=1, for the figures.
inline int LengthOf(int inTests, int full) {
  const char* chosen = std::getenv("VYR_LONG_RUNS");
  return chosen && std::string_view(chosen) == "1" ? full : inTests;
}

// The clock stands still at noon of a Monday, until the test sets it.
Options TestOptions(Profile profile);
inline const DateTime mondayNoon(2024, 1, 8, 12);

template <Profile profile>
class SandboxTest : public testing::Test {
 protected:
  Server sandbox{TestOptions(profile)};
  TestClient client;
  const RESPONSE_ACCOUNT_LOGIN start = client.SignIn();
};

}  // namespace Sandbox
