// The chat server's rooms, and the history that the game server keeps of them.
#include "wire/messages/chat.hpp"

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

RESULT_CHATTING_ROOM_ENTER EnterRoom(Call& call, const REQUEST_CHATTING_ROOM_ENTER& request) {
  call.session.chatRoom = request.RoomNumber;
  return {.RoomNumber = request.RoomNumber};
}

// Senders draw their own lines.
void Relay(Call& call, const SEND_NEW_CHATTING_MSG& line) {
  if (!call.session.chatRoom || !IsPlayerLine(line.chatType, line.sendMsg)) return;
  for (const auto& [id, session] : call.realm.universe.sessions) {
    if (id != call.session.id && session.chatRoom == call.session.chatRoom) call.realm.Send(id, line.ToByte());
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
