/*
 * Feeds hand-made byte streams to SimpleSocket::ProcessReceive and checks that whole messages come
 * out, then checks how the resolver picks an address and reports a failed lookup. A frame starts
 * with its own length in four bytes, and the socket keeps an unfinished one in SocketInfo between
 * calls. The fixture runs the action queue after each call, so `messages` is up to date when a
 * test reads it.
 */
#include <gmock/gmock.h>

#include <future>

#include "net/transport/resolver.hpp"
#include "net/transport/socket_client.hpp"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

// `size` bytes that claim to be `length` long.
Bytes Frame(uint32_t length, size_t size) {
  // The filler depends on the size, so frames of different sizes also differ in content. The size
  // must be at least 4, for the length overwrites the first bytes.
  Bytes bytes(size, static_cast<uint8_t>(size));
  std::memcpy(bytes.data(), &length, sizeof length);
  return bytes;
}

struct Framing : testing::Test {
  Framing() {
    socket.onReceiveCB = [this](const Nexo::buffer& message) {
      messages.emplace_back(message.data().begin(), message.data().end());
    };
  }

  bool Receive(std::span<const uint8_t> bytes) {
    const bool isSound = socket.ProcessReceive(info, bytes);
    SocketClient::RunAll(queue);
    return isSound;
  }

  ActionQueue queue;
  SimpleSocket socket{queue};
  SimpleSocket::SocketInfo info;
  std::vector<Bytes> messages;
};

TEST_F(Framing, MessagesArriveWholeWhereverTheStreamIsCut) {
  const std::vector<Bytes> sent = {Frame(12, 12), Frame(20, 20), Frame(13, 13)};
  Bytes stream;
  for (const Bytes& frame : sent) SimpleSocket::AddMemoryStream(stream, frame);

  // The stream has 12 + 20 + 13 = 45 bytes. Cuts at 0, at 45 and at equal places give empty
  // pieces, and others split a length field.
  for (size_t first = 0; first <= stream.size(); ++first) {
    for (size_t second = first; second <= stream.size(); ++second) {
      messages.clear();
      Receive(std::span(stream).first(first));
      Receive(std::span(stream).subspan(first, second - first));
      Receive(std::span(stream).subspan(second));
      ASSERT_EQ(messages, sent) << "cut at " << first << " and " << second;
    }
  }
}

TEST_F(Framing, AnImpossibleLengthIsCorruptOnceAByteFollowsIt) {
  // Zero and 11 fall short of the 12-byte frame that is accepted here; 0x80000000 is negative when
  // read as a signed number.
  for (uint32_t length : {0u, 11u, 0x80000000u}) {
    info = {};
    messages.clear();
    EXPECT_TRUE(Receive(Frame(12, 12)));
    // These four bytes hold just the length, and are still accepted; the next call brings the
    // verdict.
    EXPECT_TRUE(Receive(Frame(length, 4)));
    EXPECT_FALSE(Receive(Frame(12, 12))) << length;
    EXPECT_THAT(messages, ElementsAre(Frame(12, 12)));
  }
}

TEST(Resolver, PrefersTheLastIPv6AddressAndThenTheLastIPv4) {
  using Addresses = std::vector<std::string>;
  EXPECT_EQ(ChooseAddress(Addresses{"::1", "::2", "10.0.0.1"}), "::2");
  EXPECT_EQ(ChooseAddress(Addresses{"10.0.0.1", "10.0.0.2", "10.0.0.3"}), "10.0.0.3");
  EXPECT_EQ(ChooseAddress({}), std::nullopt);
}

TEST(Resolver, ReportsANameThatCannotBeLookedUp) {
  EXPECT_TRUE(IsLiteralAddress("::1"));
  EXPECT_FALSE(IsLiteralAddress("no such host"));

  // The callback shares ownership, so the promise lives until the lookup has answered.
  const auto promise = std::make_shared<std::promise<HostLookup>>();
  auto future = promise->get_future();
  BeginHostLookup("no such host", [promise](HostLookup lookup) { promise->set_value(std::move(lookup)); });
  const HostLookup lookup = future.get();
  EXPECT_EQ(lookup.address, std::nullopt);
  EXPECT_NE(lookup.failure, "");
}

}  // namespace
