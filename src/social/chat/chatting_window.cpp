/*
 * Collects chat lines in chatMsgInfoList and draws those that pass the filter into a single label.
 * A received line is saved and then printed; a new filter or a loaded history empties the label
 * and prints the saved lines again. The filter also picks the room for typed lines. Drawing only
 * raises hasUnseenLine, and OnLateFrame does the scrolling.
 */
#include "social/chat/chatting_window.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "engine/services/preferences.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/guild.hpp"
#include "net/server_message.hpp"
#include "social/chat/btn_chat.hpp"
#include "social/chat/chat_lines.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/text/localization.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

constexpr const char* filterKey = "LastChatType";
constexpr int maxSavedLines = 200;
constexpr int maxShownLines = 50;
constexpr uint32_t firstRoom = 1;
constexpr uint32_t lastRoom = 999;
constexpr Color activeFilterText = Color::Bytes(206, 185, 141);
constexpr Color idleFilterText = Color::Bytes(206, 185, 141, 160);

}  // namespace

void ChattingWindow::OnAttach() {
  Listen(Lobby::Opened(LobbyMenu::Chat), &ChattingWindow::Init);
  Listen(ServerMessage::chatLinePosted, &ChattingWindow::ReceiveChatMessage);
  Listen(ServerMessage::chatHistoryLoaded, &ChattingWindow::SetPreviousChatList);
  Listen(ServerMessage::chatRoomEntered, &ChattingWindow::ChangeChannelComplete);
  // Otherwise the guild filter could outlast the membership, and typed lines would still be meant
  // for the guild room.
  Listen(ServerMessage::guildLeft, &ChattingWindow::MessageChatTypeAll);
}

// Scrolling lays the whole text out, so a redraw's many lines share one scroll.
void ChattingWindow::OnLateFrame() {
  // The exchange lowers the flag as it reads it, so a frame without new lines does not scroll and
  // leaves the reader's position alone.
  if (std::exchange(hasUnseenLine, false)) chatListArea->ScrollToBottom();
}

void ChattingWindow::Init() {
  node().Show();
  InitChatType();
}

void ChattingWindow::ReceiveChatMessage(const std::string& text, ChatType type) {
  // Saved whatever the filter says, so that a line hidden now turns up when the filter changes.
  SaveChatMsg(text, type);
  PrintMsg(text, type);
}

void ChattingWindow::SetPreviousChatList(const std::vector<MsgStruct::ChatMsgInfo>& history) {
  // Replaces the collected lines instead of joining them, so lines received earlier remain only if
  // the history holds them.
  chatMsgInfoList = history;
  RefreshChatList();
}

void ChattingWindow::SaveChatMsg(const std::string& text, ChatType type) {
  chatMsgInfoList.push_back({text, type});
  if (CountOf(chatMsgInfoList) > maxSavedLines) chatMsgInfoList.erase(chatMsgInfoList.begin());
}

void ChattingWindow::PrintMsg(const std::string& text, ChatType type) {
  if (!ChatLines::PassesFilter(type, curChatType)) return;
  const std::string line = ChatLines::ToDisplay(text, type);
  AddChatMessage(line);
  if (!node().IsShown() && BtnChat::instance) BtnChat::instance->ShowTempMessage(line);
}

void ChattingWindow::AddChatMessage(const std::string& line) {
  const std::string text = chatList->text() + "\n" + line;
  size_t start = 0;
  // The text starts with a break and has one before each line, so breaks count rows. With 51 of
  // them the loop runs once, start moves from 0 to the second break, and 50 rows remain. The kept
  // text starts with a break again, which the next call relies on. A notice with breaks of its own
  // takes several rows.
  for (auto lines = std::ranges::count(text, '\n'); lines > maxShownLines; --lines) start = text.find('\n', start + 1);
  chatList->SetText(text.substr(start));
  hasUnseenLine = true;
}

void ChattingWindow::RefreshChatList() {
  ShowRoom(ServerMessage::LastEnteredChatRoomNumber());
  // Emptied before printing, since PrintMsg appends and would double the lines.
  chatList->SetText("");
  for (const MsgStruct::ChatMsgInfo& saved : chatMsgInfoList) PrintMsg(saved.chatString, saved.chatType);
}

void ChattingWindow::MessageSendChatMessage() {
  const std::string& typed = chatInputField->text();
  if (typed.empty()) return;
  // Counts UTF-16 units of the typed text alone, without the nickname, so a character outside the
  // basic plane counts as two. An overlong text stays in the field to be shortened.
  if (const int length = Utf16Length(typed); length > MaxChattingMsgLength) {
    return ReceiveChatMessage(Localization("Code/ChattingWindow_DontSendMsg", length), ChatType::System);
  }

  // A line is one row wherever it is shown, so it is sent as one.
  const std::string line = Format("[{0}] : {1}", ServerMessage::instance->clientInfo.nickName, OnOneRow(typed));
  const ChatType type = curChatType == ChatType::All ? ChatType::UserChat : curChatType;
  // A line that cannot go stays typed, is not shown as said, and the window says why where it can be read.
  if (!ServerMessage::RequestSendChattingMsg(line, type)) {
    // The guild filter would hold back a system line, so the filter returns to all.
    MessageChatTypeAll();
    return ReceiveChatMessage(Localization("ErrorCode/NO_GUILDS_JOINED"), ChatType::System);
  }
  // Saved in its raw wording, like a received line, because each redraw passes saved lines through
  // ToDisplay.
  SaveChatMsg(line, type);
  // Shown as everyone else sees it, so that the writer's own window draws no markup that the others do not.
  AddChatMessage(ChatLines::ToDisplay(line, type));
  chatInputField->SetText("");
}

void ChattingWindow::MessageChangeChannel() {
  InputBox::instance->Init([self = Ref<ChattingWindow>(this)](const std::string& text) { self->ChangeChannel(text); },
                           Localization("ConfirmBox/채팅_채녈_변경_제목"),
                           Localization("ConfirmBox/채팅_채녈_변경_내용"), TextInput::Kind::Integer);
}

void ChattingWindow::ChangeChannel(const std::string& text) {
  // Text that is no number becomes 0, which lies below firstRoom, so it gets the same notice as
  // 1000 does. Closing that notice asks for a number again.
  const uint32_t room = ParseNumber<uint32_t>(text).value_or(0);
  if (room >= firstRoom && room <= lastRoom) return ServerMessage::RequestChattingRoomEnter(room);
  ConfirmBox::Notify(Localization("ConfirmBox/Chat_InvalidChannel"),
                     [self = Ref<ChattingWindow>(this)] { self->MessageChangeChannel(); });
}

void ChattingWindow::ChangeChannelComplete(uint32_t roomNumber) {
  ReceiveChatMessage(Localization("Basic/EnterChannel", roomNumber), ChatType::System);
  ShowRoom(roomNumber);
}

void ChattingWindow::ShowRoom(uint32_t roomNumber) {
  channelName->SetText(Format("{0} {1}", roomNumber, Localization("Basic/Channel")));
}

void ChattingWindow::InitChatType() {
  // With nothing stored the filter starts at all. Opening the window therefore also redraws the
  // lines.
  ChooseFilter(static_cast<ChatType>(Preferences::GetInt(filterKey, static_cast<int>(ChatType::All))));
}

void ChattingWindow::ChooseFilter(ChatType type) {
  ActiveButton(type);
  ChangeChatContents(type);
  MessageCloseChatPopup();
}

void ChattingWindow::ActiveButton(ChatType type) {
  const bool isUser = type == ChatType::UserChat;
  const bool isGuild = type == ChatType::GuildChat;
  // Whatever is neither user nor guild chat counts as all, so exactly one button is marked even
  // for another stored value.
  SetButtonState(*btnAll, !isUser && !isGuild);
  SetButtonState(*btnUser, isUser);
  SetButtonState(*btnGuild, isGuild);
  btnChatTypeText->SetText(Localization(isUser ? "Basic/Chat" : isGuild ? "Basic/Guild" : "Basic/Normal"));
}

void ChattingWindow::SetButtonState(Node& button, bool isActive) {
  button.Find("Check")->SetShown(isActive);
  button.Find<Label>("Text")->color = isActive ? activeFilterText : idleFilterText;
}

void ChattingWindow::ChangeChatContents(ChatType type) {
  Preferences::SetInt(filterKey, static_cast<int>(type));
  // Must be set before the redraw, because PrintMsg filters by it.
  curChatType = type;
  RefreshChatList();
}

void ChattingWindow::MessageChatTypeGuild() {
  if (ServerMessage::IsGuildMember()) return ChooseFilter(ChatType::GuildChat);
  ReceiveChatMessage(Localization("ErrorCode/NO_GUILDS_JOINED"), ChatType::System);
  MessageCloseChatPopup();
}
