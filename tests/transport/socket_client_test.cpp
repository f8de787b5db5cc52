/*
 * Drives a SocketClient against a ScriptedServer over a real local connection, all from the test's
 * own thread. Requests go from a send queue to a list of those awaiting an answer, and what the
 * client reports back lands in Recorder as a list of events whose order the tests compare. The
 * server pumps the clients whenever it waits, so reading a request also makes the client send it.
 * Pumping passes zero elapsed time; tests move the client's timers by calling MainThreadUpdate
 * with seconds of their own choosing.
 */
#include "net/transport/socket_client.hpp"

#include <gmock/gmock.h>

#include <chrono>

#include "tests/transport/scripted_server.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/session.hpp"

namespace {

using namespace MsgStruct;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Answers and pushes share one list, so a test can check their order. Waits are kept apart, since
// they would otherwise clutter that order.
struct Recorder : ConnectionOwner {
  void OnWaitBegun(bool showLoadingBG) override { waits.push_back(showLoadingBG); }
  void OnAnswersLost() override { events.push_back("lost"); }
  void OnMessageArrived() override {}
  void OnPush(Nexo::buffer) override { events.push_back("push"); }
  // The length shows whether the owner gets the message whole, even after a callback has read from
  // it.
  void OnMessageHandled(Protocol, Nexo::buffer message, bool) override {
    events.push_back("handled");
    sizes.push_back(message.len());
  }
  void OnAnswerFailed(Protocol) override { events.push_back("failed"); }

  std::vector<bool> waits;
  std::vector<std::string> events;
  std::vector<int> sizes;
};

struct Client : SocketClient {
  using SocketClient::SocketClient;

  // Counts before looking at the state, so `connects` tells how often a connection was asked for,
  // not how often one was begun.
  void StartConnect() override {
    ++connects;
    if (!IsConnected() && !isConnecting) BeginConnect(ipEndPoint);
  }

  // What was held back during the break is released by the answer to the sign-in, so the server
  // gets no such request ahead of it.
  void OnConnected() override {
    if (!IsLogin) return;
    Send2(REQUEST_ACCOUNT_LOGIN{}, Protocol::RESPONSE_ACCOUNT_LOGIN, [this](Nexo::buffer&) { AllResendMsgSend(); });
  }

  int connects = 0;
};

struct Connection : testing::Test {
  Connection() { Connect(client, server); }

  // The order matters: Accept waits for a client that is already connecting, and pumps it
  // meanwhile. The last wait lets the client notice that it is connected.
  void Connect(Client& from, ScriptedServer& to) {
    from.BeginConnect(to.endPoint);
    to.Accept();
    PumpUntil([&] { return from.IsConnected(); });
  }

  // The owner's queue runs last, so that what the updates put there is handled in the same pump.
  void Pump() {
    client.MainThreadUpdate(0);
    other.MainThreadUpdate(0);
    SocketClient::RunAll(owner.MainThreadExcuteNetworkFn);
  }

  void PumpUntil(const std::function<bool()>& condition) {
    StepUntil([this] { Pump(); }, condition);
  }

  // The answer's own number goes into the event, so a mix-up between two requests would show.
  void Ask(int64_t mailUID) {
    client.Send(REQUEST_READ_MAIL{.mailUID = mailUID}, Protocol::RESULT_READ_MAIL, [this](Nexo::buffer& answer) {
      owner.events.push_back("answer " + std::to_string(answer.extract<RESULT_READ_MAIL>().mailUID));
    });
  }

  // Read must come first, because Reply stamps the answer with the id of the request read last.
  void Serve(int64_t mailUID) {
    EXPECT_EQ(server.Read<REQUEST_READ_MAIL>().mailUID, mailUID);
    server.Reply(RESULT_READ_MAIL{.mailUID = mailUID});
  }

  // The socket reads as closed a moment before the client has heard the stream end: a connection that stays open
  // is due to come back only then.
  void Disconnect() {
    server.Drop();
    PumpUntil([this] {
      return !client.IsConnected() && !client.AwaitsAnswer() && (!client.staysOpen || client.isReconnectDue);
    });
  }

  // The order of these members matters: the clients refer to the owner, and the server's step
  // pumps both clients.
  Recorder owner;
  Client client{owner};
  Client other{owner};
  ScriptedServer server{[this] { Pump(); }};
  // Declared before the subscription that writes to it, and so destroyed after it.
  std::vector<std::string> failures;
  Subscription watch = SocketClient::failureSwallowed.Connect([this](auto text) { failures.emplace_back(text); });
};

TEST_F(Connection, ARequestHoldsBackOnlyThoseQueuedBehindIt) {
  Ask(1);
  // Sends request 1 on its own. Request 2 then goes out although 1 is unanswered, while 3, queued
  // behind 2, stays: two await answers and one is still to be sent.
  Pump();
  Ask(2);
  Ask(3);
  Pump();
  EXPECT_THAT(client.ResultPacketList, SizeIs(2));
  EXPECT_THAT(client.SendPacketList, SizeIs(1));

  for (int mailUID : {1, 2, 3}) Serve(mailUID);
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  EXPECT_THAT(owner.events, ElementsAre("answer 1", "handled", "answer 2", "handled", "answer 3", "handled"));
  EXPECT_THAT(owner.sizes, testing::Each(RESULT_READ_MAIL{}.ToByte().len()));
}

TEST_F(Connection, AnAnswerMustMatchInBothIdAndProtocol) {
  Ask(1);
  server.Read<REQUEST_READ_MAIL>();
  // This has the request's id but the wrong protocol. The next one has the right protocol without
  // that id. Both count as pushes and leave the request waiting.
  server.Reply(RESULT_KICK{});
  server.Push(RESULT_READ_MAIL{.mailUID = 9});
  server.Reply(RESULT_READ_MAIL{.mailUID = 1});
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  EXPECT_THAT(owner.events, ElementsAre("push", "handled", "push", "handled", "answer 1", "handled"));
}

TEST_F(Connection, ChatLinesAllGoOutAtOnceButARepeatedRequestOnlyOnce) {
  const REQUEST_LOAD_CHAT request;
  for (const char* line : {"one", "two"}) {
    client.Send(SEND_NEW_CHATTING_MSG{.sendMsg = line});
    client.Send(request);
  }
  Pump();
  EXPECT_FALSE(client.AwaitsAnswer());
  EXPECT_THAT(owner.waits, IsEmpty());

  // The three messages are read after the client has closed, so closing must not throw away what
  // was already sent.
  client.TCPCloseSocket();
  EXPECT_EQ(server.Read<SEND_NEW_CHATTING_MSG>().sendMsg, "one");
  server.Read<REQUEST_LOAD_CHAT>();
  EXPECT_EQ(server.Read<SEND_NEW_CHATTING_MSG>().sendMsg, "two");
  // Nothing is left before the end of the stream, which shows that the second load request was
  // dropped.
  EXPECT_TRUE(server.ReadEnd());
}

TEST_F(Connection, TheQueueGoesOnPastAnOversizedMessageAndAFailingCallback) {
  const auto fail = [](Nexo::buffer&) { throw std::runtime_error("callback"); };
  // The text is too long to send. It costs one entry in `failures`, its callback does not run, and
  // the first message the server reads is request 1.
  client.Send(SEND_NEW_CHATTING_MSG{.sendMsg = std::string(chatMsgMaxLength, 'x')}, Protocol::RESULT_KICK, fail);
  client.Send(REQUEST_READ_MAIL{.mailUID = 1}, Protocol::RESULT_READ_MAIL, fail);
  Ask(2);
  Serve(1);
  Serve(2);
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  EXPECT_THAT(failures, ElementsAre(testing::_, "callback"));
  // The owner hears of the answer whose callback failed, so that it can make up for the answer thrown away.
  EXPECT_THAT(owner.events, ElementsAre("failed", "handled", "answer 2", "handled"));
}

TEST_F(Connection, TheSignInOvertakesTheQueueAndRefusesNewcomersWhileItWaits) {
  // Still queued when the sign-in comes, so it is overtaken and served second. Request 2 arrives
  // while the sign-in waits and is dropped, as the two counts of 1 and the missing "answer 2"
  // show.
  Ask(1);
  client.Send2(REQUEST_ACCOUNT_LOGIN{}, Protocol::RESPONSE_ACCOUNT_LOGIN,
               [this](Nexo::buffer&) { owner.events.push_back("signed in"); });
  Ask(2);
  Pump();
  EXPECT_THAT(client.ResultPacketList, SizeIs(1)) << "what the sign-in overtook waits for its answer";
  EXPECT_THAT(client.SendPacketList, SizeIs(1));

  server.Read<REQUEST_ACCOUNT_LOGIN>();
  server.Reply(RESPONSE_ACCOUNT_LOGIN{});
  Serve(1);
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  EXPECT_THAT(owner.events, ElementsAre("signed in", "handled", "answer 1", "handled"));
}

TEST_F(Connection, AfterADisconnectItSignsInFirstAndSendsAllButTheRequestInFlight) {
  // Makes OnConnected sign in when the connection is back.
  client.IsLogin = true;
  Ask(1);
  Ask(2);
  client.Send2(REQUEST_ACCOUNT_LOGOUT{});
  // Request 1 is now in flight and is reported lost at the cut; request 2 is still in the queue
  // and survives.
  server.Read<REQUEST_READ_MAIL>();
  Disconnect();
  EXPECT_THAT(owner.events, ElementsAre("lost"));

  owner.waits.clear();
  Ask(3);
  client.Send(REQUEST_CLIENT_VERSION_INFO{});
  // Two requests were made while cut off, but one entry is kept, and no wait is announced for
  // either.
  EXPECT_THAT(client.ResendPacketList, SizeIs(1));
  EXPECT_THAT(owner.waits, IsEmpty());

  server.Accept();
  server.Read<REQUEST_ACCOUNT_LOGIN>();
  server.Reply(RESPONSE_ACCOUNT_LOGIN{});
  Serve(2);
  // Read throws on any other class, so the logout queued before the cut must not turn up between
  // requests 2 and 3.
  Serve(3);
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  EXPECT_TRUE(client.IsConnected());
  EXPECT_TRUE(owner.waits.back());
}

TEST_F(Connection, AnAnswerThatArrivedBeforeTheDisconnectIsNotLostToAReconnect) {
  Ask(1);
  Serve(1);
  server.Drop();
  // The empty step leaves the client unpumped: its socket reads as closed while the answer still
  // lies unhandled. Pumping here would deliver the answer before the reconnect and test nothing.
  StepUntil([] {}, [this] { return !client.IsConnected(); });
  client.StartConnect();
  // Needs no Accept, as the listening socket completes the connection from its backlog.
  PumpUntil([this] { return client.IsConnected() && !client.AwaitsAnswer(); });
  EXPECT_THAT(owner.events, ElementsAre("answer 1", "handled"));
}

TEST_F(Connection, RetriesEveryThirtySecondsButOnlyWhileRequestsWait) {
  Disconnect();
  // No request waits, so even 100 seconds bring no try.
  client.MainThreadUpdate(100);
  EXPECT_EQ(client.connects, 0);

  client.ipEndPoint.address = "nowhere";
  // This request sets off the first try, which fails because the address cannot be looked up.
  Ask(1);
  PumpUntil([this] { return !client.isConnecting; });
  client.MainThreadUpdate(29);
  EXPECT_EQ(client.connects, 1);
  // Completes the 30 seconds and brings the second try; the 29 seconds after it are too few for a
  // third.
  client.MainThreadUpdate(1);
  client.MainThreadUpdate(29);
  EXPECT_EQ(client.connects, 2);
}

// Nothing waits to be sent, yet the player waits for the answer: the connection is made again, and signs in.
TEST_F(Connection, AStreamThatEndsOrFallsSilentWithAnAnswerDueIsMadeAgain) {
  client.IsLogin = true;
  Ask(1);
  server.Read<REQUEST_READ_MAIL>();
  Disconnect();
  // The first half of the pause must bring no try; the second half completes it.
  client.MainThreadUpdate(SocketClient::kReconnectPauseSeconds / 2);
  EXPECT_EQ(client.connects, 0);
  client.MainThreadUpdate(SocketClient::kReconnectPauseSeconds / 2);
  EXPECT_EQ(client.connects, 1);
  server.Accept();
  server.Read<REQUEST_ACCOUNT_LOGIN>();

  // Silent on this connection: a message that answers nothing still shows that the server is there.
  client.MainThreadUpdate(SocketClient::kAnswerSeconds - 1);
  server.Push(RESULT_KICK{});
  PumpUntil([this] { return owner.events.back() == "handled"; });
  // The two silences add up to more than the limit, but the push between them started the count
  // again. One more second reaches it.
  client.MainThreadUpdate(SocketClient::kAnswerSeconds - 1);
  EXPECT_TRUE(client.IsConnected());
  client.MainThreadUpdate(1);
  // Here the client is the one that closes. The unanswered sign-in is then the second "lost".
  EXPECT_TRUE(server.ReadEnd());
  PumpUntil([this] { return !client.AwaitsAnswer(); });
  client.MainThreadUpdate(SocketClient::kReconnectPauseSeconds);
  server.Accept();
  server.Read<REQUEST_ACCOUNT_LOGIN>();
  EXPECT_THAT(owner.events, ElementsAre("lost", "push", "handled", "lost"));
}

// A chat room that the player only reads: nothing waits on it, yet its stream comes back after a cut, at pauses that
// grow while its server stays away and start short again once the server has been heard. Closing it is for good.
TEST_F(Connection, AConnectionThatStaysOpenComesBackByItselfAndSparesAServerThatStaysAway) {
  client.staysOpen = true;
  // Checks both sides of a pause: no try at half of it, and exactly one when it is over. It then
  // waits until that try has ended, so the next pause can be measured.
  const auto connectsAfter = [this](float seconds) {
    const int before = client.connects;
    client.MainThreadUpdate(seconds / 2);
    EXPECT_EQ(client.connects, before) << "too soon, " << seconds / 2 << " s into a pause of " << seconds;
    client.MainThreadUpdate(seconds / 2);
    PumpUntil([this] { return !client.isConnecting; });
    return client.connects == before + 1;
  };

  Disconnect();
  client.ipEndPoint.address = "nowhere";
  // The pause doubles up to 16 seconds and is then held at 30. These are tries 1 to 7.
  for (const float pause : {1, 2, 4, 8, 16, 30, 30}) ASSERT_TRUE(connectsAfter(pause)) << pause;
  client.ipEndPoint = server.endPoint;
  // The server is back, but has not been heard yet, so the long pause still applies to try 8.
  ASSERT_TRUE(connectsAfter(SocketClient::kRetrySeconds));
  server.Accept();
  PumpUntil([this] { return client.IsConnected(); });

  // Hearing a message is what makes the next pause short again, for try 9.
  server.Push(RESULT_KICK{});
  PumpUntil([this] { return !owner.events.empty(); });
  Disconnect();
  ASSERT_TRUE(connectsAfter(SocketClient::kReconnectPauseSeconds));
  server.Accept();
  PumpUntil([this] { return client.IsConnected(); });

  // Closed while up, as on quitting: the end of its stream brings no try.
  client.TCPCloseSocket();
  EXPECT_TRUE(server.ReadEnd());
  // The end of the stream arrives in real time, so the client is pumped for 200 ms to give it a
  // chance to react wrongly.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  StepUntil([this] { Pump(); }, [&] { return std::chrono::steady_clock::now() > deadline; });
  // Longer than the longest pause, so a try still pending would show in the count.
  client.MainThreadUpdate(100);
  EXPECT_EQ(client.connects, 9);

  // Closed while away, between two tries.
  client.staysOpen = true;
  client.StartConnect();
  server.Accept();
  PumpUntil([this] { return client.IsConnected(); });
  Disconnect();
  // A reconnect is due at this point, and closing must cancel it: the count stays at the 10 that
  // StartConnect made.
  client.TCPCloseSocket();
  client.MainThreadUpdate(100);
  EXPECT_EQ(client.connects, 10);
  EXPECT_THAT(owner.events, ElementsAre("push", "handled"));
}

// A veteran's sign-in on a slow link: the pieces come 4 s apart, in real time, while the client is pumped by the clock
// as the game pumps it. Every piece shows that the server is there, though the whole answer takes longer than the
// silence that gives a wait up.
TEST_F(Connection, AnAnswerThatKeepsArrivingInPiecesIsNeverGivenUp) {
  using Clock = std::chrono::steady_clock;
  constexpr int kPieces = 4;
  constexpr auto kApart = std::chrono::seconds(4);
  // The last piece leaves 12 seconds after the first. Were the limit longer than that, the test
  // would pass without proving anything.
  static_assert(kApart * (kPieces - 1) > std::chrono::duration<float>(SocketClient::kAnswerSeconds));
  client.Send(REQUEST_ACCOUNT_LOGIN{}, Protocol::RESPONSE_ACCOUNT_LOGIN,
              [this](Nexo::buffer&) { owner.events.push_back("signed in"); });
  server.Read<REQUEST_ACCOUNT_LOGIN>();
  const std::string half(24'500, 'x');  // of two bytes each, for a text holds fewer than the whole
  const Nexo::buffer answer = RESPONSE_ACCOUNT_LOGIN{.welcomeMsg = half, .noticeURL = half}.ToByte();
  const std::span<const uint8_t> bytes = answer.data();

  const Clock::time_point start = Clock::now();
  Clock::time_point pumped = start;
  int written = 0;
  StepUntil(
      [&] {
        const Clock::time_point now = Clock::now();
        if (written < kPieces && now >= start + written * kApart) {
          // The start is computed before `written` grows. With one piece written, the next runs
          // from a quarter to a half of the answer, and the last ends exactly at its size.
          const size_t from = bytes.size() * written / kPieces, to = bytes.size() * ++written / kPieces;
          server.Write(bytes.subspan(from, to - from));
        }
        // Passes the real time since the last pump, unlike Pump, so that the limit on silence can
        // run out.
        client.MainThreadUpdate(std::chrono::duration<float>(now - pumped).count());
        pumped = now;
        SocketClient::RunAll(owner.MainThreadExcuteNetworkFn);
      },
      [&] { return !owner.events.empty(); });

  EXPECT_THAT(owner.events, ElementsAre("signed in", "handled"));
  EXPECT_THAT(owner.sizes, ElementsAre(answer.len()));
  EXPECT_TRUE(client.IsConnected());
}

TEST_F(Connection, TheLogoutIsFlushedBehindABacklogAndDropsWhatFollowsIt) {
  constexpr int kLongMails = 100;  // more than the socket's buffers hold
  const std::string contents(30'000, 'x');
  for (int i = 0; i < kLongMails; ++i) client.Send(REQUEST_SEND_MAIL_USER{.receiverUserUID = i, .contents = contents});
  client.Send2(REQUEST_ACCOUNT_LOGOUT{});
  Ask(1);
  // The server has read nothing yet, so the backlog cannot have left in full. The client already
  // counts as disconnected, and the reads below pump out the rest.
  Pump();
  EXPECT_FALSE(client.IsConnected());
  EXPECT_THAT(client.SendPacketList, IsEmpty());

  for (int i = 0; i < kLongMails; ++i) ASSERT_EQ(server.Read<REQUEST_SEND_MAIL_USER>().receiverUserUID, i);
  server.Read<REQUEST_ACCOUNT_LOGOUT>();
  // The stream ends right after the logout, so the request made after it was not sent.
  EXPECT_TRUE(server.ReadEnd());
}

TEST_F(Connection, ABadLengthClosesOnlyItsOwnConnection) {
  ScriptedServer otherServer([this] { Pump(); });
  Connect(other, otherServer);
  // A length of 0 with more bytes behind it, which the client takes as a corrupt stream.
  server.Write(std::vector<uint8_t>(16, 0));
  EXPECT_TRUE(server.ReadEnd());

  const std::string longText(20'000, 'x');
  const RESPONSE_ACCOUNT_LOGIN large{.welcomeMsg = longText, .noticeURL = longText};
  otherServer.Push(large);
  PumpUntil([this] { return !owner.sizes.empty(); });
  EXPECT_THAT(owner.sizes, ElementsAre(large.ToByte().len()));
  // Makes sure that the message is larger than one receive buffer, so that it had to be put
  // together from several reads.
  EXPECT_GT(owner.sizes[0], TcpStream::MAX_RECEIVE_BUFFER_SIZE);
  EXPECT_FALSE(client.IsConnected());
  EXPECT_TRUE(other.IsConnected());
}

}  // namespace
