/*
 * Shows the chat button on request, and a passing line in its bubble while the button is visible.
 */
#include "social/chat/btn_chat.hpp"

#include "battle/stage/buttons/in_game_menu_btn_group.hpp"
#include "social/chat/chatting_window.hpp"

void BtnChat::OnAttach() {
  instance = this;
  Listen(InGameMenuBtnGroup::chatButtonWanted, &BtnChat::IsShow);
}

void BtnChat::ShowTempMessage(const std::string& line) {
  if (node().IsShown()) Restart(bubble, TempMessageCo(line));
}

// Takes the line by value, because the caller's string may be gone once the routine is suspended.
Routine BtnChat::TempMessageCo(std::string line) {
  constexpr float bubbleSeconds = 4;
  tempMessage->Show();
  tempText->SetText(line);
  co_await Seconds(bubbleSeconds);
  tempMessage->Hide();
}

void BtnChat::MessageOpenWindow() {
  if (ChattingWindow::instance) ChattingWindow::instance->Init();
}
