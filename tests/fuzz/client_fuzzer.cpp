// Plays a server that talks nonsense to a signed-in client in its lobby. An input is a series of exchanges: a request
// and the body of its answer, or a push. A handler may throw or complain, but nothing worse. An answer that starts a
// battle ends the input, and the client is brought back to the lobby for the next.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <string_view>
#include <vector>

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
#include "tests/fuzz/signed_in_client.hpp"
#include "wire/catalogue.hpp"

namespace {

using namespace ServerMessage;
using Definition::Protocol;

constexpr int64_t hero = 1, item = 7;
constexpr int32_t stage = 31001;
constexpr auto daily = Definition::QuestType{1};
constexpr auto easy = Definition::Difficulty{1};

// clang-format off
constexpr void (*kRequests[])() = {
    RequestAccountLogin, RequestLoadChat, RequestRecommendInfo, BuyGold, BuyStamina, ChargeFreeStamina,
    RequestArenaInfo, RequestEliteArenaInfo, RequestChargeArenaStamina, RequestArenaRankList, RequestEliteArenaRankList,
    RequestArenaBattleLog, ResquestEliteArenaBattleLog, RequestEnterEliteArena, RequestContinueSurvival,
    RequestGuildInfo, RequestGuildRecommend, RequestGuildMemberList, RequestGuildDungeonIconList, RequestGuildWarInfo,
    RequestGuildWarTileList, RequestGuildWarReward, RequestShopItemList, RequestArenaShopList, RequestIAPBuyInfo,
    [] { RequestConnectAccount(0); },           [] { ChangeNickname("Pip"); },
    [] { ChangeEmblem("Leon"); },               [] { RequestEnterRecommender("Pip"); },
    [] { RequestEnterCoupone("GIFT"); },        [] { RequestQuestUpdate(daily, 1, 1); },
    [] { RequestQuestGetReward(daily, 1); },    [] { HeroEnchant(hero); },
    [] { HeroSKillUpgrade(hero, 0); },          [] { ReleaseAwakePiece(hero, 1); },
    [] { RequestReleaseHero(item); },           [] { RequestUseExpItem(hero, item); },
    [] { RequestHeroEquipItem(hero, 0, item); }, [] { RequestHeroUnequipItem(item); },
    [] { RequestHeroEquipRune(hero, 0, item); }, [] { RequestHeroUnequipRune(item); },
    [] { RequestEnchantRune(item, {}); },       [] { ReadMail(1); },
    [] { RequestSendMailUser(1, "Hello"); },    [] { SearchUser("Pip"); },
    [] { RequestGuildCreate("Owls", "", 1); },  [] { SearchGuild("Owls"); },
    [] { SearchGuildUser("Pip"); },             [] { RequestGuildJoin({}, false); },
    [] { RequestGuildInvite(1); },              [] { RequestGuildDungeonInfo(1); },
    [] { RequestGuildWarTileInfo(1); },         [] { RequestGuildWarRank(1); },
    [] { RequestGuildWarLog(1); },              [] { RequestGuildWarEnter(1); },
    [] { RequestGuildWarEnd(true, 1); },        [] { BuyLuckyBox(1, item); },
    [] { RequestUserShopBuy(1); },              [] { RequestArenaShopBuy(1); },
    [] { RequestBuyCash("1", "receipt"); },     [] { RequestEnterStage(stage); },
    [] { RequestEndStage(stage, true, {}, 1); }, [] { RequestUseRaidTicket(stage, 1); },
    [] { RequestBuyPlayCount(stage); },         [] { RequestEnterMine(stage); },
    [] { RequestMineEnd(stage, true, 1, 1, 1, 1); }, [] { RequestEnterBossRaid(1); },
    [] { EndRaidGame(true, {hero}); },          [] { RequestEnterDefendingChampion(1, easy); },
    [] { EndDenfendingChampion(true, {hero}); }, [] { RequestEnterSurvival(hero); },
    [] { RequestEndSurvival(true, {}); },       [] { RequestEnterArena({}); },
    [] { EndArenaGame(true); },                 [] { RequestArenaRewardList(1); },
};
// clang-format on

constexpr Protocol kPushes[] = {MsgStruct::SEND_MAIL::protocol,
                                MsgStruct::SEND_ARENA_SEASON_RESET::protocol,
                                MsgStruct::RESULT_KICK::protocol,
                                MsgStruct::SEND_GUILD_PERMISSION::protocol,
                                MsgStruct::RESULT_GUILD_WAR_INFO::protocol,
                                MsgStruct::REFRESH_ENABLE_CONTENTS::protocol,
                                MsgStruct::SEND_CHATTING_MSG::protocol,
                                MsgStruct::SEND_NEW_CHATTING_MSG::protocol,
                                MsgStruct::SEND_NOTICE_MSG::protocol,
                                Protocol::ERROR_MSG};

constexpr int paddedBody = 2048;
constexpr uint32_t uniqueID = 1;

// Takes the request for sent, and gives the id of its answer.
Protocol Await(void (*request)()) {
  GameSocket& socket = GameSocket::instance();
  socket.ResendPacketList.clear();
  request();
  if (socket.ResendPacketList.empty()) return Protocol::NULL_REQUEST;
  const SocketClient::SendPacket& packet = socket.ResendPacketList.front();
  socket.ResultPacketList.push_back({uniqueID, packet.ResultProtocol, packet.ResultCallBack, 0});
  return packet.ResultProtocol;
}

void Exchange(SignedInClient& client, FuzzedDataProvider& input) {
  const Protocol protocol = input.ConsumeIntegralInRange(0, 7) == 0 ? input.PickValueInArray(kPushes)
                                                                    : Await(input.PickValueInArray(kRequests));
  // Zeros read as empty texts and lists, so with them behind it a short body is a whole message.
  std::vector<uint8_t> body = input.ConsumeBytes<uint8_t>(input.ConsumeIntegral<uint8_t>());
  body.resize(paddedBody);

  Nexo::buffer frame(MsgStruct::SMESSAGE_HEAD::bodyPosition + paddedBody);
  for (const uint32_t field : {uint32_t{paddedBody}, static_cast<uint32_t>(protocol), uniqueID}) frame.append(field);
  frame.append(Nexo::buffer(std::move(body)));
  GameSocket::instance().OnMessageMainThread(frame);
  // A client reads what has come in once a frame, so the next message may come in the same frame or the one after.
  if (input.ConsumeBool()) client.Frames(1);
}

}  // namespace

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
