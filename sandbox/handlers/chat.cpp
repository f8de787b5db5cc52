// The chat server's rooms, and the history that the game server keeps of them.
#include "wire/messages/chat.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "base/utf16.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"

namespace Sandbox {
namespace {

constexpr int firstGuildRoom = 1000;
constexpr int historyLength = 30;
// The longest text, with the name that the client puts before it.
constexpr int maxLineLength = 2 * MAX_CHATTING_MSG_LENGTH;

// One for each room.
struct History {
  static constexpr char kind[] = "chat history";
  WireList<ChatMsgInfo> lines = wireEmpty;
  WIRE_FIELDS(lines)
};

// Only the operator sends notices.
bool IsPlayerLine(ChatType type, const std::string& text) {
  return type != ChatType::Notice && type != ChatType::System && Utf16Length(text) <= maxLineLength;
}

History* PublicHistory(Player& player, int room) {
  return room >= 0 && room < firstGuildRoom ? &player.realm.State<History>(room) : nullptr;
}

History* GuildHistory(Player& player) {
  const GuildUserInfo& membership = player.guildUserInfo;
  if (membership.guildMemberPermission < GuildMemberPermission::Normal) return nullptr;
  return &player.realm.State<History>(firstGuildRoom + membership.guildUID);
}

bool IsGuildRoom(uint32_t room) { return room >= firstGuildRoom; }

// As the client numbers it.
uint32_t GuildRoomOf(const GuildUserInfo& membership) {
  return static_cast<uint32_t>(firstGuildRoom) + static_cast<uint32_t>(membership.guildUID);
}

// Nothing on the chat connection names its player, so a chat connection speaks for the accounts that are signed in
// on game connections from the same address: on one device, that is the one account that plays there.
std::vector<Player*> PlayersAt(Realm& realm, const Session& chat) {
  std::vector<Player*> players;
  for (const auto& [id, session] : realm.universe.sessions) {
    if (session.service != Service::Game || session.accountUID == 0 || session.peer != chat.peer) continue;
    if (Player* player = realm.FindPlayer(session.accountUID)) players.push_back(player);
  }
  return players;
}

bool IsMemberAt(Realm& realm, const Session& chat, uint32_t room) {
  return std::ranges::any_of(PlayersAt(realm, chat), [room](const Player* player) {
    const GuildUserInfo& membership = player->guildUserInfo;
    return membership.guildMemberPermission >= GuildMemberPermission::Normal && GuildRoomOf(membership) == room;
  });
}

// Whether its lines may come from and go to that connection. A guild's room is for its members.
bool MayUse(Realm& realm, const Session& chat, uint32_t room) {
  return !IsGuildRoom(room) || IsMemberAt(realm, chat, room);
}

// A client may enter its guild's room before its game connection has signed in, so that entry is only refused where
// the accounts at its address are known and none belongs; no line comes or goes until a member is there.
RESULT_CHATTING_ROOM_ENTER EnterRoom(Call& call, const REQUEST_CHATTING_ROOM_ENTER& request) {
  const uint32_t room = request.RoomNumber;
  const bool isUnknown = PlayersAt(call.realm, call.session).empty();
  Require(!IsGuildRoom(room) || isUnknown || IsMemberAt(call.realm, call.session, room),
          ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  call.session.chatRoom = room;
  return {.RoomNumber = room};
}

// Senders draw their own lines.
void Relay(Call& call, const SEND_NEW_CHATTING_MSG& line) {
  const std::optional<uint32_t> room = call.session.chatRoom;
  if (!room || !IsPlayerLine(line.chatType, line.sendMsg) || !MayUse(call.realm, call.session, *room)) return;
  for (const auto& [id, session] : call.realm.universe.sessions) {
    if (id == call.session.id || session.chatRoom != room || !MayUse(call.realm, session, *room)) continue;
    call.realm.Send(id, line.ToByte());
  }
}

void SaveLine(Player& player, const REQUEST_SAVE_CHAT& request) {
  const bool isForGuild = request.chatType == ChatType::GuildChat;
  History* history = isForGuild ? GuildHistory(player) : PublicHistory(player, request.roomNumber);
  if (!history || !IsPlayerLine(request.chatType, request.chatString)) return;
  history->lines.push_back({request.chatString, request.chatType});
  if (CountOf(history->lines) > historyLength) history->lines.erase(history->lines.begin());
}

RESULT_LOAD_CHAT LoadHistory(Player& player, const REQUEST_LOAD_CHAT& request) {
  RESULT_LOAD_CHAT answer{.chatMsgInfoList = wireEmpty};
  if (const History* history = PublicHistory(player, request.roomNumber)) answer.chatMsgInfoList = history->lines;
  if (const History* history = GuildHistory(player)) answer.guildChatMsgInfoList = history->lines;
  return answer;
}

}  // namespace

void AddChatRoutes(Routes& routes) {
  routes.Add(Service::Chat, EnterRoom);
  routes.Add(Service::Chat, Relay);
  routes.Add(SaveLine);
  routes.Add(LoadHistory);
}

}  // namespace Sandbox
