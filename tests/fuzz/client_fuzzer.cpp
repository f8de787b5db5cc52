// Plays a server that talks nonsense to a signed-in client in its lobby. An input is a series of exchanges: a request
// and the body of its answer, or a push. A handler may throw or complain, but nothing worse. An answer that starts a
// battle ends the input, and the client is brought back to the lobby for the next.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/tables/global_data.hpp"
#include "heroes/awake/hero_awake_window.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "net/connections.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/equipment.hpp"
#include "net/requests/guild.hpp"
#include "net/requests/guild_dungeon.hpp"
#include "net/requests/guild_war.hpp"
#include "net/requests/heroes.hpp"
#include "net/requests/mail.hpp"
#include "net/requests/modes.hpp"
#include "net/requests/profile.hpp"
#include "net/requests/quests.hpp"
#include "net/requests/session.hpp"
#include "net/requests/shops.hpp"
#include "net/requests/stages.hpp"
#include "tests/fuzz/fuzz_records.hpp"
#include "tests/fuzz/signed_in_client.hpp"
#include "wire/catalogue.hpp"
#include "wire/codec.hpp"

namespace {

using namespace ServerMessage;
using namespace FuzzRecords;
using Definition::Protocol;

constexpr int32_t stage = 31001;
constexpr auto daily = Definition::QuestType{1};
constexpr auto easy = Definition::Difficulty{1};
constexpr auto toSubMaster = Definition::ChangePermissionType::ChangeSubGuildMaster;
constexpr auto subMaster = Definition::GuildMemberPermission::SubGuildMaster;

// The saved session has the history loaded, and a second request for it is never sent.
void LoadChatAgain() {
  instance->isLoadChat = false;
  RequestLoadChat();
}

// As a player asks from it, the hero's detail window is open on the first hero when the request goes, so that its
// answer finds the window shown; the awake piece's is asked from the piece's own window above it.
void FromHeroDetail() {
  HeroInfoWindow::instance->Init(GlobalData::instance->MonsterAttributeMap(ServerMessage::HeroInfoMap(hero).iD), hero);
}

void FromAwakePiece() {
  FromHeroDetail();
  HeroInfoWindow::instance->MessageAwake();
  HeroAwakeWindow::instance->MessageAwakePiece(1);
}

// Every request that awaits an answer, with arguments that name the player's records. New ones go at the end; a longer
// table changes what the bytes of a kept input pick, and the kept inputs must then be written again.
// clang-format off
constexpr void (*kRequests[])() = {
    RequestAccountLogin, LoadChatAgain, RequestRecommendInfo, BuyGold, BuyStamina, ChargeFreeStamina,
    RequestArenaInfo, RequestEliteArenaInfo, RequestChargeArenaStamina, RequestArenaRankList, RequestEliteArenaRankList,
    RequestArenaBattleLog, ResquestEliteArenaBattleLog, RequestEnterEliteArena, RequestContinueSurvival,
    RequestGuildInfo, RequestGuildRecommend, RequestGuildMemberList, RequestGuildDungeonIconList, RequestGuildWarInfo,
    RequestGuildWarTileList, RequestGuildWarReward, RequestShopItemList, RequestArenaShopList, RequestIAPBuyInfo,
    [] { RequestConnectAccount(0); },           [] { ChangeNickname("Pip"); },
    [] { ChangeEmblem("Leon"); },               [] { RequestEnterRecommender("Pip"); },
    [] { RequestEnterCoupone("GIFT"); },        [] { RequestQuestUpdate(daily, 1, 1); },
    [] { RequestQuestGetReward(daily, 1); },    [] { FromHeroDetail(); HeroEnchant(hero); },
    [] { FromHeroDetail(); HeroSKillUpgrade(hero, 0); }, [] { FromAwakePiece(); ReleaseAwakePiece(hero, 1); },
    [] { RequestReleaseHero(soulStone); },      [] { RequestUseExpItem(hero, potion); },
    [] { RequestHeroEquipItem(hero, 2, armour); }, [] { RequestHeroUnequipItem(sword); },
    [] { RequestHeroEquipRune(hero, 2, runeSpare); }, [] { RequestHeroUnequipRune(runeWorn); },
    [] { RequestEnchantRune(runeWorn, {runeSpare}); }, [] { ReadMail(1); },
    [] { RequestSendMailUser(1, "Hello"); },    [] { SearchUser("Pip"); },
    [] { RequestGuildCreate("Owls", "", 1); },  [] { SearchGuild("Owls"); },
    [] { SearchGuildUser("Pip"); },             [] { RequestGuildJoin({}, false); },
    [] { RequestGuildInvite(1); },              [] { RequestGuildDungeonInfo(1); },
    [] { RequestGuildWarTileInfo(1); },         [] { RequestGuildWarRank(1); },
    [] { RequestGuildWarLog(1); },              [] { RequestGuildWarEnter(1); },
    [] { RequestGuildWarEnd(true, 1); },        [] { BuyLuckyBox(1, key); },
    [] { RequestUserShopBuy(1); },              [] { RequestArenaShopBuy(1); },
    [] { RequestBuyCash("1", "receipt"); },     [] { RequestEnterStage(stage); },
    [] { RequestEndStage(stage, true, {}, 1); }, [] { RequestUseRaidTicket(stage, 1); },
    [] { RequestBuyPlayCount(stage); },         [] { RequestEnterMine(stage); },
    [] { RequestMineEnd(stage, true, 1, 1, 1, 1); }, [] { RequestEnterBossRaid(1); },
    [] { EndRaidGame(true, {hero}); },          [] { RequestEnterDefendingChampion(1, easy); },
    [] { EndDenfendingChampion(true, {hero}); }, [] { RequestEnterSurvival(hero); },
    [] { RequestEndSurvival(true, {}); },       [] { RequestEnterArena({}); },
    [] { EndArenaGame(true); },                 [] { RequestArenaRewardList(1); },
    RequestHelloServerHost, RequestGuildChattingRoomEnter,
    [] { RequestChattingRoomEnter(Driver::DefaultChattingRoomNumber); },
    [] { RequestChangeArenaDeck({hero}); },     [] { RequestChangeEliteArenaDeck({hero}); },
    [] { RequestEliteArenaRewardList(1); },     [] { EndEliteArenaGame(true); },
    [] { RequestGuildPermission(2, "Pip", toSubMaster, subMaster); },
    [] { RequestGuildEditInfo(1, "Owls", "", Definition::GuildJoinType::Auto, 0); },
    [] { RequestGuildDungeonEnter(1, easy); },  [] { RequestGuildDungeonEnd(true, 1); },
    [] { RequestEnterDefender(1); },            [] { EndDenfender(true, 1, {hero}); },
    [] { RequestTutorialStart(1); },            [] { SignedInClient::Shared().ConnectGameAfresh(); },
};
// clang-format on

// Every push that the client listens to, the battle's reports included.
constexpr Protocol kPushes[] = {
    MsgStruct::SEND_MAIL::protocol,
    MsgStruct::SEND_ARENA_SEASON_RESET::protocol,
    MsgStruct::RESULT_KICK::protocol,
    MsgStruct::SEND_GUILD_PERMISSION::protocol,
    MsgStruct::RESULT_GUILD_WAR_INFO::protocol,
    MsgStruct::REFRESH_ENABLE_CONTENTS::protocol,
    MsgStruct::SEND_CHATTING_MSG::protocol,
    MsgStruct::SEND_NEW_CHATTING_MSG::protocol,
    MsgStruct::SEND_NOTICE_MSG::protocol,
    Protocol::ERROR_MSG,
    Protocol::REQUEST_BATTLE_SELECT_HERO,
    Protocol::REQUEST_BATTLE_IDLE,
    Protocol::REQUEST_BATTLE_RUNAWAY,
    Protocol::REQUEST_BATTLE_MOVEATTACK,
    Protocol::REQUEST_BATTLE_MOVETOPOINT,
    Protocol::REQUEST_BATTLE_ATTACK,
    Protocol::REQUEST_BATTLE_ONDAMAGE,
    Protocol::REQUEST_BATTLE_FREEZE,
    Protocol::REQUEST_BATTLE_DIE,
    Protocol::REQUEST_BATTLE_SUMMON_MONSTER,
    Protocol::RESULT_SET_GAME_SPEED,
};

constexpr int paddedBody = 2048;
constexpr uint32_t uniqueID = 1;

// Sets the 64-bit number numbered `wanted`, in the order in which the fields are encoded, to `value`, and counts them
// all. The texts and lists of a default record are absent, and hold none.
struct Int64Field {
  int wanted = -1;
  int64_t value = 0;
  int seen = 0;

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Visit(fields), ...);
  }

  template <class T>
  void Visit(T& field) {
    if constexpr (std::is_same_v<T, int64_t>) {
      if (seen++ == wanted) field = value;
    } else if constexpr (Wire::Record<T>) {
      field.VisitFields(*this);
    }
  }
};

// A message as a server would send it with every field at its default: texts and lists absent, and dates on the first
// day of the calendar. An input writes over its start, so a short input is a whole message, and a date behind what it
// wrote still reads, where twelve zero bytes would not. Its 64-bit numbers are where an answer names the records.
struct DefaultBody {
  std::vector<uint8_t> bytes;
  std::vector<size_t> int64Offsets;
};

const std::unordered_map<Protocol, DefaultBody>& DefaultBodies() {
  static const auto bodies = [] {
    std::unordered_map<Protocol, DefaultBody> made;
    const uint32_t lastID = MsgStruct::SMESSAGE_REQUEST::gPeckitUniqueID;  // some answers draw an id when built
    const auto encoded = []<class Message>(const Message& message) {
      const Nexo::buffer frame = message.ToByte();
      const auto bytes = frame.data().subspan(MsgStruct::SMESSAGE_HEAD::bodyPosition);
      return std::vector<uint8_t>(bytes.begin(), bytes.end());
    };
    const auto add = [&]<class Message>(const Message& message) {
      if (made.contains(Message::protocol)) return;  // the sign-in answer that succeeds is listed first
      DefaultBody& body = made[Message::protocol];
      body.bytes = encoded(message);
      Int64Field counted;
      Message(message).VisitFields(counted);
      // Where each number lies: the first byte that a marked copy changes.
      constexpr int64_t mark = 0x5a5a5a5a5a5a5a5a;
      for (int field = 0; field < counted.seen; ++field) {
        Message marked = message;
        Int64Field marker{.wanted = field, .value = mark};
        marked.VisitFields(marker);
        const std::vector<uint8_t> bytes = encoded(marked);
        const auto differs = std::ranges::mismatch(body.bytes, bytes);
        if (differs.in1 != body.bytes.end()) body.int64Offsets.push_back(differs.in1 - body.bytes.begin());
      }
    };
#define VYR_ADD_DEFAULT(Type) add(MsgStruct::Type{});
    VYR_MESSAGES(VYR_ADD_DEFAULT)
#undef VYR_ADD_DEFAULT
    MsgStruct::SMESSAGE_REQUEST::gPeckitUniqueID = lastID;
    return made;
  }();
  return bodies;
}

// The default body with what the input wrote over its start. Then the input may name a held record in each of its
// 64-bit numbers: the records are found in tables that leave the search no comparison to learn their eight bytes from,
// and so an answer about a held record is a choice away.
std::vector<uint8_t> Body(Protocol protocol, FuzzedDataProvider& input) {
  const auto found = DefaultBodies().find(protocol);
  static const DefaultBody none;
  const DefaultBody& made = found != DefaultBodies().end() ? found->second : none;
  std::vector<uint8_t> body = made.bytes;
  body.resize(std::max<size_t>(body.size(), paddedBody));
  std::vector<size_t> named(made.int64Offsets.size());  // 0 for none, or one more than the index of the held uid
  for (size_t& choice : named) choice = input.ConsumeIntegralInRange<size_t>(0, std::size(uids));
  const std::vector<uint8_t> written = input.ConsumeBytes<uint8_t>(input.ConsumeIntegral<uint8_t>());
  std::ranges::copy(written, body.begin());
  for (size_t i = 0; i < named.size(); ++i) {
    if (named[i] != 0) std::memcpy(body.data() + made.int64Offsets[i], &uids[named[i] - 1], sizeof(int64_t));
  }
  return body;
}

std::vector<SocketClient*> Connections() {
  return {&GameSocket::instance(), &ChattingSocket::instance(), &GuildChattingSocket::instance(),
          &HostSocket::instance()};
}

struct Awaited {
  SocketClient* connection;
  Protocol protocol;
  int64_t uniqueID;
};

// Takes the request for sent, and gives the id of its answer and the connection it comes on. A request waits parked
// while its connection is down, but for the sign-in, which is queued whether or not it is up. A greeting on a fresh
// socket goes out at once, and is awaited by the id it went with.
Awaited Await(void (*request)()) {
  std::vector<size_t> awaitedBefore;
  for (SocketClient* connection : Connections()) {
    connection->ResendPacketList.clear();
    connection->SendPacketList.clear();
    awaitedBefore.push_back(connection->ResultPacketList.size());
  }
  request();
  const std::vector<SocketClient*> connections = Connections();
  for (SocketClient* connection : connections) {
    for (std::deque<SocketClient::SendPacket>* list : {&connection->ResendPacketList, &connection->SendPacketList}) {
      const auto packet = std::ranges::find_if(*list, [](const auto& waiting) { return bool(waiting.ResultCallBack); });
      if (packet == list->end()) continue;
      const Protocol protocol = packet->ResultProtocol;
      connection->ResultPacketList.push_back({uniqueID, protocol, packet->ResultCallBack, 0});
      list->erase(packet);
      return {connection, protocol, uniqueID};
    }
  }
  for (size_t i = 0; i < connections.size(); ++i) {
    const std::deque<SocketClient::ResultPacket>& awaited = connections[i]->ResultPacketList;
    if (awaited.size() > awaitedBefore[i]) {
      return {connections[i], awaited.back().ResultProtocol, awaited.back().PacketUniqueID};
    }
  }
  return {&GameSocket::instance(), Protocol::NULL_REQUEST, uniqueID};
}

void Exchange(SignedInClient& client, FuzzedDataProvider& input) {
  const Awaited awaited = input.ConsumeIntegralInRange(0, 7) == 0
                              ? Awaited{&GameSocket::instance(), input.PickValueInArray(kPushes), uniqueID}
                              : Await(input.PickValueInArray(kRequests));
  std::vector<uint8_t> body = Body(awaited.protocol, input);

  const auto length = static_cast<uint32_t>(body.size());
  Nexo::buffer frame(MsgStruct::SMESSAGE_HEAD::bodyPosition + static_cast<int>(length));
  for (const uint32_t field :
       {length, static_cast<uint32_t>(awaited.protocol), static_cast<uint32_t>(awaited.uniqueID)})
    frame.append(field);
  frame.append(Nexo::buffer(std::move(body)));
  awaited.connection->OnMessageMainThread(frame);
  // A client reads what has come in once a frame, so the next message may come in the same frame or the one after.
  if (input.ConsumeBool()) client.Frames(1);
}

}  // namespace

// Every allocation and release keeps the stack that made it, for the report of a fault. Ten frames reach from the
// allocation to the handler that asked for it; the thirty of the default take a tenth of the run. ASAN_OPTIONS can ask
// for more when a fault is replayed.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name, which it asks for at start
extern "C" const char* __asan_default_options() { return "malloc_context_size=10"; }

// The client lives from input to input, and what one of them leaves in its state is no leak; a search for leaks after
// each would take most of the time. Unless it is asked for, leaks are only looked for when the run ends.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static std::vector<char*> arguments(*argv, *argv + *argc);
  static char noLeakSearch[] = "-detect_leaks=0";
  const bool asked =
      std::ranges::any_of(arguments, [](std::string_view argument) { return argument.starts_with("-detect_leaks="); });
  if (!asked) arguments.insert(arguments.begin() + 1, noLeakSearch);
  arguments.push_back(nullptr);
  *argc = static_cast<int>(arguments.size()) - 1;
  *argv = arguments.data();
  SignedInClient::Shared();  // built before the first input, whose time limit it would take up
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SignedInClient* const client = &SignedInClient::Shared();
  client->Restore();
  FuzzedDataProvider input(data, size);
  while (input.remaining_bytes() > 0 && !client->BattleBegun()) Exchange(*client, input);
  client->Frames(1);  // what the last message set going
  return 0;
}
