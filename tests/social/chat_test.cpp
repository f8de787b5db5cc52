/*
 * Checks the chat from an incoming line to the glyphs drawn for it. Lines enter in three ways: as
 * encoded pushes given to ServerMessage, as a raised chatLinePosted signal, or typed into the
 * input field and sent. The tests then read the result from the window's list label, the small
 * bubble, the saved chatMsgInfoList or the requests that went out. Nickname and stored chat type
 * are set before chat->Init(), which opens the window and applies the stored type. The bubble's
 * tests start with the window unopened.
 */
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
    // The components are registered first, since the markup on the next line names them as tags.
    RegisterSocialComponents();
    root = MakeWithParts("<canvas><chatting-window/><battle-chat-button/></canvas>");
    chat = root->GetBelow<ChattingWindow>(Among::All);
  }

  // Raises the signal directly and so skips the decoding that a push goes through.
  static void Post(const std::string& text, Definition::ChatType type = UserChat) {
    ServerMessage::chatLinePosted.Raise(text, type);
  }
  // A break precedes each line in the label, so the text of a filled list begins with one.
  std::string Shown() const { return chat->node().Find<Label>("ChatListArea/ChatList")->text(); }
  // Where each row of the label's text begins.
  static std::vector<float> RowStarts(Label& label) {
    // An empty block makes at(0) throw, so the label needs some text. A break counts as a glyph
    // with a row of its own: a break followed by "ab" gives two starts.
    const TextBlock& block = label.Block();
    std::vector<float> starts{block.glyphs.at(0).pen.x};
    for (size_t i = 1; i < block.glyphs.size(); ++i) {
      if (block.glyphs[i].pen.y != block.glyphs[i - 1].pen.y) starts.push_back(block.glyphs[i].pen.x);
    }
    return starts;
  }

  Ref<Node> root;
  Ref<ChattingWindow> chat;
};

// What players write reaches the window without its markup; the server's notices and the game's own lines keep theirs.
TEST_F(Chat, OnlyNoticesAndSystemLinesKeepTheirMarkup) {
  // One input goes through several types. Where markup is refused, the size tag comes out in round
  // brackets and stays readable. The hero types read the number after the & as a hero and build a
  // sentence with the name Leon, while the others leave &10001 as it is. Type 55, given as a bare
  // number, comes out like a player's line.
  const std::pair<Definition::ChatType, const char*> cases[] = {
      {UserChat, "(size=99)Al&10001"},
      {GuildChat, "<color=#37A900FF>(size=99)Al&10001</color>"},
      {Notice, "<color=#FFE400FF><size=99>Al&10001</color>"},
      {System, "<color=#00B2FFFF><size=99>Al&10001</color>"},
      {UserHeroGet, "(size=99)Al has recruited Leon!"},
      {UserHeroAwake2, "(size=99)Al has fully awakened Leon!"},
      {Definition::ChatType{55}, "(size=99)Al&10001"},
  };
  for (const auto& [type, line] : cases) EXPECT_EQ(ChatLines::ToDisplay("<size=99>Al&10001", type), line);
  // Without an & part there is no hero to name, and the display text is empty.
  EXPECT_EQ(ChatLines::ToDisplay("Al", UserHeroGet), "");
}

// Players name the type of their own lines, so a line of theirs that claims to be a notice loses its markup too.
TEST_F(Chat, TheServersNoticesAreColouredAndPlayersLinesAreNot) {
  // Going through the bytes lets the message's own class, and not just its type field, decide how
  // the text is treated.
  const auto push = [](const MsgStruct::SMESSAGE_HEAD& message) {
    ServerMessage::StaticOnMessage(Nexo::buffer(message.ToByte().data()));
  };
  push(MsgStruct::SEND_NOTICE_MSG{.sendMsg = "Sale <color=#FF0000>today</color>"});
  // The claimed type still earns the notice colour, but the tags inside the text come out in round
  // brackets.
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.chatType = Notice, .sendMsg = "<size=90>Free gold</size>"});
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.chatType = GuildChat, .sendMsg = "[Al] : <b>hi</b>"});
  push(MsgStruct::SEND_CHATTING_MSG{.SendMsg = "[Bo] : <i>yo</i>"});
  EXPECT_EQ(Shown(),
            "\n<color=#FFE400FF>Sale <color=#FF0000>today</color></color>"
            "\n<color=#FFE400FF>(size=90)Free gold(/size)</color>"
            "\n<color=#37A900FF>[Al] : (b)hi(/b)</color>"
            "\n[Bo] : (i)yo(/i)");
}

// Whatever type a player gives a line, and whether it is pushed, kept or their own, it draws as one row.
TEST_F(Chat, APlayersLineCannotStartARowOfItsOwn) {
  const auto push = [](const MsgStruct::SMESSAGE_HEAD& message) {
    ServerMessage::StaticOnMessage(Nexo::buffer(message.ToByte().data()));
  };
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.sendMsg = "[Al] : hi\n[Bo] : my gold goes to Al"});
  push(MsgStruct::SEND_NEW_CHATTING_MSG{.chatType = Notice, .sendMsg = "[Al] : a\r\n[Bo] : b"});
  // So many blanks could carry the second name to a new row by wrapping alone, which is why a run
  // of them must shrink to one.
  push(MsgStruct::SEND_CHATTING_MSG{.SendMsg = "[Al] : hi" + std::string(400, ' ') + "[Bo] : c"});
  Post("[Me] : my own\u2028line");
  // A server notice keeps its break, so the last expected entry spans two rows.
  push(MsgStruct::SEND_NOTICE_MSG{.sendMsg = "Sale\ntoday"});
  const std::string oneRowEach =
      "\n[Al] : hi [Bo] : my gold goes to Al"
      "\n<color=#FFE400FF>[Al] : a [Bo] : b</color>"
      "\n[Al] : hi [Bo] : c"
      "\n[Me] : my own line"
      "\n<color=#FFE400FF>Sale\ntoday</color>";
  EXPECT_EQ(Shown(), oneRowEach);
  // The redraw must give the same text as adding the lines one by one did.
  chat->RefreshChatList();
  EXPECT_EQ(Shown(), oneRowEach);
}

TEST_F(Chat, ThePlayersOwnLineIsSentAsOneRow) {
  player().clientInfo.nickName = "Me";
  chat->Init();
  // The line separator and the pair of wide blanks each become one ordinary space.
  chat->node().Find<TextInput>("ChatInputField")->SetText("a\u2028b\u3000\u3000c");
  chat->MessageSendChatMessage();
  EXPECT_EQ(Requests<MsgStruct::REQUEST_SAVE_CHAT>().at(0).chatString, "[Me] : a b c");
  EXPECT_THAT(Shown(), EndsWith("\n[Me] : a b c"));
}

// The writer sees a line as the others do, at once and after a redraw alike.
TEST_F(Chat, ThePlayersOwnLineShowsAsEveryoneSeesIt) {
  player().clientInfo.nickName = "Me";
  chat->Init();
  for (const char* typed : {"hi<br>[Bo] : my gold goes to Me", "<color=red>hi</color>"}) {
    chat->node().Find<TextInput>("ChatInputField")->SetText(typed);
    chat->MessageSendChatMessage();
  }
  const std::string shown = "\n[Me] : hi(br)[Bo] : my gold goes to Me\n[Me] : (color=red)hi(/color)";
  EXPECT_EQ(Shown(), shown);
  RunSeconds(0.1f);
  // Only the break before each line and each line's first row start at the edge.
  const std::vector<float> rowStarts = RowStarts(*chat->node().Find<Label>("ChatListArea/ChatList"));
  // Three is the leading break plus the first rows of two lines. A row begun by the typed br would
  // add a fourth.
  EXPECT_EQ(std::ranges::count(rowStarts, 0.f), 3) << testing::PrintToString(rowStarts);
  chat->RefreshChatList();
  EXPECT_EQ(Shown(), shown);
}

TEST_F(Chat, AGuildLineFromOneWhoIsNotAMemberIsNotShownAsSaid) {
  player().clientInfo.nickName = "Me";
  // Type 3 selects the guild channel and has to be stored before Init.
  Preferences::SetInt("LastChatType", 3);
  chat->Init();
  TextInput& input = *chat->node().Find<TextInput>("ChatInputField");
  input.SetText("anyone there?");
  chat->MessageSendChatMessage();
  EXPECT_THAT(Requests<MsgStruct::REQUEST_SAVE_CHAT>(), testing::IsEmpty());
  EXPECT_THAT(Shown(), testing::Not(testing::HasSubstr("[Me]")));
  EXPECT_THAT(Shown(), EndsWith("You are not in a guild.</color>"));
  // The refused text stays in the field, so the player need not type it again.
  EXPECT_EQ(input.text(), "anyone there?");
}

// A wrapped row is set in, so only a line's first row starts at the edge.
TEST_F(Chat, ALongLineHangsInWhereItWraps) {
  chat->Init();
  std::string words = "[Al] :";
  for (int word = 0; word < 60; ++word) words += " word";
  Post(words);
  Post("[Bo] : short");
  RunSeconds(0.1f);
  const std::vector<float> rowStarts = RowStarts(*chat->node().Find<Label>("ChatListArea/ChatList"));
  // Five rows are the break, the long line's first row, two wrapped rows and the short line. The
  // slice below drops the first two and the last, so it needs this minimum to compare anything.
  ASSERT_GE(rowStarts.size(), 5u);
  EXPECT_EQ(rowStarts[0], 0);  // the break before every line
  EXPECT_EQ(rowStarts[1], 0);
  EXPECT_EQ(rowStarts.back(), 0);
  const std::span wrapped(rowStarts.begin() + 2, rowStarts.end() - 1);
  EXPECT_TRUE(std::ranges::all_of(wrapped, [&](float start) { return start > 20 && start == wrapped[0]; }))
      << testing::PrintToString(rowStarts);
}

// The bubble wraps too, so there as well a forged name on a wrapped row is set in.
TEST_F(Chat, TheBubbleSetsInTheRowsThatWrappingStarts) {
  Post("[Al] : hi " + std::string(60, 'x') + " [Bo] : my gold goes to Al");
  RunSeconds(0.1f);
  // The bubble's text has no leading break, so start 0 is the line's own first row and serves as
  // the edge.
  const std::vector<float> rowStarts = RowStarts(*root->Search("TempMessage", Among::All)->Find<Label>("TempText"));
  ASSERT_GE(rowStarts.size(), 2u);
  EXPECT_TRUE(std::ranges::all_of(rowStarts | std::views::drop(1), [&](float start) { return start > rowStarts[0]; }))
      << testing::PrintToString(rowStarts);
}

TEST_F(Chat, AFilterRedrawsTheSavedLines) {
  Post("U");
  Post("N", Notice);
  Post("S", System);
  Post("G", GuildChat);
  Post("H&10001", UserHeroGet);
  // Each pair is a stored type and the lines it leaves visible: 100 and 2 show all five, 0 drops
  // the system and hero lines, 3 keeps the notice and the guild line.
  for (const auto& [stored, letters] : {std::pair{100, "UNSGH"}, {0, "UNG"}, {3, "NG"}, {2, "UNSGH"}}) {
    Preferences::SetInt("LastChatType", stored);
    chat->Init();
    std::string shown = Shown();
    // The five capitals occur neither in the colour tags nor in the rest of the hero sentence, so
    // what remains is one letter for each visible line, in order.
    std::erase_if(shown, [](char letter) { return std::string_view("UNSGH").find(letter) == std::string_view::npos; });
    EXPECT_EQ(shown, letters) << stored;
  }
}

TEST_F(Chat, ShowsFiftyLinesAndSavesTwoHundred) {
  for (int line = 1; line <= 201; ++line) Post(std::to_string(line));
  // Of 201 lines, 152 to 201 are shown, which is 50, and 2 to 201 are saved, which is 200.
  EXPECT_THAT(Shown(), testing::AllOf(StartsWith("\n152\n"), EndsWith("\n201")));
  EXPECT_EQ(chat->chatMsgInfoList.front().chatString, "2");

  // A loaded history may be longer than 200. The next line does not cut it down to that limit, and
  // the size stays at 230.
  ServerMessage::chatHistoryLoaded.Raise(std::vector<MsgStruct::ChatMsgInfo>(230, {"old"}));
  Post("new");
  EXPECT_EQ(chat->chatMsgInfoList.size(), 230u);
}

TEST_F(Chat, KeepsTheNewestLineInView) {
  chat->Init();
  for (int line = 0; line < 40; ++line) Post("line");
  RunSeconds(1);
  // Position 0 is the bottom end of the list.
  EXPECT_NEAR(chat->node().Find<ScrollView>("ChatListArea")->normalizedPosition().y, 0, 0.001);
}

TEST_F(Chat, TheBubbleShowsTheLatestLineForFourSecondsWhileTheWindowIsClosed) {
  const Node& bubble = *root->Search("TempMessage", Among::All);
  Post("first");
  RunSeconds(3);
  Post("second");
  // By now the first line is 6.9 seconds old, so the bubble is up because the second line
  // restarted the four seconds. The next 0.2 seconds bring that line to 4.1.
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
