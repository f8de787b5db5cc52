#include "net/requests/chat.hpp"

#include "engine/services/preferences.hpp"
#include "net/pushes.hpp"
#include "social/chat/btn_chat.hpp"
#include "social/chat/chat_lines.hpp"
#include "social/chat/chatting_window.hpp"
#include "social/components.hpp"
#include "tests/support/game_test.hpp"
#include "wire/messages/chat.hpp"

namespace {

using enum Definition::ChatType;
using testing::EndsWith;
using testing::StartsWith;

class Chat : public GameTest {
 protected:
  Chat() {
    RegisterSocialComponents();
    root = MakeWithParts("<canvas><chatting-window/><battle-chat-button/></canvas>");
    chat = root->GetBelow<ChattingWindow>(Among::All);
  }

  static void Post(const std::string& text, Definition::ChatType type = UserChat) {
    ServerMessage::chatLinePosted.Raise(text, type);
  }
  std::string Shown() const { return chat->node().Find<Label>("ChatListArea/ChatList")->text(); }

  Ref<Node> root;
  Ref<ChattingWindow> chat;
};

TEST_F(Chat, OnlyANoticeKeepsItsMarkup) {
  const std::pair<Definition::ChatType, const char*> cases[] = {
      {UserChat, "(size=99)Al&10001"},
      {GuildChat, "<color=#37A900FF>(size=99)Al&10001</color>"},
      {Notice, "<color=#FFE400FF><size=99>Al&10001</color>"},
      {System, "<color=#00B2FFFF>(size=99)Al&10001</color>"},
      {UserHeroGet, "(size=99)Al has recruited Leon!"},
      {UserHeroAwake2, "(size=99)Al has fully awakened Leon!"},
      {Definition::ChatType{55}, "(size=99)Al&10001"},
  };
  for (const auto& [type, line] : cases) EXPECT_EQ(ChatLines::ToDisplay("<size=99>Al&10001", type), line);
  EXPECT_EQ(ChatLines::ToDisplay("Al", UserHeroGet), "");
}

// Players name the type of their own lines, so a line of theirs that claims to be a notice loses its markup too.
TEST_F(Chat, TheServersNoticesAreColouredAndPlayersLinesAreNot) {
  const auto push = [](const MsgStruct::SMESSAGE_HEAD& message) {
    ServerMessage::StaticOnMessage(Nexo::buffer(message.ToByte().data()));
  };
  push(MsgStruct::SEND_NOTICE_MSG{.sendMsg = "Sale <color=#FF0000>today</color>"});
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.chatType = Notice, .sendMsg = "<size=90>Free gold</size>"});
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.chatType = GuildChat, .sendMsg = "[Al] : <b>hi</b>"});
  push(MsgStruct::SEND_CHATTING_MSG{.SendMsg = "[Bo] : <i>yo</i>"});
  EXPECT_EQ(Shown(),
            "\n<color=#FFE400FF>Sale <color=#FF0000>today</color></color>"
            "\n<color=#FFE400FF>(size=90)Free gold(/size)</color>"
            "\n<color=#37A900FF>[Al] : (b)hi(/b)</color>"
            "\n[Bo] : (i)yo(/i)");
}

TEST_F(Chat, AFilterRedrawsTheSavedLines) {
  Post("U");
  Post("N", Notice);
  Post("S", System);
  Post("G", GuildChat);
  Post("H&10001", UserHeroGet);
  for (const auto& [stored, letters] : {std::pair{100, "UNSGH"}, {0, "UNG"}, {3, "NG"}, {2, "UNSGH"}}) {
    Preferences::SetInt("LastChatType", stored);
    chat->Init();
    std::string shown = Shown();
    std::erase_if(shown, [](char letter) { return std::string_view("UNSGH").find(letter) == std::string_view::npos; });
    EXPECT_EQ(shown, letters) << stored;
  }
}

TEST_F(Chat, ShowsFiftyLinesAndSavesTwoHundred) {
  for (int line = 1; line <= 201; ++line) Post(std::to_string(line));
  EXPECT_THAT(Shown(), testing::AllOf(StartsWith("\n152\n"), EndsWith("\n201")));
  EXPECT_EQ(chat->chatMsgInfoList.front().chatString, "2");

  ServerMessage::chatHistoryLoaded.Raise(std::vector<MsgStruct::ChatMsgInfo>(230, {"old"}));
  Post("new");
  EXPECT_EQ(chat->chatMsgInfoList.size(), 230u);
}

TEST_F(Chat, KeepsTheNewestLineInView) {
  chat->Init();
  for (int line = 0; line < 40; ++line) Post("line");
  RunSeconds(1);
  EXPECT_NEAR(chat->node().Find<ScrollView>("ChatListArea")->normalizedPosition().y, 0, 0.001);
}

TEST_F(Chat, TheBubbleShowsTheLatestLineForFourSecondsWhileTheWindowIsClosed) {
  const Node& bubble = *root->Search("TempMessage", Among::All);
  Post("first");
  RunSeconds(3);
  Post("second");
  RunSeconds(3.9f);
  EXPECT_TRUE(bubble.IsShown());
  EXPECT_EQ(bubble.Find<Label>("TempText")->text(), "second");
  RunSeconds(0.2f);
  EXPECT_FALSE(bubble.IsShown());

  chat->Init();
  Post("third");
  EXPECT_FALSE(bubble.IsShown());
}

}  // namespace
