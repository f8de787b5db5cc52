// Chat rooms, chat lines and the stored history.
#pragma once

#include "base/signal.hpp"
#include "wire/definition/social.hpp"
#include "wire/records/social.hpp"

class SocketClient;
namespace Nexo {
class buffer;
}

namespace ServerMessage {

// Every line for the chat window, whoever produces it: players, notices, the system and hero events.
inline Signal<const std::string&, Definition::ChatType> chatLinePosted;
// What a player wrote, whatever type they gave it, as the window may draw it: one row, without markup.
std::string PlayersWords(std::string_view text);

// The public room, which the device remembers.
uint32_t LastEnteredChatRoomNumber();
void SetLastEnteredChatRoomNumber(uint32_t roomNumber);

void RequestChattingRoomEnter(uint32_t roomNumber);
// The chat window announces the public room with this number.
inline Signal<uint32_t> chatRoomEntered;
void RequestGuildChattingRoomEnter();
// A chat server refused what the connection asked, an entry say: the request is no longer awaited, and the game takes
// no notice, since it concerns that room alone.
void ChatRefused(SocketClient& connection, const Nexo::buffer& message);

// The sender's own line does not come back, so post it too.
// False when the line cannot go: a guild line from one who is not a member.
// A line written while the game connection is not signed in waits for the sign-in, since the chat server takes lines
// only from players who are signed in.
bool RequestSendChattingMsg(const std::string& msg, Definition::ChatType chatType);
// Sends the lines held back until the sign-in, but no guild line of one who has left the guild meanwhile.
void SendHeldChatLines();
// For a switch to another account, under whose name they would not pass.
void DropHeldChatLines();

// Only the first call of a run asks.
void RequestLoadChat();
// The public lines and then the guild's, which replace the chat window's history.
inline Signal<const std::vector<MsgStruct::ChatMsgInfo>&> chatHistoryLoaded;

}  // namespace ServerMessage
