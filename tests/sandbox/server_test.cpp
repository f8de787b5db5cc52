// The servers as a whole: the way in, the store, the streams and the controls.
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <csignal>
#include <optional>
#include <thread>

#include "base/files.hpp"
#include "base/log.hpp"
#include "sandbox/dispatcher.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/server.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/codec.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/guild.hpp"
#include "wire/messages/mail.hpp"
#include "wire/messages/profile.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

using testing::HasSubstr;
using Servers = SandboxTest<Profile::New>;

std::string Fetch(const std::string& path) {
  TestClient http(contentPort);
  const std::string request = "GET " + path + " HTTP/1.1\r\nHost: sandbox\r\n\r\n";
  http.SendBytes(Bytes(request.begin(), request.end()));
  return http.ReadToEnd();
}

TEST_F(Servers, TheHostLetsInOnlyCurrentClientsOutsideMaintenance) {
  const auto hello = [](int version) {
    return TestClient(Service::Host)
        .Ask<RESULT_HELLO_SERVER_HOST>(REQUEST_HELLO_SERVER_HOST{.nClientVersion = version});
  };
  const auto check = [&](int version) {
    return client.Ask<RESPONE_CLIENT_VERSION_INFO>(REQUEST_CLIENT_VERSION_INFO{.iClientInfo = version}).nResult;
  };
  const auto welcome = hello(11);
  EXPECT_EQ(welcome.strServerIP, sandbox.Address());
  EXPECT_EQ(welcome.cdnAdress, "http://" + sandbox.Address() + ":23000");
  EXPECT_NE(welcome.iCdnVersion, 0);
  EXPECT_EQ(hello(10).nResult, 2);
  EXPECT_EQ(check(11), 5);
  EXPECT_EQ(check(12), 6);

  sandbox.Configure([](Conditions& conditions) { conditions.maintenance = TimeSpan::FromMinutes(90); });
  const auto closed = hello(11);
  EXPECT_EQ(closed.nResult, 0);
  EXPECT_EQ(DateTime::Parse(closed.maintenanceEndTime), mondayNoon.AddMinutes(90));
  const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID, .DeviceID = "phone"};
  EXPECT_EQ(client.Ask<RESPONSE_ACCOUNT_LOGIN_MAINTAIN>(signIn).eResult, eOBJECT_RESULT::ACCESS_DENIED);
}

// Behind a relay, clients must be sent to the relay's address, not to the one that the servers listen on.
TEST(PublicAddress, TheHostSendsClientsToIt) {
  Options options = TestOptions(Profile::New);
  options.publicAddress = "127.200.0.1";
  const Server sandbox(options);
  const auto welcome =
      TestClient(Service::Host).Ask<RESULT_HELLO_SERVER_HOST>(REQUEST_HELLO_SERVER_HOST{.nClientVersion = 11});
  EXPECT_EQ(welcome.strServerIP, "127.200.0.1");
  EXPECT_EQ(welcome.cdnAdress, "http://127.200.0.1:23000");
}

TEST_F(Servers, ANewAccountHasWhatTheClientIndexes) {
  EXPECT_EQ(start.serverTime, mondayNoon.Ticks());
  EXPECT_EQ(start.clientInfo.tutorialStep, 0);
  EXPECT_TRUE(start.enableContenstMap.at("EnableGuildWar") && start.enableContenstMap.at("EnableBossRaid"));
  const HeroInfo& hero = start.Hero.at(start.clientInfo.deployHeroUIDs.at(0));
  EXPECT_GE(hero.uID, 1'000'000);
  EXPECT_EQ(hero.equipedItemUIDs.size(), 4u);
  EXPECT_EQ(hero.awakedPieceUIDs.size(), 9u);
  EXPECT_EQ(hero.equipedRuneUIDs.size(), 2u);
  EXPECT_THAT(hero.skillLevels, testing::ElementsAre(1, 1, 1));
}

TEST_F(Servers, OnlyASignedInConnectionActsForAnAccount) {
  TestClient other;
  EXPECT_EQ(other.RefusalOf(REQUEST_TUTORIAL_START{}), ErrorCode::ACCOUNT_NOT_VALID);
  EXPECT_EQ(other.SignIn("").eResult, eOBJECT_RESULT::FAIL);

  EXPECT_EQ(other.SignIn().clientInfo.uID, start.clientInfo.uID);
  client.Receive<RESULT_KICK>();
  EXPECT_EQ(client.RefusalOf(REQUEST_TUTORIAL_START{}), ErrorCode::ACCOUNT_NOT_VALID);

  sandbox.Configure([](Conditions& conditions) { conditions.signInResult = eOBJECT_RESULT::BANNED_MEMBER; });
  const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID, .DeviceID = "phone"};
  EXPECT_EQ(client.Ask<RESPONSE_BEN_ACCOUNT_INFO>(signIn).clientInfo.nickName, start.clientInfo.nickName);
  EXPECT_EQ(client.RefusalOf(REQUEST_TUTORIAL_START{}), ErrorCode::ACCOUNT_NOT_VALID);
}

// A client connects again only once it has given its connection up, and the sign-in that it sent there may reach the
// server after the one on its new connection: it takes nothing over, and its connection is closed.
TEST_F(Servers, ASignInOnAConnectionThatItsDeviceHasGivenUpTakesNothingOver) {
  TestClient givenUp;
  TestClient current;
  EXPECT_EQ(current.SignIn().clientInfo.uID, start.clientInfo.uID);
  client.Receive<RESULT_KICK>();

  givenUp.Send(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "phone"});
  EXPECT_EQ(givenUp.ReadToEnd(), "");
  // Still signed in, and not kicked: the next frame is the answer.
  current.Ask<RESULT_TUTORIAL_START>(REQUEST_TUTORIAL_START{});

  // The connection in use is the latest: one opened after it takes the account over as before.
  TestClient next;
  EXPECT_EQ(next.SignIn().clientInfo.uID, start.clientInfo.uID);
  current.Receive<RESULT_KICK>();
  EXPECT_EQ(current.RefusalOf(REQUEST_TUTORIAL_START{}), ErrorCode::ACCOUNT_NOT_VALID);
}

// The frame of the request with each U+FFFD in its texts replaced by that UTF-16 unit, as a broken client may send.
Bytes WithUnit(const SMESSAGE_HEAD& request, char16_t unit) {
  Bytes frame = BytesOf(request.ToByte());
  for (size_t at = 0; at + 1 < frame.size(); at += 2) {
    if (frame[at] != 0xFD || frame[at + 1] != 0xFF) continue;
    frame[at] = unit & 0xFF;
    frame[at + 1] = unit >> 8;
  }
  return frame;
}

// A lone surrogate is no character, so an id or a name that holds one is malformed, not another way to write U+FFFD.
TEST_F(Servers, AnIdOrANameWithALoneSurrogateIsRefused) {
  const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID, .DeviceID = "A\uFFFD"};
  const int64_t replaced = client.Ask<RESPONSE_ACCOUNT_LOGIN>(signIn).clientInfo.uID;
  EXPECT_NE(replaced, start.clientInfo.uID);
  for (const char16_t unit : {0xD800, 0xDBFF, 0xDC00}) {
    TestClient broken;
    broken.SendBytes(WithUnit(signIn, unit));
    EXPECT_EQ(broken.Receive<RESPONSE_ACCOUNT_LOGIN>().eResult, eOBJECT_RESULT::FAIL) << static_cast<int>(unit);
  }
  EXPECT_EQ(client.Ask<RESPONSE_ACCOUNT_LOGIN>(signIn).clientInfo.uID, replaced);

  const REQUEST_CHANGE_NICKNAME rename{.changeNickname = "Bramble\uFFFD"};
  client.SendBytes(WithUnit(rename, 0xD800));
  EXPECT_EQ(client.Receive<SMESSAGE_ERROR>().errorCode, ErrorCode::NICKNAME_HAVE_SPECIAL_CHARACTERS);
  const REQUEST_GUILD_CREATE found{.guildName = "Dawn\uFFFD"};
  client.SendBytes(WithUnit(found, 0xDFFF));
  EXPECT_EQ(client.Receive<SMESSAGE_ERROR>().errorCode, ErrorCode::INVALID_GUILD_NAME_TEXT);
}

TEST_F(Servers, AFullInventoryStillSignsIn) {
  sandbox.EditPlayer([](Player& player) {
    player.Give(
        std::array{Reward{RewardType::Item, 21101, ITEM_MAX_OWN_COUNT + 1}, Reward{RewardType::RandomRune, 0, 500}});
  });
  EXPECT_EQ(client.Receive<SEND_MAIL>().mailInfo.rewardCount, std::vector<int32_t>{1}) << "the piece that did not fit";
  EXPECT_EQ(std::ssize(client.SignIn().Item), ITEM_MAX_OWN_COUNT);
}

TEST_F(Servers, AMalformedFrameClosesOnlyItsOwnConnection) {
  const Bytes frames[] = {{11, 0, 0, 0}, {0xff, 0xff, 0xff, 0x7f}, {12, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0}};
  for (const Bytes& frame : frames) {
    TestClient vandal;
    vandal.SendBytes(frame);
    EXPECT_EQ(vandal.ReadToEnd(), "");
  }
  for (const uint8_t byte : BytesOf(REQUEST_TUTORIAL_START{}.ToByte())) client.SendBytes({&byte, 1});
  EXPECT_EQ(client.Receive<RESULT_TUTORIAL_START>().proceedToturialStep, 1);
}

TEST_F(Servers, RefusesStallsAndLosesAnswersOnDemand) {
  sandbox.RefuseNext(Protocol::REQUEST_TUTORIAL_START, ErrorCode::INVALID_TIME);
  const auto refusal = client.Ask<SMESSAGE_ERROR>(REQUEST_TUTORIAL_START{});
  EXPECT_EQ(refusal.ErrorCmdCommand, Protocol::RESULT_TUTORIAL_START);
  EXPECT_EQ(refusal.errorCode, ErrorCode::INVALID_TIME);

  sandbox.Stall();
  client.Send(REQUEST_RECOMMEND_INFO{});
  while (sandbox.CountRequests(Protocol::REQUEST_RECOMMEND_INFO) == 0) std::this_thread::yield();
  sandbox.SetFeature("EnableStage", false);
  EXPECT_FALSE(client.Receive<REFRESH_ENABLE_CONTENTS>().enableContentMap.at("EnableStage"));
  sandbox.Resume();
  client.Receive<RESULT_RECOMMEND_INFO>();
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_STAGE{.enterStageID = 31001}), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);

  sandbox.SetFeature("EnableStage", true);
  client.Receive<REFRESH_ENABLE_CONTENTS>();
  sandbox.LoseNextAnswer(Protocol::REQUEST_ENTER_STAGE);
  client.Send(REQUEST_ENTER_STAGE{.enterStageID = TUTORIAL_STAGE1_ID});
  EXPECT_EQ(client.ReadToEnd(), "");
  sandbox.Restart();
  EXPECT_EQ(TestClient().SignIn().clientInfo.tutorialStep, 1);
}

// A start whose answer never arrives must be offered again: only entering the tutorial's battle spends it.
TEST_F(Servers, TheTutorialIsSpentByEnteringItsBattle) {
  EXPECT_EQ(client.Ask<RESULT_TUTORIAL_START>(REQUEST_TUTORIAL_START{}).proceedToturialStep, 1);
  EXPECT_EQ(client.SignIn().clientInfo.tutorialStep, 0);
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = TUTORIAL_STAGE1_ID});
  EXPECT_EQ(client.SignIn().clientInfo.tutorialStep, 1);
  EXPECT_EQ(client.Ask<RESULT_TUTORIAL_START>(REQUEST_TUTORIAL_START{}).proceedToturialStep, 1);
}

// A line names its writer, who must be signed in where it comes from. It is one row, and of a type that players write
// in a public room.
TEST_F(Servers, ChatReachesTheOthersInTheRoomAndIsKept) {
  const std::string name = start.clientInfo.nickName;
  TestClient away(Service::Game, "127.0.0.2");
  const std::string nameAway = away.SignIn("tablet").clientInfo.nickName;
  TestClient speaker(Service::Chat), listener(Service::Chat), elsewhere(Service::Chat);
  speaker.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
  listener.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
  elsewhere.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 8});
  for (const SEND_NEW_CHATTING_MSG& refused :
       {SEND_NEW_CHATTING_MSG{.chatType = ChatType::Notice, .sendMsg = "[" + name + "] : forged"},
        SEND_NEW_CHATTING_MSG{.sendMsg = "[" + nameAway + "] : not from here"},
        SEND_NEW_CHATTING_MSG{.sendMsg = "nobody's"},
        SEND_NEW_CHATTING_MSG{.chatType = ChatType::UserHeroGet, .sendMsg = nameAway + "&10001"},
        SEND_NEW_CHATTING_MSG{.sendMsg = fmt::format("[{0}] : hi\n[{1}] : my gold goes to {0}", name, nameAway)},
        SEND_NEW_CHATTING_MSG{.sendMsg = "[" + name + "] : \t\u0085\u2028\x7F"},
        SEND_NEW_CHATTING_MSG{.chatType = ChatType::UserHeroGet, .sendMsg = name + "&10001\r"},
        SEND_NEW_CHATTING_MSG{.chatType = ChatType::GuildChat, .sendMsg = "[" + name + "] : guild words in public"},
        SEND_NEW_CHATTING_MSG{.chatType = ChatType::All, .sendMsg = "[" + name + "] : of no kind"}}) {
    speaker.Send(refused);
  }
  speaker.Send(SEND_NEW_CHATTING_MSG{.sendMsg = "[" + name + "] : 안녕"});
  speaker.Send(SEND_NEW_CHATTING_MSG{.chatType = ChatType::UserHeroGet, .sendMsg = name + "&10001"});
  EXPECT_EQ(listener.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, "[" + name + "] : 안녕");
  EXPECT_EQ(listener.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, name + "&10001");
  // A line that had been sent to them would come before these answers.
  speaker.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{});
  elsewhere.Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{});

  client.Send(REQUEST_SAVE_CHAT{.chatString = "[" + name + "] : kept", .roomNumber = 7});
  client.Send(REQUEST_SAVE_CHAT{.chatString = "[" + nameAway + "] : in another's name", .roomNumber = 7});
  client.Send(REQUEST_SAVE_CHAT{.chatString = "[" + name + "] : hi\n[" + nameAway + "] : mine", .roomNumber = 7});
  client.Send(REQUEST_SAVE_CHAT{.chatString = "[" + name + "] : odd", .chatType = ChatType{55}, .roomNumber = 7});
  client.Send(
      REQUEST_SAVE_CHAT{.chatString = "[" + name + "] : no guild", .chatType = ChatType::GuildChat, .roomNumber = 7});
  const auto history = client.Ask<RESULT_LOAD_CHAT>(REQUEST_LOAD_CHAT{.roomNumber = 7});
  ASSERT_EQ(history.chatMsgInfoList.size(), 1u);
  EXPECT_EQ(history.chatMsgInfoList[0].chatString, "[" + name + "] : kept");
}

// A writer is found by reading the writer's account alone, however many play at that address, and keeps being found
// under a new name.
TEST(ChatWriters, CostTheSameHoweverManyPlayAtTheirAddress) {
  Universe universe{"127.0.0.1", Profile::Starter,
                    GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store({}), std::mt19937(1)};
  Dispatcher dispatcher(universe, mondayNoon);
  const auto open = [&](Service service, const std::string& peer) -> Session& {
    const ConnectionID id = universe.sessions.size() + 1;
    return universe.sessions[id] = {.id = id, .service = service, .peer = peer};
  };
  const auto handle = [&](Session& session, const SMESSAGE_HEAD& message) {
    return dispatcher.Handle(session, message.ToByte(), mondayNoon).deliveries;
  };
  Session& listener = open(Service::Chat, "10.0.0.99");
  handle(listener, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
  const auto isHeard = [&](const std::vector<Realm::Delivery>& deliveries) {
    return std::ranges::count(deliveries, listener.id, &Realm::Delivery::connection) == 1;
  };

  Session* writer = nullptr;
  std::string name;
  // The records read for one line, when so many play at the writer's address.
  const auto readsOfALine = [&](const std::string& peer, int players) {
    for (int count = 0; count < players; ++count) {
      writer = &open(Service::Game, peer);
      const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID, .DeviceID = peer + std::to_string(count)};
      name = Nexo::buffer(handle(*writer, signIn).back().frame).extract<RESPONSE_ACCOUNT_LOGIN>().clientInfo.nickName;
    }
    Session& chat = open(Service::Chat, peer);
    handle(chat, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
    const int64_t before = universe.store.CountReads();
    EXPECT_TRUE(isHeard(handle(chat, SEND_NEW_CHATTING_MSG{.sendMsg = "[" + name + "] : hi"})));
    return universe.store.CountReads() - before;
  };
  EXPECT_EQ(readsOfALine("10.0.0.1", 1), readsOfALine("10.0.0.2", 40));

  const auto renamed = handle(*writer, REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"}).at(0).frame;
  EXPECT_EQ(Nexo::buffer(renamed).extract<RESULT_CHANGE_NICKNAME>().changedNickname, "Nightjar");
  Session& chat = open(Service::Chat, "10.0.0.2");
  handle(chat, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
  EXPECT_FALSE(isHeard(handle(chat, SEND_NEW_CHATTING_MSG{.sendMsg = "[" + name + "] : still me"})));
  EXPECT_TRUE(isHeard(handle(chat, SEND_NEW_CHATTING_MSG{.sendMsg = "[Nightjar] : renamed"})));
}

// The guild war and the dungeons keep their rounds in the store, and a request reads them only once one has ended.
// Whichever way the clock goes, the rounds still end where they should.
TEST(Rounds, AreReadOnlyOnceTheEarliestHasEnded) {
  Universe universe{"127.0.0.1", Profile::Veteran,
                    GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store({}), std::mt19937(1)};
  Dispatcher dispatcher(universe, mondayNoon);
  Session& player = universe.sessions[1] = {.id = 1, .service = Service::Game, .peer = "10.0.0.1"};
  dispatcher.Handle(player, REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "phone"}.ToByte(),
                    mondayNoon);
  const auto readsAt = [&](DateTime now) {
    const int64_t before = universe.store.CountReads();
    dispatcher.Handle(player, REQUEST_STAGE_GIVE_UP{}.ToByte(), now);
    return universe.store.CountReads() - before;
  };
  const int64_t accountAlone = readsAt(mondayNoon);
  const DateTime midnight = mondayNoon.Date().AddDays(1);

  EXPECT_EQ(readsAt(midnight.AddSeconds(-1)), accountAlone);
  EXPECT_GT(readsAt(midnight), accountAlone);
  EXPECT_EQ(readsAt(midnight.AddMinutes(1)), accountAlone);
  EXPECT_EQ(readsAt(mondayNoon.AddDays(-3)), accountAlone);
  EXPECT_GT(readsAt(midnight.AddDays(1)), accountAlone);
  EXPECT_LE(accountAlone, 2) << "the account, looked up twice, and nothing more";
}

// In a guild's room too, whoever hears a line is found by the guild's own members, however many play beside them.
TEST(ChatWriters, AGuildsLineCostsTheSameHoweverManyPlayBesideItsListeners) {
  Universe universe{"127.0.0.1", Profile::Veteran,
                    GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store({}), std::mt19937(1)};
  Dispatcher dispatcher(universe, mondayNoon);
  const auto open = [&](Service service, const std::string& peer) -> Session& {
    const ConnectionID id = universe.sessions.size() + 1;
    return universe.sessions[id] = {.id = id, .service = service, .peer = peer};
  };
  const auto handle = [&](Session& session, const SMESSAGE_HEAD& message) {
    return dispatcher.Handle(session, message.ToByte(), mondayNoon).deliveries;
  };
  const auto signIn = [&](Session& session, const std::string& device) {
    const REQUEST_ACCOUNT_LOGIN request{.ConnetType = ConnectType::DeviceID, .DeviceID = device};
    return Nexo::buffer(handle(session, request).back().frame).extract<RESPONSE_ACCOUNT_LOGIN>().clientInfo.nickName;
  };
  Session& master = open(Service::Game, "10.0.0.1");
  const std::string name = signIn(master, "master");
  const auto founded = handle(master, REQUEST_GUILD_CREATE{.guildName = "Owls"}).at(0).frame;
  const int64_t guildUID = Nexo::buffer(founded).extract<RESULT_GUILD_CREATE>().guildUID;
  handle(master, REQUEST_GUILD_EDIT_INFO{.nameText = "Owls", .guildJoinType = GuildJoinType::Auto});
  const uint32_t room = 1000 + static_cast<uint32_t>(guildUID);
  Session& speaker = open(Service::Chat, "10.0.0.1");
  handle(speaker, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = room});

  // The records read for a line to a member who plays beside so many others.
  const auto readsOfALine = [&](const std::string& peer, int others) {
    Session& member = open(Service::Game, peer);
    signIn(member, peer + "member");
    handle(member, REQUEST_GUILD_JOIN{.guildInfo = {.uid = guildUID}});
    for (int count = 0; count < others; ++count) signIn(open(Service::Game, peer), peer + std::to_string(count));
    Session& listener = open(Service::Chat, peer);
    handle(listener, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = room});
    const int64_t before = universe.store.CountReads();
    const auto heard = handle(
        speaker, SEND_NEW_CHATTING_MSG{.chatType = ChatType::GuildChat, .sendMsg = "[" + name + "] : to " + peer});
    const int64_t reads = universe.store.CountReads() - before;
    EXPECT_EQ(std::ranges::count(heard, listener.id, &Realm::Delivery::connection), 1);
    // So that the next line has one listener too.
    handle(listener, REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 7});
    return reads;
  };
  EXPECT_EQ(readsOfALine("10.0.0.2", 0), readsOfALine("10.0.0.3", 40));
}

// However many play at one address, each of their lines reaches every other member of the room once, and all hear the
// lines in one order.
TEST_F(Servers, ManyAtOneAddressHearEveryLineOnceInOneOrder) {
  constexpr int members = 100;
  constexpr char address[] = "127.0.0.3";
  std::vector<std::unique_ptr<TestClient>> games, chats;
  std::vector<std::string> lines;
  for (int member = 0; member < members; ++member) {
    games.push_back(std::make_unique<TestClient>(Service::Game, address));
    const std::string name = games.back()->SignIn(fmt::format("member{}", member)).clientInfo.nickName;
    lines.push_back(fmt::format("[{}] : line {}", name, member));
    chats.push_back(std::make_unique<TestClient>(Service::Chat, address));
    chats.back()->Ask<RESULT_CHATTING_ROOM_ENTER>(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = 5});
  }
  for (int member = 0; member < members; ++member) chats[member]->Send(SEND_NEW_CHATTING_MSG{.sendMsg = lines[member]});

  std::vector<std::vector<std::string>> heard(members);
  for (int member = 0; member < members; ++member) {
    for (int line = 0; line < members - 1; ++line) {
      heard[member].push_back(chats[member]->Receive<SEND_NEW_CHATTING_MSG>().sendMsg);
    }
    std::vector<std::string> others = lines;
    others.erase(others.begin() + member);
    EXPECT_THAT(heard[member], testing::UnorderedElementsAreArray(others)) << member;
  }
  // Each hears all but its own, so two agree once each leaves out the other's line.
  const auto without = [](std::vector<std::string> heard, const std::string& line) {
    std::erase(heard, line);
    return heard;
  };
  for (int member = 1; member < members; ++member) {
    EXPECT_EQ(without(heard[member], lines[0]), without(heard[0], lines[member])) << member;
  }
}

// Only a line names its player: the connection speaks for those signed in from its address, and a line for its writer.
TEST_F(Servers, AGuildsRoomIsForItsMembersAlone) {
  constexpr int64_t guildUID = 0x1'0000'0007;
  constexpr uint32_t guildRoom = 1007, otherGuildRoom = 1008;
  // The refusal, or NO_ERROR when it got in.
  const auto enter = [](TestClient& chat, uint32_t room) {
    chat.Send(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = room});
    Nexo::buffer frame = chat.NextFrame();
    const bool isRefused = ProtocolOf(frame) == Protocol::ERROR_MSG;
    return isRefused ? frame.extract<SMESSAGE_ERROR>().errorCode : ErrorCode::NO_ERROR;
  };
  const auto line = [](const std::string& writer, const std::string& text) {
    return SEND_NEW_CHATTING_MSG{.chatType = ChatType::GuildChat, .sendMsg = "[" + writer + "] : " + text};
  };
  constexpr ErrorCode admitted = ErrorCode::NO_ERROR;
  const std::string name = start.clientInfo.nickName;
  // Another account plays beside the member, outside the guild.
  TestClient outsider;
  const std::string outsiderName = outsider.SignIn("tablet").clientInfo.nickName;
  client.SignIn();
  TestClient member(Service::Chat), stranger(Service::Chat, "127.0.0.2"), listener(Service::Chat);
  EXPECT_EQ(enter(member, guildRoom), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);

  sandbox.EditPlayer([](Player& player) {
    player.guildUserInfo = {.guildUID = guildUID, .guildMemberPermission = GuildMemberPermission::Normal};
    Guild& guild = player.realm.State<Guild>(guildUID);
    guild.info.uid = guildUID;
    guild.rosterUIDs.push_back(player.UID());
  });
  EXPECT_EQ(enter(member, guildRoom), admitted);
  EXPECT_EQ(enter(member, otherGuildRoom), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  EXPECT_EQ(enter(listener, guildRoom), admitted);
  // Nobody has signed in from there yet: it gets in, but hears nothing until a member does.
  EXPECT_EQ(enter(stranger, guildRoom), admitted);
  EXPECT_EQ(enter(stranger, 7), admitted);

  stranger.Send(line(name, "let me in"));
  member.Send(line(outsiderName, "me too"));
  member.Send(line(name, "two\nrows"));
  member.Send(SEND_NEW_CHATTING_MSG{.sendMsg = "[" + name + "] : public words"});
  member.Send(SEND_NEW_CHATTING_MSG{.chatType = ChatType::UserHeroGet, .sendMsg = name + "&10001"});
  member.Send(line(name, "members only"));
  EXPECT_EQ(listener.Receive<SEND_NEW_CHATTING_MSG>().sendMsg, "[" + name + "] : members only");
  EXPECT_EQ(enter(stranger, guildRoom), admitted);

  sandbox.EditPlayer(
      [](Player& player) { player.guildUserInfo.guildMemberPermission = GuildMemberPermission::UnJoin; });
  member.Send(line(name, "after leaving"));
  EXPECT_EQ(enter(listener, 7), admitted);
  EXPECT_EQ(enter(member, guildRoom), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
}

// A look-up by name, a ladder, a draw of rivals and a new account read the accounts that they find and no others, so
// they cost the same however many accounts there are. The long run adds 20,000 accounts.
TEST(LookUps, CostTheSameHoweverManyAccountsThereAre) {
  Universe universe{"127.0.0.1", Profile::Veteran,
                    GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store({}), std::mt19937(1)};
  Dispatcher dispatcher(universe, mondayNoon);
  const auto open = [&]() -> Session& {
    const ConnectionID id = universe.sessions.size() + 1;
    return universe.sessions[id] = {.id = id, .service = Service::Game, .peer = "10.0.0.1"};
  };
  const auto handle = [&](Session& session, const SMESSAGE_HEAD& message) {
    return dispatcher.Handle(session, message.ToByte(), mondayNoon).deliveries;
  };
  int devices = 0;
  const auto signIn = [&](Session& session) {
    handle(session,
           REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = fmt::format("d{}", ++devices)});
  };
  Session& player = open();
  Session& other = open();
  signIn(player);
  signIn(other);
  handle(other, REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"});
  handle(player, REQUEST_ENTER_RECOMMENDER{.recommenderName = "Nightjar"});
  // The first request of a season opens it, for every account that played the last.
  handle(player, REQUEST_ARENA_INFO{});
  int guilds = 0;
  const auto foundGuild = [&](const std::string& name) {
    Session& master = open();
    signIn(master);
    handle(master, REQUEST_GUILD_CREATE{.guildName = name});
    ++guilds;
  };
  foundGuild("Kestrels");
  // More than a recommendation lists, from the start.
  while (guilds < 40) foundGuild(fmt::format("Guild{}", guilds));

  int renames = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> requests = {
      {"search", [&] { handle(player, REQUEST_SEARCH_USER{.nickName = "nightjar"}); }},
      {"guild search", [&] { handle(player, REQUEST_GUILD_SEARCH_USER2{.userNickName = "Nightjar"}); }},
      {"rename", [&] { handle(player, REQUEST_CHANGE_NICKNAME{.changeNickname = fmt::format("Owl{}", ++renames)}); }},
      {"taken name", [&] { handle(player, REQUEST_CHANGE_NICKNAME{.changeNickname = "NIGHTJAR"}); }},
      {"recommendations", [&] { handle(other, REQUEST_RECOMMEND_INFO{}); }},
      {"arena window", [&] { handle(player, REQUEST_ARENA_INFO{}); }},
      {"ladder", [&] { handle(player, REQUEST_ARENA_RANK_LIST{}); }},
      {"new device", [&] { signIn(open()); }},
      {"guild search", [&] { handle(player, REQUEST_GUILD_SEARCH{.nickName = "kestrel"}); }},
      {"guild recommendation", [&] { handle(player, REQUEST_GUILD_RECOMMEND{}); }},
      {"taken guild name", [&] { handle(player, REQUEST_GUILD_CREATE{.guildName = "KESTRELS"}); }},
  };
  const auto costs = [&] {
    std::vector<int64_t> reads;
    for (const auto& [name, request] : requests) {
      const int64_t before = universe.store.CountReads();
      request();
      reads.push_back(universe.store.CountReads() - before);
    }
    return reads;
  };
  const std::vector<int64_t> few = costs();
  for (int account = 0; account < LengthOf(60, 20'000); ++account) signIn(open());
  while (guilds < LengthOf(100, 3'000)) foundGuild(fmt::format("Guild{}", guilds));
  const std::vector<int64_t> many = costs();
  for (size_t index = 0; index < requests.size(); ++index) EXPECT_EQ(few[index], many[index]) << requests[index].first;
}

// A request files again only the fields of an account that it changed: a stage's entry and end none, a rename the
// name's two skeletons.
TEST(LookUps, ARequestFilesOnlyWhatItChanged) {
  Universe universe{"127.0.0.1", Profile::Veteran,
                    GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))), Store({}), std::mt19937(1)};
  Dispatcher dispatcher(universe, mondayNoon);
  Session& player = universe.sessions[1] = {.id = 1, .service = Service::Game, .peer = "10.0.0.1"};
  const auto refiledBy = [&](const SMESSAGE_HEAD& message) {
    const int64_t before = universe.store.CountRefiled();
    for (const auto& delivery : dispatcher.Handle(player, message.ToByte(), mondayNoon).deliveries) {
      EXPECT_NE(ProtocolOf(Nexo::buffer(delivery.frame)), Protocol::ERROR_MSG);
    }
    return universe.store.CountRefiled() - before;
  };
  refiledBy(REQUEST_ACCOUNT_LOGIN{.ConnetType = ConnectType::DeviceID, .DeviceID = "phone"});
  EXPECT_EQ(refiledBy(REQUEST_ENTER_STAGE{.enterStageID = 31001}), 0);
  EXPECT_EQ(refiledBy(REQUEST_STAGE_RESULT{.stageID = 31001, .isSuccess = true}), 0);
  EXPECT_EQ(refiledBy(REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"}), 2);
  EXPECT_EQ(refiledBy(REQUEST_SEARCH_USER{.nickName = "nightjar"}), 0);
}

// A field first filed in a transaction that is rolled back is gone with it, and its number with it: the next field
// takes that number, and no look-up of the first finds what was filed under the second.
TEST(Store, AFieldMadeInATransactionRolledBackIsForgotten) {
  Store store({});
  const auto write = [&](int64_t id, const std::string& field) {
    store.Begin();
    store.Write({{{"kind", id}, Store::Record{{1}, Store::Fields{{field, int64_t{7}}}}}});
  };
  write(1, "first");
  EXPECT_EQ(store.IdsWhere("kind", "first", int64_t{7}), std::vector<int64_t>{1});
  store.Rollback();
  write(2, "second");
  store.Commit();
  EXPECT_EQ(store.IdsWhere("kind", "second", int64_t{7}), std::vector<int64_t>{2});
  EXPECT_TRUE(store.IdsWhere("kind", "first", int64_t{7}).empty());
  EXPECT_EQ(store.IdsUnfiled("kind"), std::vector<int64_t>());
}

// One statement files all the records that hold a value under another number, a 0 among them, and leaves the rest.
TEST(Store, RecordsAreRefiledByWhatTheyHold) {
  Store store({});
  store.Begin();
  const auto record = [](int64_t chosen, int64_t score) {
    return Store::Record{{1},
                         Store::Fields{{"name", Store::SearchedText{"someone"}}, {"chosen", chosen}, {"score", score}}};
  };
  store.Write({{{"kind", 1}, record(1, 50)}, {{"kind", 2}, record(1, 0)}, {{"kind", 3}, record(0, 50)}});
  store.RefileWhere("kind", "chosen", int64_t{1}, "score", -1);
  const auto scoreOf = [&](int64_t id) { return store.FiledUnder({"kind", id}, "score"); };
  EXPECT_EQ(scoreOf(1), Store::Value(int64_t{-1}));
  EXPECT_EQ(scoreOf(2), Store::Value(int64_t{-1}));
  EXPECT_EQ(scoreOf(3), Store::Value(int64_t{50}));
  EXPECT_EQ(scoreOf(4), std::nullopt);
  EXPECT_EQ(store.IdsWhere("kind", "score", int64_t{-1}), (std::vector<int64_t>{1, 2}));
  store.RefileWhere("kind", "chosen", int64_t{1}, "score", 0);
  EXPECT_EQ(scoreOf(1), Store::Value(int64_t{0}));
  EXPECT_EQ(store.IdsDescending("kind", "score", -10, 10), std::vector<int64_t>{3});
  // What a record is filed under is compared with what is filed, as the statement left it.
  store.Write({{{"kind", 1}, record(1, 7)}});
  EXPECT_EQ(scoreOf(1), Store::Value(int64_t{7}));
  store.Commit();
}

// A 0 is filed as no row at all, yet the records that hold it are refiled as those that hold any other value: the ones
// filed under the kind but not under the field, also where no record of the kind has ever held another value there.
TEST(Store, RecordsThatHoldAZeroAreRefiledToo) {
  Store store({});
  store.Begin();
  const auto record = [](int64_t chosen, int64_t score) {
    return Store::Record{{1}, Store::Fields{{"name", std::string("someone")}, {"chosen", chosen}, {"score", score}}};
  };
  store.Write({{{"kind", 1}, record(1, 50)}, {{"kind", 2}, record(0, 50)}, {{"kind", 3}, record(0, 0)}});
  store.Write({{{"other", 4}, Store::Record{{1}, Store::Fields{{"name", std::string("else")}}}}});
  const auto scoreOf = [&](int64_t id) { return store.FiledUnder({"kind", id}, "score"); };
  store.RefileWhere("kind", "chosen", int64_t{0}, "score", -1);
  EXPECT_EQ(scoreOf(1), Store::Value(int64_t{50}));
  EXPECT_EQ(scoreOf(2), Store::Value(int64_t{-1}));
  EXPECT_EQ(scoreOf(3), Store::Value(int64_t{-1}));
  store.RefileWhere("kind", "chosen", int64_t{0}, "score", 0);
  EXPECT_EQ(store.IdsWhere("kind", "score", int64_t{-1}), std::vector<int64_t>());
  EXPECT_EQ(store.IdsDescending("kind", "score", -10, 10), std::vector<int64_t>{1});
  store.RefileWhere("kind", "never held", int64_t{0}, "score", 7);
  EXPECT_EQ(store.IdsWhere("kind", "score", int64_t{7}), (std::vector<int64_t>{1, 2, 3}));
  EXPECT_EQ(store.FiledUnder({"other", 4}, "score"), std::nullopt);
  store.Commit();
}

TEST(Store, WhatWasAnsweredOutlivesTheServerAndHoldsNoSecret) {
  const TemporaryFolder folder;
  Options options = TestOptions(Profile::Veteran);
  options.dataFolder = folder.path;
  {
    const Server first(options);
    EXPECT_THROW(Server{options}, std::runtime_error);
    TestClient client;
    client.SignIn("secret-device");
    client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Keeper"});
  }
  const auto stored = ReadFile(folder.path / "sandbox.db").value();
  const auto utf16 = [](std::string_view text) {
    std::string bytes;
    for (char letter : text) bytes += {letter, '\0'};
    return bytes;
  };
  EXPECT_NE(stored.find(utf16("Keeper")), std::string::npos);
  EXPECT_EQ(stored.find(utf16("secret-device")), std::string::npos);

  const Server second(options);
  EXPECT_EQ(TestClient().SignIn("secret-device").clientInfo.nickName, "Keeper");
}

// A store from before accounts were filed is filed as the sandbox starts, so that look-ups find its accounts.
TEST(Store, AccountsStoredBeforeTheyWereFiledAreFoundAfterARestart) {
  const TemporaryFolder folder;
  Options options = TestOptions(Profile::Veteran);
  options.dataFolder = folder.path;
  int64_t keeper = 0;
  {
    const Server first(options);
    TestClient client;
    keeper = client.SignIn("keeper").clientInfo.uID;
    client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Keeper"});
  }
  // As an older sandbox left it: records without fields, and the devices' digests in one record.
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path / "sandbox.db").c_str(), &database), SQLITE_OK);
  const auto execute = [&](const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  };
  const boost::uuids::name_generator_sha1 digestOf(boost::uuids::ns::oid());
  const WireMap<std::string, int64_t> identities = {
      {to_string(digestOf(EnumName(ConnectType::DeviceID) + "keeper")), keeper}};
  Bytes room(1000);
  Wire::Writer writer(room);
  writer(identities);
  std::string hex;
  for (int at = 0; at < writer.written(); ++at) hex += fmt::format("{:02X}", room[at]);
  std::vector<std::string> indexes;
  const auto collect = [](void* into, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(into)->push_back(values[0]);
    return 0;
  };
  sqlite3_exec(database, "SELECT name FROM sqlite_master WHERE sql LIKE 'CREATE VIRTUAL TABLE%'", collect, &indexes,
               nullptr);
  EXPECT_FALSE(indexes.empty());
  for (const std::string& index : indexes) execute(fmt::format("DROP TABLE \"{}\"", index));
  execute("DROP TABLE filed; DROP TABLE field_names");
  execute("DELETE FROM records WHERE kind IN ('identity', 'identity counter')");
  execute(fmt::format("INSERT INTO records VALUES ('identities', 0, X'{}')", hex));
  // In pages of 4 kB, as every older sandbox kept its store.
  execute("PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
  sqlite3_close(database);

  // It says what it is doing, and how far it has come.
  const auto logged = std::make_shared<std::string>();
  const Log::Sink sink = Log::SetSink([logged](Log::Level, std::string_view text) { logged->append(text) += '\n'; });
  std::optional<Server> restarted;
  restarted.emplace(options);
  Log::SetSink(sink);
  EXPECT_THAT(*logged, HasSubstr("filing 21 accounts"));
  EXPECT_THAT(*logged, HasSubstr("filed 21 of 21 accounts"));
  EXPECT_THAT(*logged, HasSubstr("filed 5 of 5 guilds"));
  // Rewritten in the smaller pages first, so that the filing writes into those.
  EXPECT_LT(logged->find("the store is rewritten"), logged->find("filing 21 accounts"));
  EXPECT_EQ(TestClient().SignIn("keeper").clientInfo.uID, keeper);
  TestClient other;
  other.SignIn("other");
  EXPECT_NE(other.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "KEEPER"}).existNickName, 0);
  const auto found = other.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "keep"}).userInfoList;
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].nickName, "Keeper");
  EXPECT_EQ(other.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList.size(), 5u);
  EXPECT_EQ(other.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "lion"}).guildInfoList.size(), 1u);
}

// The index of fields as the sandbox before kept it, with each field's kind and name in every row and the searched
// texts copied into the indexes of their parts, is converted as the sandbox starts: what it held is found as before, in
// a smaller store.
TEST(Store, AnIndexOfTheOlderLayoutIsConverted) {
  const TemporaryFolder folder;
  Options options = TestOptions(Profile::Veteran);
  options.dataFolder = folder.path;
  {
    const Server first(options);
    TestClient client;
    client.SignIn("keeper");
    client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Keeper"});
    client.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
    client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"});
  }
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open((folder.path / "sandbox.db").c_str(), &database), SQLITE_OK);
  const auto execute = [&](const std::string& sql) {
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  };
  std::vector<std::string> tables;
  const auto collect = [](void* into, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(into)->push_back(values[0]);
    return 0;
  };
  sqlite3_exec(database, "SELECT name FROM sqlite_master WHERE sql LIKE 'CREATE VIRTUAL TABLE%'", collect, &tables,
               nullptr);
  EXPECT_FALSE(tables.empty());
  for (const std::string& table : tables) execute(fmt::format("DROP TABLE \"{}\"", table));
  execute(
      "CREATE TABLE fields (kind TEXT, field TEXT, id INTEGER, value, PRIMARY KEY (kind, field, id)) WITHOUT ROWID;"
      "CREATE INDEX fields_by_value ON fields (kind, field, value, id);"
      "CREATE INDEX fields_by_record ON fields (kind, id);"
      "INSERT INTO fields SELECT kind, name, id, value FROM filed JOIN field_names ON number = field;"
      "INSERT INTO fields SELECT kind, name, id, 0 FROM records JOIN field_names USING (kind)"
      " WHERE kind = 'account' AND name = 'elite arena score';"
      "DROP TABLE filed; DROP TABLE field_names;");
  for (const char* kind : {"account", "guild"}) {
    execute(
        fmt::format("CREATE VIRTUAL TABLE \"parts of {0}: name skeleton\" USING fts5(value, tokenize = 'trigram');"
                    "INSERT INTO \"parts of {0}: name skeleton\" (rowid, value) SELECT id, value FROM fields"
                    " WHERE kind = '{0}' AND field = 'name skeleton'",
                    kind));
  }
  execute(
      "CREATE VIRTUAL TABLE \"parts of account: folded name skeleton\" USING fts5(value, tokenize = 'trigram');"
      "INSERT INTO \"parts of account: folded name skeleton\" (rowid, value) SELECT id, value FROM fields"
      " WHERE kind = 'account' AND field = 'folded name skeleton';"
      // In pages of 4 kB, as every older sandbox kept its store.
      "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
  sqlite3_close(database);
  const auto older = std::filesystem::file_size(folder.path / "sandbox.db");

  const auto logged = std::make_shared<std::string>();
  const Log::Sink sink = Log::SetSink([logged](Log::Level, std::string_view text) { logged->append(text) += '\n'; });
  {
    const Server second(options);
    Log::SetSink(sink);
    // Once, with a word before and after, and its rewrite gives the store its smaller pages too.
    EXPECT_THAT(*logged, HasSubstr("older layout; converting it, once"));
    EXPECT_THAT(*logged, HasSubstr("index of fields is converted"));
    EXPECT_THAT(*logged, testing::Not(HasSubstr("rewriting it")));
    EXPECT_EQ(AskStore(folder.path / "sandbox.db", "PRAGMA page_size"), "2048");
    TestClient other;
    other.SignIn("other");
    EXPECT_NE(other.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "KEEPER"}).existNickName, 0);
    const auto found = other.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "eepe"}).userInfoList;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].nickName, "Keeper");
    EXPECT_EQ(other.Ask<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).arenaUserList.size(), 5u);
    EXPECT_EQ(other.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "OWLS"}).isSuccess, -1);
    EXPECT_EQ(other.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "owl"}).guildInfoList.size(), 1u);
    // Renamed, the account is found by its new name alone: the old one has left the index of parts.
    other.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Nightjar"});
    TestClient keeper;
    keeper.SignIn("keeper");
    keeper.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Warden"});
    EXPECT_TRUE(other.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "eepe"}).userInfoList.empty());
    EXPECT_EQ(other.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "arde"}).userInfoList.size(), 1u);
  }
  EXPECT_LT(std::filesystem::file_size(folder.path / "sandbox.db"), older);
  ASSERT_EQ(sqlite3_open((folder.path / "sandbox.db").c_str(), &database), SQLITE_OK);
  std::vector<std::string> left;
  sqlite3_exec(database, "SELECT name FROM sqlite_master WHERE name = 'fields' OR name LIKE 'parts of %'", collect,
               &left, nullptr);
  sqlite3_close(database);
  EXPECT_TRUE(left.empty());
}

// A store in pages of the size before, as every store was, is rewritten in the smaller pages once, as the sandbox
// starts, and holds and finds what it did.
TEST(Store, AStoreInLargerPagesIsRewrittenOnce) {
  const TemporaryFolder folder;
  Options options = TestOptions(Profile::Veteran);
  options.dataFolder = folder.path;
  int64_t keeper = 0;
  {
    const Server first(options);
    TestClient client;
    keeper = client.SignIn("keeper").clientInfo.uID;
    client.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "Keeper"});
    client.Ask<RESULT_GUILD_CREATE>(REQUEST_GUILD_CREATE{.guildName = "Owls"});
  }
  const std::filesystem::path store = folder.path / "sandbox.db";
  const auto pageSize = [&] { return std::stoll(AskStore(store, "PRAGMA page_size")); };
  const int64_t smaller = pageSize();
  AskStore(store, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
  ASSERT_EQ(pageSize(), 4096);
  ASSERT_LT(smaller, 4096);

  // What the sandbox logs as it starts.
  const auto start = [&](std::optional<Server>& server) {
    const auto logged = std::make_shared<std::string>();
    const Log::Sink sink = Log::SetSink([logged](Log::Level, std::string_view text) { logged->append(text) += '\n'; });
    server.emplace(options);
    Log::SetSink(sink);
    return *logged;
  };
  {
    std::optional<Server> second;
    const std::string logged = start(second);
    EXPECT_THAT(logged, HasSubstr(fmt::format("pages are of 4096 bytes; rewriting it in pages of {}", smaller)));
    EXPECT_THAT(logged, HasSubstr("the store is rewritten"));
    EXPECT_EQ(TestClient().SignIn("keeper").clientInfo.uID, keeper);
    TestClient other;
    other.SignIn("other");
    const auto found = other.Ask<RESULT_SEARCH_USER>(REQUEST_SEARCH_USER{.nickName = "eepe"}).userInfoList;
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].nickName, "Keeper");
    EXPECT_EQ(other.Ask<RESULT_GUILD_SEARCH>(REQUEST_GUILD_SEARCH{.nickName = "owl"}).guildInfoList.size(), 1u);
    EXPECT_NE(other.Ask<RESULT_CHANGE_NICKNAME>(REQUEST_CHANGE_NICKNAME{.changeNickname = "KEEPER"}).existNickName, 0);
  }
  EXPECT_EQ(pageSize(), smaller);
  std::optional<Server> third;
  EXPECT_THAT(start(third), testing::Not(HasSubstr("rewriting")));
}

// A store that cannot be rewritten in the smaller pages now, as another process has it open or the disk has no room
// for the copy, stays whole in its pages and serves as it did, with a word to the operator; a later start rewrites it.
TEST(Store, AStoreThatCannotBeRewrittenNowServesInItsPages) {
  // What stands in the way for as long as it is held.
  using Obstacle = std::function<std::shared_ptr<void>(const std::filesystem::path& store)>;
  const std::vector<std::pair<std::string, Obstacle>> obstacles{
      {"another process has it open",
       [](const std::filesystem::path& store) {
         sqlite3* other = nullptr;
         EXPECT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
         EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM records", nullptr, nullptr, nullptr), SQLITE_OK);
         return std::shared_ptr<void>(other, sqlite3_close);
       }},
      {"the disk has no room for the copy",
       [](const std::filesystem::path& store) {
         // No file grows past the store's size, as on a full disk, and the signal of one that would is ignored.
         rlimit was{};
         getrlimit(RLIMIT_FSIZE, &was);
         const auto handler = std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limited{std::filesystem::file_size(store), was.rlim_max};
         setrlimit(RLIMIT_FSIZE, &limited);
         return std::shared_ptr<void>(nullptr, [was, handler](void*) {
           setrlimit(RLIMIT_FSIZE, &was);
           std::signal(SIGXFSZ, handler);
         });
       }},
  };
  const Store::Key keeper{"account", 7};
  const Bytes bytes(1'000, 42);
  for (const auto& [obstacle, raise] : obstacles) {
    SCOPED_TRACE(obstacle);
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "sandbox.db";
    {
      Store store(folder.path);
      store.Begin();
      for (int64_t id = 1; id <= 200; ++id) {
        store.Write({{{"account", id}, Store::Record{bytes, Store::Fields{{"name", Store::SearchedText{"Keeper"}}}}}});
      }
      store.Commit();
    }
    AskStore(file, "PRAGMA journal_mode = DELETE; PRAGMA page_size = 4096; VACUUM; PRAGMA journal_mode = WAL");
    const auto logged = std::make_shared<std::string>();
    const Log::Sink sink = Log::SetSink([logged](Log::Level, std::string_view text) { logged->append(text) += '\n'; });
    {
      const std::shared_ptr<void> held = raise(file);
      const Store store(folder.path);
      EXPECT_EQ(store.Read(keeper), bytes);
      EXPECT_EQ(store.IdsContaining("account", "name", "eepe", 3), (std::vector<int64_t>{1, 2, 3}));
    }
    EXPECT_THAT(*logged, HasSubstr("the store stays whole, in its pages of 4096 bytes, and is rewritten at a later"));
    EXPECT_THAT(*logged, testing::Not(HasSubstr("the store is rewritten")));
    EXPECT_EQ(AskStore(file, "PRAGMA page_size"), "4096");
    EXPECT_EQ(AskStore(file, "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(AskStore(file, "PRAGMA integrity_check"), "ok");
    {
      const Store store(folder.path);
      EXPECT_EQ(store.Read(keeper), bytes);
    }
    Log::SetSink(sink);
    EXPECT_THAT(*logged, HasSubstr("the store is rewritten"));
    EXPECT_EQ(AskStore(file, "PRAGMA page_size"), "2048");
  }
}

TEST(Content, ServesItsFolderAndNothingAboveIt) {
  const TemporaryFolder folder;
  ReplaceFile(folder.path / "android/common", "bundle bytes");
  const std::string big = std::string(300'000, 'b') + "end";
  ReplaceFile(folder.path / "android/big", big);
  ReplaceFile(folder.path / "private", "private bytes");
  Options options = TestOptions(Profile::New);
  options.contentFolder = folder.path;
  Server sandbox(options);

  sandbox.FailDownload("common");
  EXPECT_THAT(Fetch("/1/android/common"), HasSubstr(" 503 "));
  EXPECT_THAT(Fetch("/1/android/common"), testing::EndsWith("\r\n\r\nbundle bytes"));
  for (const char* path : {"/1/android/absent", "/1/android/../private", "/1/android/..%2Fprivate"}) {
    EXPECT_THAT(Fetch(path), HasSubstr(" 404 ")) << path;
  }
  EXPECT_THAT(sandbox.FetchedFiles(), testing::ElementsAre("common", "common", "absent"));

  const auto answer = [](const std::string& request) {
    TestClient http(contentPort);
    http.SendBytes(Bytes(request.begin(), request.end()));
    return http.ReadToEnd();
  };
  const std::pair<std::string, const char*> cases[] = {
      {"\r\n\r\n", " 400 "},
      {"GET /1/android/common\r\n\r\n", " 400 "},
      {"GET /1/android/common HTTP/1.1\r\nX: " + std::string(9000, 'x'), " 400 "},
      {"POST /1/android/common HTTP/1.1\r\n\r\n", " 405 "},
      {"GET /1/android/%zz HTTP/1.1\r\n\r\n", " 404 "},
      {"GET /1/android/com%6don?v=2 HTTP/1.0\r\n\r\n", " 200 "},
  };
  for (const auto& [request, status] : cases) EXPECT_THAT(answer(request), HasSubstr(status)) << request;
  // A body is left unread, and a request that follows the first on its connection gets no answer.
  for (const std::string after : {"Content-Length: 5\r\n\r\nhello", "\r\nGET /1/android/big HTTP/1.1\r\n\r\n"}) {
    const std::string got = answer("GET /1/android/common HTTP/1.1\r\n" + after);
    EXPECT_THAT(got, testing::StartsWith("HTTP/1.1 200 OK")) << after;
    EXPECT_THAT(got, testing::EndsWith("\r\n\r\nbundle bytes")) << after;
  }
  EXPECT_THAT(Fetch("/1/android/big"), testing::EndsWith("Content-Length: 300003\r\nConnection: close\r\n\r\n" + big));
  EXPECT_THAT(answer("HEAD /1/android/common HTTP/1.1\r\n\r\n"),
              testing::EndsWith("Content-Length: 12\r\nConnection: close\r\n\r\n"));
}

// So that a download that was cut goes on from the bytes it has.
TEST(Content, AnswersARangeWithThatPartAlone) {
  const TemporaryFolder folder;
  ReplaceFile(folder.path / "android/common", "bundle bytes");
  Options options = TestOptions(Profile::New);
  options.contentFolder = folder.path;
  const Server sandbox(options);

  struct Case {
    const char* range;
    const char* status;
    std::string end;
  };
  const auto part = [](const char* span, const char* length, const char* body) {
    return fmt::format(
        "Content-Range: bytes {}/12\r\nContent-Type: application/octet-stream\r\nContent-Length: "
        "{}\r\nConnection: close\r\n\r\n{}",
        span, length, body);
  };
  const std::string whole = "Content-Length: 12\r\nConnection: close\r\n\r\nbundle bytes";
  const Case cases[] = {
      {"bytes=7-", "206 Partial Content", part("7-11", "5", "bytes")},
      {"bytes=0-5", "206 Partial Content", part("0-5", "6", "bundle")},
      {"bytes=7-99", "206 Partial Content", part("7-11", "5", "bytes")},
      {"bytes=-5", "206 Partial Content", part("7-11", "5", "bytes")},
      {"bytes=11-11", "206 Partial Content", part("11-11", "1", "s")},
      {"bytes=12-", "416 Range Not Satisfiable", part("*", "0", "")},
      {"bytes=-0", "416 Range Not Satisfiable", part("*", "0", "")},
      // What a server may ignore: several ranges, another unit, a range that ends before it begins.
      {"bytes=0-1,4-5", "200 OK", whole},
      {"items=2-", "200 OK", whole},
      {"bytes=5-2", "200 OK", whole},
      // A malformed bound spoils the whole header, rather than leaving a range open.
      {"bytes=x-5", "200 OK", whole},
      {"bytes=2-x", "200 OK", whole},
      {"bytes=-", "200 OK", whole},
      {"bytes=99999999999999999999-", "200 OK", whole},
  };
  for (const auto& [range, status, end] : cases) {
    TestClient http(contentPort);
    const std::string request = fmt::format("GET /1/android/common HTTP/1.1\r\nRange: {}\r\n\r\n", range);
    http.SendBytes(Bytes(request.begin(), request.end()));
    const std::string answer = http.ReadToEnd();
    EXPECT_THAT(answer, testing::StartsWith(fmt::format("HTTP/1.1 {}\r\nAccept-Ranges: bytes\r\n", status))) << range;
    EXPECT_THAT(answer, testing::EndsWith(end)) << range;
  }
  EXPECT_EQ(sandbox.ResumedFiles().size(), 4) << "those that asked for a part from past the first byte";
}

}  // namespace
}  // namespace Sandbox
