// The chat server's rooms, and the history that the game server keeps of them.
#include "wire/messages/chat.hpp"

#include <algorithm>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "sandbox/guild.hpp"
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

bool IsHeroNews(ChatType type) { return type >= ChatType::UserHeroGet && type <= ChatType::UserHeroAwake2; }

// Players write chat, guild chat and news of their heroes; only the operator sends notices. A line is one row, so
// that no break in it can start what reads as another player's line.
bool IsPlayerLine(ChatType type, const std::string& text) {
  const bool isPlayers = type == ChatType::UserChat || type == ChatType::GuildChat || IsHeroNews(type);
  return isPlayers && Utf16Length(text) <= maxLineLength && !HoldsControlCharacter(text);
}

// A line begins with the nickname of the player who wrote it: "[nickname] : text", or "nickname&hero" for news of a
// hero.
bool IsWrittenBy(ChatType type, std::string_view text, const std::string& nickname) {
  return IsHeroNews(type) ? text.starts_with(nickname + "&") : text.starts_with("[" + nickname + "] : ");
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

// Only the lines on a chat connection name its player, so the connection speaks for the accounts that are signed in
// on game connections from the same address: on one device, that is the one account that plays there.
bool PlaysAt(const Session& session, const Session& chat) {
  return session.service == Service::Game && session.accountUID != 0 && session.peer == chat.peer;
}

std::vector<Player*> PlayersAt(Realm& realm, const Session& chat) {
  std::vector<Player*> players;
  for (const auto& [id, session] : realm.universe.sessions) {
    if (!PlaysAt(session, chat)) continue;
    if (Player* player = realm.FindPlayer(session.accountUID)) players.push_back(player);
  }
  return players;
}

bool IsMember(const Player& player, uint32_t room) {
  const GuildUserInfo& membership = player.guildUserInfo;
  return membership.guildMemberPermission >= GuildMemberPermission::Normal && GuildRoomOf(membership) == room;
}

bool IsMemberAt(Realm& realm, const Session& chat, uint32_t room) {
  return std::ranges::any_of(PlayersAt(realm, chat), [room](const Player* player) { return IsMember(*player, room); });
}

// The one of them who wrote the line, if any. The sessions know their accounts' names, so only the writer's account is
// read, however many play at that address.
const Player* WriterAt(Realm& realm, const Session& chat, const SEND_NEW_CHATTING_MSG& line) {
  for (const auto& [id, session] : realm.universe.sessions) {
    if (!PlaysAt(session, chat) || !IsWrittenBy(line.chatType, line.sendMsg, session.nickName)) continue;
    const Player* player = realm.FindPlayer(session.accountUID);
    if (player && IsWrittenBy(line.chatType, line.sendMsg, player->clientInfo.nickName)) return player;
  }
  return nullptr;
}

// Whether one of the guild's members plays at the connection's address. Only the accounts on the guild's roster are
// read, however many others play there.
bool HasMemberAt(Realm& realm, const Guild& guild, const Session& chat, uint32_t room) {
  return std::ranges::any_of(realm.universe.sessions, [&](const auto& entry) {
    const Session& session = entry.second;
    if (!PlaysAt(session, chat) || std::ranges::count(guild.rosterUIDs, session.accountUID) == 0) return false;
    const Player* player = realm.FindPlayer(session.accountUID);
    return player && IsMember(*player, room);
  });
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

// Guild chat is for a guild's room, and the rest for the public rooms.
bool FitsRoom(ChatType type, uint32_t room) { return IsGuildRoom(room) == (type == ChatType::GuildChat); }

// Senders draw their own lines. A line goes out only under the name of a player signed in where it comes from, with a
// type that fits its room, and into a guild's room only from one of its members. The protocol answers no line, so one
// that fails is dropped.
void Relay(Call& call, const SEND_NEW_CHATTING_MSG& line) {
  const std::optional<uint32_t> room = call.session.chatRoom;
  if (!room || !IsPlayerLine(line.chatType, line.sendMsg) || !FitsRoom(line.chatType, *room)) return;
  const Player* writer = WriterAt(call.realm, call.session, line);
  if (!writer || (IsGuildRoom(*room) && !IsMember(*writer, *room))) return;
  // A guild's room is for its members.
  const Guild* guild = IsGuildRoom(*room) ? FindGuild(call.realm, writer->guildUserInfo.guildUID) : nullptr;
  if (IsGuildRoom(*room) && !guild) return;
  for (const auto& [id, session] : call.realm.universe.sessions) {
    if (id == call.session.id || session.chatRoom != room) continue;
    if (guild && !HasMemberAt(call.realm, *guild, session, *room)) continue;
    call.realm.Send(id, line.ToByte());
  }
}

void SaveLine(Player& player, const REQUEST_SAVE_CHAT& request) {
  const bool isForGuild = request.chatType == ChatType::GuildChat;
  History* history = isForGuild ? GuildHistory(player) : PublicHistory(player, request.roomNumber);
  if (!history || !IsPlayerLine(request.chatType, request.chatString) ||
      !IsWrittenBy(request.chatType, request.chatString, player.clientInfo.nickName)) {
    return;
  }
  history->lines.push_back({request.chatString, request.chatType});
  if (CountOf(history->lines) > historyLength) history->lines.erase(history->lines.begin());
}

// A history kept before lines had to be one row may hold some that are not.
WireList<ChatMsgInfo> PlayerLines(const History& history) {
  WireList<ChatMsgInfo> lines = wireEmpty;
  std::ranges::copy_if(history.lines, std::back_inserter(lines),
                       [](const ChatMsgInfo& line) { return IsPlayerLine(line.chatType, line.chatString); });
  return lines;
}

RESULT_LOAD_CHAT LoadHistory(Player& player, const REQUEST_LOAD_CHAT& request) {
  RESULT_LOAD_CHAT answer{.chatMsgInfoList = wireEmpty};
  if (const History* history = PublicHistory(player, request.roomNumber))
    answer.chatMsgInfoList = PlayerLines(*history);
  if (const History* history = GuildHistory(player)) answer.guildChatMsgInfoList = PlayerLines(*history);
  return answer;
}

}  // namespace

void StrikeFromChat(Realm& realm, int64_t guildUID) { realm.Erase<History>(firstGuildRoom + guildUID); }

void AddChatRoutes(Routes& routes) {
  routes.Add(Service::Chat, EnterRoom);
  routes.Add(Service::Chat, Relay);
  routes.Add(SaveLine);
  routes.Add(LoadHistory);
}

}  // namespace Sandbox
