/*
 * Enters the public and the guild chat rooms, each over its own connection, and sends the player's
 * lines. A line goes two ways: to the chat server for the room, and to the game server, which
 * saves it for the history. While the game connection is not signed in, the chat server's share
 * waits in `heldChatLines` until `SendHeldChatLines` or `DropHeldChatLines` empties it. The loaded
 * history is stripped of markup before the chat window gets it.
 */
#include "net/requests/chat.hpp"

#include <string>
#include <utility>
#include <vector>

#include "base/strings.hpp"
#include "engine/services/preferences.hpp"
#include "net/connections.hpp"
#include "net/request.hpp"
#include "net/server_message.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/error.hpp"

namespace ServerMessage {
namespace {

using namespace MsgStruct;
using Definition::ChatType;

// The key under which devices have stored their room: with another one they would fall back to the
// default room.
constexpr const char* kLastRoomKey = "LastEnteredChatRoomNumber";
constexpr uint32_t kFirstGuildRoom = 1000;

// Lines written while the game connection was not signed in, oldest first.
std::vector<std::pair<std::string, ChatType>> heldChatLines;

// Saving and loading both use this number, so the history is asked for under the room that lines
// are saved under. Guild lines are saved with the public room's number too.
int32_t HistoryRoom() { return static_cast<int32_t>(LastEnteredChatRoomNumber()); }

void EnterRoom(SocketClient& connection, uint32_t roomNumber, void (*handler)(const RESULT_CHATTING_ROOM_ENTER&)) {
  connection.Send(REQUEST_CHATTING_ROOM_ENTER{.RoomNumber = roomNumber}, Protocol::RESULT_CHATTING_ROOM_ENTER,
                  Reading<RESULT_CHATTING_ROOM_ENTER>(handler));
}

void ResultChattingRoomEnter(const RESULT_CHATTING_ROOM_ENTER& answer) {
  chatRoomEntered.Raise(answer.RoomNumber);
  ChattingSocket::instance().AllResendMsgSend();
}

// A player who joined while the connection was up is in the room only now.
void ResultGuildChattingRoomEnter(const RESULT_CHATTING_ROOM_ENTER&) {
  GuildChattingSocket& guildChat = GuildChattingSocket::instance();
  // Read from the membership now instead of set to true: the player may have left the guild while
  // the entry was awaited, and `ForgetGuild` must not be undone.
  guildChat.staysOpen = IsGuildMember();
  guildChat.AllResendMsgSend();
}

// The history holds what players wrote, under whatever type they gave it.
void ResultLoadChat(const RESULT_LOAD_CHAT& answer) {
  std::vector<ChatMsgInfo> history = answer.chatMsgInfoList;
  history.insert(history.end(), answer.guildChatMsgInfoList.begin(), answer.guildChatMsgInfoList.end());
  for (ChatMsgInfo& line : history) line.chatString = PlayersWords(line.chatString);
  chatHistoryLoaded.Raise(history);
  // Posted after the history, which replaces the window's lines and would wipe out an earlier
  // welcome.
  if (!instance->welcomeMsg.empty()) chatLinePosted.Raise(instance->welcomeMsg, ChatType::Notice);
}

// Every type but `GuildChat` goes to the public room. Membership is not checked here, so both
// callers do it first.
void SendLine(const std::string& msg, ChatType chatType) {
  const SEND_NEW_CHATTING_MSG line{.chatType = chatType, .sendMsg = msg};
  if (chatType == ChatType::GuildChat) return GuildChattingSocket::instance().Send(line);
  ChattingSocket::instance().Send(line);
}

}  // namespace

std::string PlayersWords(std::string_view text) { return WithoutMarkup(OnOneRow(text)); }

uint32_t LastEnteredChatRoomNumber() {
  return static_cast<uint32_t>(Preferences::GetInt(kLastRoomKey, Driver::DefaultChattingRoomNumber));
}

void SetLastEnteredChatRoomNumber(uint32_t roomNumber) {
  Preferences::SetInt(kLastRoomKey, static_cast<int>(roomNumber));
  Preferences::SaveInBackground();
}

void RequestChattingRoomEnter(uint32_t roomNumber) {
  // Stored before the server answers, so a line written meanwhile is already saved under the new
  // room.
  SetLastEnteredChatRoomNumber(roomNumber);
  EnterRoom(ChattingSocket::instance(), roomNumber, ResultChattingRoomEnter);
}

void RequestGuildChattingRoomEnter() {
  // Guild 25 gets room 1025. The membership must be in the player state before this is called, as
  // the number is made from it.
  const uint32_t roomNumber = kFirstGuildRoom + static_cast<uint32_t>(instance->guildUserInfo.guildUID);
  EnterRoom(GuildChattingSocket::instance(), roomNumber, ResultGuildChattingRoomEnter);
}

void ChatRefused(SocketClient& connection, const Nexo::buffer& message) {
  const auto error = Nexo::buffer(message).extract<SMESSAGE_ERROR>();
  Log::Info("the chat server refused {}: {}", EnumName(error.ErrorCmdCommand), EnumName(error.errorCode));
  // The refused request leaves the list before the connection sends on, so it is not among what is
  // sent.
  connection.RemoveResultAndResendList(error.packetUniqueID, error.ErrorCmdCommand);
  connection.SendToServer();
}

bool RequestSendChattingMsg(const std::string& msg, ChatType chatType) {
  if (chatType == ChatType::GuildChat && !IsGuildMember()) return false;
  const GameSocket& game = GameSocket::instance();
  // The flag alone does not settle it: the connection may be down, or a sign-in may still be
  // awaited.
  const bool isSignedIn = game.IsLogin && game.IsConnected() && !game.Awaits(Protocol::RESPONSE_ACCOUNT_LOGIN);
  if (isSignedIn) {
    SendLine(msg, chatType);
  } else {
    // Only the chat server's share is held; the request to save the line goes out below in either
    // case.
    heldChatLines.emplace_back(msg, chatType);
  }
  // This parks while the connection is down, and so brings the sign-in.
  GameSocket::instance().Send(REQUEST_SAVE_CHAT{.chatString = msg, .chatType = chatType, .roomNumber = HistoryRoom()},
                              Protocol::RESULT_SAVE_CHAT);
  // True for a held line as well, although it may yet be dropped.
  return true;
}

void SendHeldChatLines() {
  // The list is emptied before the first line is sent, so no line goes out twice, and one held
  // meanwhile lands in the new list without disturbing the loop.
  for (const auto& [msg, chatType] : std::exchange(heldChatLines, {})) {
    if (chatType != ChatType::GuildChat || IsGuildMember()) SendLine(msg, chatType);
  }
}

void DropHeldChatLines() { heldChatLines.clear(); }

void RequestLoadChat() {
  // The flag is set when asking, not when answered, so a second call during the wait asks nothing
  // either.
  if (std::exchange(instance->isLoadChat, true)) return;
  Ask(REQUEST_LOAD_CHAT{.roomNumber = HistoryRoom()}, ResultLoadChat);
}

}  // namespace ServerMessage
