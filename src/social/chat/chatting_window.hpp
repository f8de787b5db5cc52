// The chat, in every scene: the lines of the public room, the guild room and the game itself, under a filter.
#pragma once

#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/social.hpp"

class ChattingWindow : public SharedWindow {
 public:
  using ChatType = Definition::ChatType;
  VYR_COMPONENT(ChattingWindow, SharedWindow, SetInstance, MessageSendChatMessage, MessageChangeChannel,
                MessageChatTypeAll, MessageChatTypeUserChat, MessageChatTypeGuild, MessageOpenChatPopup,
                MessageCloseChatPopup);
  static inline Ref<ChattingWindow> instance;
  static constexpr int MaxChattingMsgLength = Definition::MAX_CHATTING_MSG_LENGTH;

  // OnAttach does not set the instance, so it stays empty until this is called; BtnChat checks for
  // that.
  void SetInstance() { instance = this; }
  void Init();

  // The lines.
  void ReceiveChatMessage(const std::string& text, ChatType type);
  void SetPreviousChatList(const std::vector<MsgStruct::ChatMsgInfo>& history);
  // Stores without drawing. Beyond the limit the oldest line goes.
  void SaveChatMsg(const std::string& text, ChatType type);
  // Draws without storing, which lets RefreshChatList feed it the saved lines. While the window is
  // hidden the line also goes to the chat button's bubble.
  void PrintMsg(const std::string& text, ChatType type);
  // Expects finished wording: it neither filters, converts nor saves.
  void AddChatMessage(const std::string& line);
  void RefreshChatList();
  void MessageSendChatMessage();

  // The public room.
  void MessageChangeChannel();
  void ChangeChannel(const std::string& text);
  void ChangeChannelComplete(uint32_t roomNumber);

  // The filter, which also decides the room that a line is sent to.
  void InitChatType();
  // Changes the look of the buttons only; the filter itself changes in ChangeChatContents.
  void ActiveButton(ChatType type);
  static void SetButtonState(Node& button, bool isActive);
  void ChangeChatContents(ChatType type);
  void MessageChatTypeAll() { ChooseFilter(ChatType::All); }
  void MessageChatTypeUserChat() { ChooseFilter(ChatType::UserChat); }
  void MessageChatTypeGuild();
  void MessageOpenChatPopup() { chatTypeGroup->Show(); }
  void MessageCloseChatPopup() { chatTypeGroup->Hide(); }

  // Change it through ChooseFilter, which keeps the marked button, the stored preference and the
  // drawn lines in step.
  ChatType curChatType = ChatType::All;
  std::vector<MsgStruct::ChatMsgInfo> chatMsgInfoList;  // oldest first, as received

 private:
  void OnAttach() override;
  void OnLateFrame() override;

  void ChooseFilter(ChatType type);
  void ShowRoom(uint32_t roomNumber);

  Child<TextInput> chatInputField{this, "ChatInputField"};
  Child<Label> channelName{this, "ChannelName"};
  Child<ScrollView> chatListArea{this, "ChatListArea"};
  // Holds the shown rows as one text, which AddChatMessage reads back and trims, so other writers
  // must keep its leading break or empty it.
  Child<Label> chatList{this, "ChatListArea/ChatList"};
  Child<> chatTypeGroup{this, "ChatTypeGroup"};
  Child<> btnGuild{this, "ChatTypeGroup/BtnGuild"};
  Child<> btnUser{this, "ChatTypeGroup/BtnUser"};
  Child<> btnAll{this, "ChatTypeGroup/BtnAll"};
  Child<Label> btnChatTypeText{this, "BtnChatType/Text"};
  // Raised by AddChatMessage and lowered by OnLateFrame.
  bool hasUnseenLine = false;
};
