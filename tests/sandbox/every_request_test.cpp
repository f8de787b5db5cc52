// No request of the client may go unanswered, or be answered under an id that the client does not await.
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/catalogue.hpp"

namespace Sandbox {
namespace {

// The frame is serialised once and kept, because the unique id inside it is what later ties the
// replies to this request.
struct BlankRequest {
  std::string_view name;
  Protocol protocol;
  Nexo::buffer frame;
};

// The protocol has classes for these, but the client has no sender.
const std::set neverSent = {Protocol::REQUEST_GUILD_SEARCH_USER, Protocol::REQUEST_GUILD_MEMBER_LIST,
                            Protocol::REQUEST_BATTLE_RETURN_ORIGINAL_APPEARANCE};
// A success reply to one of these fails the test, while a refusal passes as long as its code is
// not UNKNOWN.
const std::set awaitingNothing = {Protocol::REQUEST_ACCOUNT_LOGOUT, Protocol::REQUEST_SAVE_DECK,
                                  Protocol::REQUEST_SAVE_RAID_DECK, Protocol::REQUEST_STAGE_GIVE_UP,
                                  Protocol::REQUEST_SEND_PLAY_TIME, Protocol::REQUEST_SAVE_CHAT,
                                  Protocol::SEND_NEW_CHATTING_MSG};

// Each message is default-constructed, so its fields hold nothing but their defaults.
// SEND_NEW_CHATTING_MSG is let in by its id, since the client sends it although its name lacks the
// REQUEST_ prefix.
std::vector<BlankRequest> AllThatTheClientSends() {
  std::vector<BlankRequest> requests;
  ForEachMessageClass([&]<class Class>(std::string_view name) {
    const bool isRequest = name.starts_with("REQUEST_") || Class::protocol == Protocol::SEND_NEW_CHATTING_MSG;
    if (isRequest && !neverSent.contains(Class::protocol))
      requests.push_back({name, Class::protocol, Class().ToByte()});
  });
  return requests;
}

Service ServiceOf(Protocol request) {
  switch (request) {
    case Protocol::REQUEST_HELLO_SERVER_HOST: return Service::Host;
    case Protocol::REQUEST_CHATTING_ROOM_ENTER:
    case Protocol::SEND_NEW_CHATTING_MSG: return Service::Chat;
    default: return Service::Game;
  }
}

// An answer's id is its request's id plus one. Guild dungeon info breaks that pattern and is named
// outright, and battle requests expect nothing back.
std::vector<Protocol> AwaitedBy(const BlankRequest& request) {
  if (awaitingNothing.contains(request.protocol) || request.name.starts_with("REQUEST_BATTLE_")) return {};
  if (request.protocol == Protocol::REQUEST_GUILD_DUNGEON_INFO) return {Protocol::RESULT_GUILD_DUNGEON_INFO};
  return {Protocol{static_cast<uint32_t>(request.protocol) + 1}};
}

uint32_t UniqueIDOf(const Nexo::buffer& frame) { return frame.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition); }

// All that comes back under the request's id. A second request, which every state answers, marks the end.
std::vector<Nexo::buffer> RepliesTo(const BlankRequest& request) {
  // Game requests need a signed-in session. The marker goes out after the request on the same
  // connection, so this relies on the service answering in order: whatever arrives before the
  // marker's answer is all that the request gets.
  const Service service = ServiceOf(request.protocol);
  TestClient client(service);
  if (service == Service::Game) client.SignIn();
  const Nexo::buffer marker = service == Service::Host   ? REQUEST_HELLO_SERVER_HOST{}.ToByte()
                              : service == Service::Chat ? REQUEST_CHATTING_ROOM_ENTER{}.ToByte()
                                                         : REQUEST_CLIENT_VERSION_INFO{}.ToByte();
  client.SendBytes(request.frame.data());
  client.SendBytes(marker.data());

  std::vector<Nexo::buffer> replies;
  // Frames under other ids, such as pushed news, are dropped. Comparing unique ids instead of
  // protocols also tells the request from the marker when both are of the same class.
  for (Nexo::buffer frame; UniqueIDOf(frame = client.NextFrame()) != UniqueIDOf(marker);) {
    if (UniqueIDOf(frame) == UniqueIDOf(request.frame)) replies.push_back(frame);
  }
  return replies;
}

class EveryRequest : public testing::TestWithParam<Profile> {
  Server sandbox{TestOptions(GetParam())};
};

// Blank requests are mostly nonsense, so this also shows that no handler trusts what it is given.
TEST_P(EveryRequest, GetsItsAnswerOrARefusalWithAReason) {
  const std::vector<BlankRequest> requests = AllThatTheClientSends();
  ASSERT_FALSE(requests.empty());
  // All requests go to the one server of this test, each over a new connection, so what an earlier
  // request changed is still there for the later ones.
  for (const BlankRequest& request : requests) {
    SCOPED_TRACE(request.name);
    const std::vector<Protocol> awaited = AwaitedBy(request);
    std::vector<Protocol> settled;
    for (const Nexo::buffer& reply : RepliesTo(request)) {
      if (const auto protocol = reply.get_front<Protocol>(SMESSAGE_HEAD::commandPosition);
          protocol != Protocol::ERROR_MSG) {
        settled.push_back(protocol);
        continue;
      }
      const auto refusal = reply.get_front<SMESSAGE_ERROR>();
      EXPECT_NE(refusal.errorCode, ErrorCode::UNKNOWN) << "its handler is missing, or has failed";
      // A refusal names the result that it stands in for, so it counts as an answer only if the
      // client is waiting for that id.
      if (!awaited.empty()) settled.push_back(refusal.ErrorCmdCommand);
    }
    // Comparing whole lists catches a missing answer, a wrong id and a second answer alike.
    EXPECT_EQ(settled, awaited);
  }
}

INSTANTIATE_TEST_SUITE_P(Profiles, EveryRequest, testing::Values(Profile::New, Profile::Veteran),
                         [](const auto& info) { return info.param == Profile::New ? "New" : "Veteran"; });

}  // namespace
}  // namespace Sandbox
