/*
 * Gives the tests a blocking socket client, direct SQL access to a store file and options with a
 * fixed clock. Requests go out whole through SendBytes, and answers come back through Read, which
 * NextFrame calls twice to build one frame and ReceiveFrame then checks against the awaited
 * protocol. Frames are taken strictly in arrival order, so an unread push makes the next typed
 * receive throw.
 */
#include "tests/sandbox/sandbox_test.hpp"

#include <arpa/inet.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include "wire/messages/error.hpp"

namespace Sandbox {

std::string AskStore(const std::filesystem::path& database, const std::string& sql) {
  sqlite3* opened = nullptr;
  EXPECT_EQ(sqlite3_open(database.c_str(), &opened), SQLITE_OK);
  std::string answer;
  // SQLite calls this once per row and each call overwrites the last; a NULL becomes empty text,
  // and a nonzero return would abort the query.
  const auto keep = [](void* into, int, char** values, char**) {
    *static_cast<std::string*>(into) = values[0] ? values[0] : "";
    return 0;
  };
  EXPECT_EQ(sqlite3_exec(opened, sql.c_str(), keep, &answer, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
  sqlite3_close(opened);
  return answer;
}

Options TestOptions(Profile profile) {
  // Noon less nine hours is 03:00 UTC, which the server reports as noon in its own time.
  return {.address = OwnLoopbackAddress(), .profile = profile, .utcNow = [] { return mondayNoon.AddHours(-9); }};
}

ArenaUserInfo OfferOf(TestClient& client, int64_t accountUID) {
  constexpr int windows = 40;
  for (int window = 0; window < windows; ++window) {
    for (const ArenaUserInfo& rival : client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList) {
      if (rival.userUID == accountUID) return rival;
    }
  }
  throw std::runtime_error("no arena window offers that account");
}

TestClient::TestClient(int port, const std::string& from) : descriptor(socket(AF_INET, SOCK_STREAM, 0)) {
  const timeval patience{.tv_sec = 20};
  setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  // Binding must come before connecting; the port stays zero, so the system picks a free one.
  if (!from.empty()) {
    const sockaddr_in source{.sin_family = AF_INET, .sin_addr = {inet_addr(from.c_str())}};
    EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
  }
  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {inet_addr(OwnLoopbackAddress().c_str())}};
  EXPECT_EQ(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
}

TestClient::~TestClient() { close(descriptor); }

void TestClient::SendBytes(std::span<const uint8_t> bytes) {
  // Without MSG_NOSIGNAL, writing to a connection the server has closed would kill the test
  // process with SIGPIPE.
  EXPECT_EQ(send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
}

Bytes TestClient::Read(size_t size) {
  Bytes bytes(size);
  const ssize_t count = recv(descriptor, bytes.data(), size, MSG_WAITALL);
  // A reset counts as the end of the stream and yields no bytes, like an orderly close; a timeout
  // with nothing received throws.
  if (count < 0 && errno != ECONNRESET) throw std::runtime_error("the sandbox stays silent");
  bytes.resize(std::max<ssize_t>(count, 0));
  return bytes;
}

std::string TestClient::ReadToEnd() {
  std::string text;
  for (Bytes bytes; !(bytes = Read(1)).empty();) text += static_cast<char>(bytes[0]);
  return text;
}

Nexo::buffer TestClient::NextFrame() {
  Bytes bytes = Read(sizeof(uint32_t));
  // The length prefix counts its own four bytes: for a frame of 12, eight remain to be read.
  const Bytes rest = Read(Nexo::buffer(bytes).get_front<uint32_t>() - sizeof(uint32_t));
  bytes.insert(bytes.end(), rest.begin(), rest.end());
  return Nexo::buffer(bytes);
}

Nexo::buffer TestClient::ReceiveFrame(Protocol expected) {
  const Nexo::buffer frame = NextFrame();
  const auto protocol = static_cast<Protocol>(frame.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition));
  if (protocol == expected) return frame;
  // An error frame is reported by the code it carries, which tells more than its protocol name.
  const bool isError = protocol == Protocol::ERROR_MSG;
  throw std::runtime_error("awaited " + EnumName(expected) + ", got " +
                           (isError ? EnumName(frame.get_front<SMESSAGE_ERROR>().errorCode) : EnumName(protocol)));
}

// Throws if the request is granted, since the answer then has another protocol.
ErrorCode TestClient::RefusalOf(const SMESSAGE_HEAD& request) { return Ask<SMESSAGE_ERROR>(request).errorCode; }

RESPONSE_ACCOUNT_LOGIN TestClient::SignIn(const std::string& device) {
  return Ask<RESPONSE_ACCOUNT_LOGIN>(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = device});
}

}  // namespace Sandbox
