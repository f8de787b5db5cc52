/*
 * Checks whole messages: a head of length, protocol id and unique id, 4 bytes each, followed by
 * the fields of the class. A few frames are compared with bytes worked out by hand. Then each
 * class that ForEachMessageClass visits is filled with distinct values, written, read back and
 * also read from each shorter cut of its frame. The tests at the end pin the table of classes, the
 * drawing of unique ids and the limit that a class's array sets on its frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "base/log.hpp"
#include "tests/wire/hex.hpp"
#include "wire/catalogue.hpp"

namespace {

using namespace MsgStruct;
using namespace Definition;

// The sandbox shares the codec, so only bytes worked out by hand can show a mistake that both directions make.
template <class Class>
void ExpectFrame(Class message, std::string_view hex) {
  // A drawn id depends on how many messages were constructed before, so it is replaced by the
  // fixed one in the frames. A zero stays, which also tests that such a class draws none.
  if (message.packetUniqueID != 0) message.packetUniqueID = 0x2A;
  EXPECT_EQ(Hex(message.ToByte()), Hex(hex));

  Nexo::buffer frame = FromHex(hex);
  // The frame read carries its length in the head, so the message it is compared with must be
  // given the same.
  message.messageLength = frame.len();
  EXPECT_EQ(Encoded(frame.extract<Class>()), Encoded(message));
  EXPECT_EQ(frame.len(), 0) << hex;
}

TEST(Messages, MatchFramesWorkedOutByHand) {
  ExpectFrame(RESULT_KICK{}, "0C000000 DC050000 00000000");
  ExpectFrame(REQUEST_ENTER_STAGE{.enterStageID = 1}, "10000000 66000000 2A000000 01000000");
  // 0x32 is 50 bytes: 12 of head, 12 for three numbers, 6 for the text "d", 12 for six absent
  // texts and 8 zero bytes.
  ExpectFrame(
      REQUEST_ACCOUNT_LOGIN{.LoginType = 1, .ClientVersion = 3, .ConnetType = ConnectType::DeviceID, .DeviceID = "d"},
      "32000000 06000000 00000000 01000000 03000000 01000000 0200 6400 0000 FFFF"
      "FFFF FFFF FFFF FFFF FFFF 0000000000000000");
  ExpectFrame(RESPONSE_ACCOUNT_LOGIN_MAINTAIN{.strMaintainanceMsg = ""},
              "14000000 07000000 00000000 0C300000 0100 0000");
  ExpectFrame(SMESSAGE_ERROR{.ErrorCmdCommand = Protocol::RESUTL_LOAD_CHAT, .errorCode = ErrorCode::RUNE_MAX_LEVEL},
              "14000000 801A0600 00000000 6F070000 47060000");
  ExpectFrame(
      REQUEST_STAGE_RESULT{.stageID = 30001, .isSuccess = true, .isCompleteQuests = {false, true}, .failExp = 0.25f},
      "22000000 68000000 2A000000 31750000 01000000 0200 00000000 01000000 0000803E");
  ExpectFrame(REQUEST_SELL_ITEM{.sellCountMap = {{9, 2}}, .itemType = ItemType::Rune},
              "1E000000 2C010000 2A000000 0100 0900000000000000 02000000 08000000");
  ExpectFrame(RESULT_QUEST_UPDATE{}, "10000000 79050000 00000000 0000 0000");
  // Here the end time takes eight 16-bit words, with the weekday (0 for Sunday) between month and
  // day. The battle log below writes the same date in 12 bytes and without a weekday.
  ExpectFrame(
      RESULT_GUILD_WAR_TILE_LIST{.guildWarTileInfoMap = {{1, {1, 2, 3, -4, 5, 6}}}, .endTime = DateTime(2017, 3, 5)},
      "2C000000 35080000 2A000000 0100 0100 0100 0200 0300 FCFF 0500 0600"
      "E107 0300 0000 0500 0000 0000 0000 0000");
  ExpectFrame(
      RESULT_ARENA_BATTLE_LOG{
          .latestBattleInfoList = {{7, "A", {}, VsResult::Defeat, {{1, 2, 3}}, DateTime(2017, 3, 5)}}},
      "3C000000 93030000 00000000 0100 0700000000000000 0200 4100 0000 FFFF 02000000"
      "0100 01000000 02000000 03000000 E107 0300 05 00 00 00 00000000");
  ExpectFrame(SEND_NEW_CHATTING_MSG{.chatType = ChatType::UserHeroGet, .sendMsg = "한"},
              "16000000 E3930400 00000000 0B000000 0200 5CD5 0000");
}

// Gives every field, to any depth, a value of its own.
struct Filler {
  // The comma fold fills the fields in the order visited, so the numbers rise from field to field:
  // a number followed by a text gives 1 and "é2".
  void operator()(auto&... fields) { (Fill(fields), ...); }

  template <class T>
  T Next() {
    T value{};
    Fill(value);
    return value;
  }

  template <class T>
  void Fill(T& value) {
    // The order of the branches matters. A text also has a value_type and a map has one besides
    // its mapped_type, so both must be caught before the branch for lists. Lists and maps get one
    // item each, so that the form of their items is covered too.
    if constexpr (requires { value.VisitFields(*this); }) {
      value.VisitFields(*this);
    } else if constexpr (std::derived_from<T, std::string>) {
      // The letter outside ASCII makes a mix-up of bytes and characters show.
      value = "é" + std::to_string(++serial);
    } else if constexpr (std::same_as<T, DateTime>) {
      value = DateTime(2020, 1, 1).AddSeconds(++serial);
    } else if constexpr (requires { typename T::mapped_type; }) {
      Fill(value[Next<typename T::key_type>()]);
    } else if constexpr (requires { typename T::value_type; }) {
      value.push_back(Next<typename T::value_type>());
    } else {
      value = static_cast<T>(++serial);
    }
  }

  int serial = 0;
};

// `readAndWrite` is a plain function pointer, so this body is compiled once and not once per
// class.
void ExpectThereAndBack(const Nexo::buffer& frame, Nexo::buffer (*readAndWrite)(Nexo::buffer&)) {
  Nexo::buffer unread = frame;
  EXPECT_EQ(Hex(readAndWrite(unread)), Hex(frame));
  EXPECT_EQ(unread.len(), 0);
  for (int length = 0; length < frame.len(); ++length) {
    // The cut shares the frame's array and starts at its byte 0. Each length from 0 to one less
    // than the whole must fail with the offset unmoved.
    Nexo::buffer cut(frame.m_Buffer, 0, length);
    ASSERT_THROW(readAndWrite(cut), WireError) << "cut to " << length;
    ASSERT_EQ(cut.offset(), 0);
  }
}

TEST(Messages, EveryClassGoesThereAndBackAndFailsWhenCutShort) {
  // The log is silenced for the loop, and the previous sink is put back afterwards because it
  // outlives this test.
  const Log::Sink sink = Log::SetSink([](Log::Level, std::string_view) {});
  ForEachMessageClass([]<class Class>(const char* name) {
    SCOPED_TRACE(name);
    Class message;
    message.VisitFields(Filler());
    ExpectThereAndBack(message.ToByte(), [](Nexo::buffer& frame) { return frame.extract<Class>().ToByte(); });
  });
  Log::SetSink(sink);
}

TEST(Messages, ClassesHaveTheirIdsSizesAndBases) {
  std::map<int, int> classesBySize;
  std::set<Protocol> ids;
  std::set<std::string> namedUnlikeTheirId;
  int drawing = 0;
  ForEachMessageClass([&]<class Class>(const char* name) {
    ++classesBySize[Class::arraySize];
    ids.insert(Class::protocol);
    // Constructing the class is what draws an id, so a value other than zero marks a class that
    // does so.
    drawing += Class().packetUniqueID != 0;
    if (EnumName(Class::protocol) != name) namedUnlikeTheirId.insert(name);
  });

  EXPECT_EQ(EnumValues<Protocol>().size(), 272u);
  // The sizes below add up to 235 classes for 233 ids, so some classes share an id.
  EXPECT_EQ(ids.size(), 233u);
  EXPECT_EQ(drawing, 120);
  EXPECT_EQ(classesBySize, (std::map<int, int>{{255, 37}, {1024, 2}, {2048, 3}, {102400, 193}}));
  // RESULT_LOAD_CHAT is in this list because its id is spelled RESUTL_LOAD_CHAT.
  EXPECT_EQ(namedUnlikeTheirId,
            (std::set<std::string>{"REQUEST_IAP_BUY_INFO", "RESPONSE_ACCOUNT_LOGIN_MAINTAIN",
                                   "RESPONSE_BEN_ACCOUNT_INFO", "RESULT_LOAD_CHAT", "SMESSAGE_ERROR"}));
}

TEST(Messages, OnlyConstructingARequestDrawsAnIdAndItIsNeverZero) {
  // Starting one short of the highest value makes the first request take UINT32_MAX and the next
  // one wrap. It gets 1 because zero is skipped, and neither the copy nor the login in between
  // uses up a number.
  SMESSAGE_REQUEST::gPeckitUniqueID = UINT32_MAX - 1;
  const REQUEST_BUY_GOLD last;
  const REQUEST_BUY_GOLD copy = last;
  EXPECT_EQ(copy.ToByte().get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition), UINT32_MAX);
  EXPECT_EQ(REQUEST_ACCOUNT_LOGIN().packetUniqueID, 0u);
  EXPECT_EQ(REQUEST_BUY_GOLD().packetUniqueID, 1u);

  // The id comes from the frame, yet the object read into was constructed first and used up number
  // 2, so the next request gets 3.
  EXPECT_EQ(FromHex("10000000 6F070000 2A000000 FFFF FFFF").extract<RESULT_LOAD_CHAT>().packetUniqueID, 0x2Au);
  EXPECT_EQ(REQUEST_BUY_GOLD().packetUniqueID, 3u);
}

TEST(Messages, OneTooLongForItsArrayIsRefused) {
  // 12 bytes of head, 4 for the type, 2 for the count, 2028 for 1014 letters and 2 for the closing
  // zero make exactly 2048. Another letter needs 2 more.
  SEND_NEW_CHATTING_MSG line{.sendMsg = std::string(1014, 'a')};
  // Going through the base shows that ToByte writes the fields of the derived class and not just
  // the head.
  const SMESSAGE_HEAD& head = line;
  EXPECT_EQ(head.ToByte().len(), 2048);
  line.sendMsg += "a";
  EXPECT_THROW(head.ToByte(), WireError);
}

}  // namespace
