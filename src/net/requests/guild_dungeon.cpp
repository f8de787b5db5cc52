/*
 * Sends the guild dungeon requests and passes their answers on. The two queries only raise a
 * signal with what came back. Entering and ending are tied together by the play context: the enter
 * answer notes the dungeon and difficulty there, and the end request reads them back.
 */
#include "net/requests/guild_dungeon.hpp"

#include "content/global_propertie.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;

void ResultGuildDungeonList(const RESULT_GUILD_DUNGEON_LIST& answer) {
  guildDungeonIconsReceived.Raise(answer.guildDungeonInfoList);
}

void ResultGuildDungeonInfo(const RESULT_GUILD_DUNGEON_INFO& answer) { guildDungeonInfoReceived.Raise(answer); }

void ResultGuildDungeonEnter(const RESULT_GUILD_DUNGEON_ENTER& answer) {
  // Both values have to be in place before RequestGuildDungeonEnd runs, because its caller passes
  // neither of them.
  GlobalPropertie::instance->SetGuildDungeonID(answer.mapID);
  GlobalPropertie::instance->difficulty = answer.difficulty;
}

// Stores the reward and raises no signal of its own.
void ResultGuildDungeonResult(const RESULT_GUILD_DUNGEON_RESULT& answer) { StoreItem(answer.finalRewardItemInfo); }

}  // namespace

void RequestGuildDungeonIconList() { Ask(REQUEST_GUILD_DUNGEON_LIST{}, ResultGuildDungeonList); }

void RequestGuildDungeonInfo(int32_t dungeonID) {
  Ask(REQUEST_GUILD_DUNGEON_INFO{.dungeonID = dungeonID}, ResultGuildDungeonInfo);
}

void RequestGuildDungeonEnter(int32_t dungeonID, Definition::Difficulty difficuty) {
  AskOnce(REQUEST_GUILD_DUNGEON_ENTER{.dungeonID = dungeonID, .difficulty = difficuty}, ResultGuildDungeonEnter);
}

// The dungeon reported is the one last noted in the play context at the time of the call.
void RequestGuildDungeonEnd(bool isWin, int32_t killCount) {
  const GlobalPropertie& context = *GlobalPropertie::instance;
  AskRunEnd(REQUEST_GUILD_DUNGEON_RESULT{.killCount = killCount,
                                         .dungeonID = context.guildDungeonID,
                                         .difficulty = context.difficulty,
                                         .isWin = isWin},
            ResultGuildDungeonResult);
}

}  // namespace ServerMessage
