/*
 * Exercises a buffer as a window, given by an offset and a length, onto a byte array that several
 * buffers can share. Appending writes behind the data, extracting takes from its front, and the
 * front reads and patches address a position counted from the offset without moving either end.
 * The expected bytes are spelled in hexadecimal, lowest byte first. What does not fit is expected
 * to end in a WireError, and the checks that follow it show which bytes stayed.
 */
#include "wire/buffer.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "base/date_time.hpp"
#include "tests/wire/hex.hpp"
#include "wire/definition/protocol.hpp"

namespace {

using Nexo::buffer;

// Adding to a buffer moves its offset forward over the same bytes and subtracting moves it back,
// so `tail - 4` shows the whole array again. The clone keeps its own offset too, which is why it
// can also be taken back by 4.
TEST(Buffer, ViewsShareBytesAndClonesDoNot) {
  const buffer whole = FromHex("01 02 03 04 05 06");
  buffer tail = whole + 4;
  const buffer clone = tail.clone();
  // Position 1 counts from the tail's offset 4, so this changes byte 5 of the shared array. Read
  // from `whole`, bytes 4 and 5 are then 05 AA, which is 0xAA05.
  tail.set_front<uint8_t>(0xAA, 1);

  EXPECT_EQ(Hex(tail - 4), "01 02 03 04 05 AA");
  EXPECT_EQ(whole.get_front<uint16_t>(4), 0xAA05);
  EXPECT_EQ(Hex(clone - 4), "01 02 03 04 05 06");
  // The array comes back from clear() itself, so it can still be compared after the view has let
  // go of its data.
  EXPECT_EQ(tail.clear(), whole.m_Buffer);
  EXPECT_TRUE(tail.empty());
}

TEST(Buffer, AppendsBehindTheDataUntilTheArrayIsFull) {
  // Of the 13 bytes, the text takes 2, the buffer appended to itself 2 more, the CRC 4 and the
  // last two bytes 2, which makes 10 and leaves 3. Extracting a character later moves the front
  // and frees no room at the end.
  buffer bytes(13);
  bytes.append_text("A");
  bytes.append(bytes);
  bytes.append_CRC();
  bytes.append(FromHex("01 02"));
  EXPECT_EQ(bytes.extract_char(), u'A');
  EXPECT_EQ(bytes.remained(), 3);

  // An int, two characters and four bytes each need 4 bytes where 3 are left. The comparison below
  // shows that none of them was written in part.
  EXPECT_THROW(bytes.append(1), WireError);
  EXPECT_THROW(bytes.append_text("AB"), WireError);
  EXPECT_THROW(bytes.append(FromHex("01 02 03 04")), WireError);
  EXPECT_EQ(Hex(bytes), "41 00 00 00 00 00 01 02");
}

// A date goes in as its two words and its milliseconds, and whatever fitted of them stays.
TEST(Buffer, ADateKeepsTheWordsThatFitted) {
  const DateTime date(2017, 3, 5, 14, 7, 9, 250);
  // The parts are 4 bytes each, so 3 bytes take none of them, 6 take year and month, 11 also take
  // day to second, and 12 take the milliseconds as well. 2017 is 0x07E1 and therefore starts with
  // E1.
  const std::pair<int, const char*> rooms[] = {
      {3, ""}, {6, "E1 07 03 00"}, {11, "E1 07 03 00 05 0E 07 09"}, {12, "E1 07 03 00 05 0E 07 09 FA 00 00 00"}};
  for (const auto& [room, written] : rooms) {
    SCOPED_TRACE(room);
    buffer bytes(room);
    if (room < 12) {
      EXPECT_THROW(bytes.append(date), WireError);
    } else {
      bytes.append(date);
    }
    EXPECT_EQ(Hex(bytes), written);
  }
}

// The texts of a collection are written one by one: those that fitted stay, like the words of a date.
TEST(Buffer, TextsOfACollectionKeepThoseThatFitted) {
  const std::vector<std::string> texts = {"A", "B", "C"};
  // Each letter takes 2 bytes, so A and B fill 4 of the 5 and C finds a single byte left.
  buffer bytes(5);
  EXPECT_THROW(bytes.append_text(texts), WireError);
  EXPECT_EQ(Hex(bytes), "41 00 42 00");
}

// Given a type, a number that the type cannot hold is refused and nothing is written.
TEST(Buffer, FrontPatchesRefuseNumbersThatTheirTypeCannotHold) {
  buffer bytes = FromHex("01 02 03 04");
  // These are variables of type int, so the refusal is about the value handed over at run time and
  // not about a literal.
  int negative = -1;
  int tooBig = 256;
  EXPECT_THROW(bytes.set_front<uint32_t>(negative, 0), WireError);
  EXPECT_THROW(bytes.set_front<uint16_t>(negative, 2), WireError);
  EXPECT_THROW(bytes.set_front<uint8_t>(tooBig, 0), WireError);
  EXPECT_THROW(bytes.set_front<int8_t>(-tooBig, 3), WireError);
  EXPECT_THROW(bytes.set_front<Definition::Protocol>(negative, 0), WireError);
  EXPECT_THROW(bytes.set_front<char16_t>(negative, 0), WireError);
  EXPECT_THROW(bytes.set_front<char16_t>(0x10000, 0), WireError);
  EXPECT_THROW(bytes.set_front<char>(negative, 0), WireError);
  EXPECT_EQ(Hex(bytes), "01 02 03 04");

  bytes.set_front<uint32_t>(12, 0);
  EXPECT_EQ(Hex(bytes), "0C 00 00 00");
  // The value -2 is FE FF at positions 1 and 2, between the 0C and the byte patched next.
  bytes.set_front<int16_t>(-2, 1);
  bytes.set_front(uint8_t{0xFF}, 3);
  EXPECT_EQ(Hex(bytes), "0C FE FF FF");
  bytes.set_front(uint32_t{0xFFFFFFFE}, 0);
  EXPECT_EQ(bytes.get_front<uint32_t>(0), 0xFFFFFFFE);
  // A character goes in as its unit, or as its low byte where a field of one byte holds it.
  bytes.set_front<char16_t>(0x0141, 0);
  // As char, 0x0142 keeps its low byte 42, although -1 was refused for the same type above.
  bytes.set_front<char>(0x0142, 2);
  EXPECT_EQ(Hex(bytes), "41 01 42 FF");
}

TEST(Buffer, FrontReadsOfEachTypeAndPatchesFromAnotherBuffer) {
  // The bytes overlap on purpose: from position 2 the same FE FF FF FF reads as -2 or as a large
  // unsigned number depending on the type, and the four bytes from 6 are the float 1.0.
  buffer bytes = FromHex("41 01 FE FF FF FF 00 00 80 3F");
  EXPECT_EQ(bytes.get_front_char(0), u'\u0141');
  EXPECT_EQ(bytes.get_front_sbyte(2), -2);
  EXPECT_EQ(bytes.get_front_byte(2), 0xFE);
  EXPECT_EQ(bytes.get_front_short(2), -2);
  EXPECT_EQ(bytes.get_front_ushort(2), 0xFFFE);
  EXPECT_EQ(bytes.get_front_int(2), -2);
  EXPECT_EQ(bytes.get_front_uint(2), 0xFFFFFFFE);
  EXPECT_EQ(bytes.get_front_long(2), 0x3F800000FFFFFFFE);
  EXPECT_EQ(bytes.get_front_ulong(2), 0x3F800000FFFFFFFE);
  EXPECT_EQ(bytes.get_front_float(6), 1.0f);
  EXPECT_EQ(FromHex("00 00 00 00 00 00 F0 3F").get_front_double(0), 1.0);
  float number = 0;
  // The number's bits are copied and not converted: 0x3F800000 arrives in the float as 1.0 and not
  // as 1065353216.
  bytes.get_front<uint32_t>(number, 6);
  EXPECT_EQ(number, 1.0f);

  // Only the data of the view counts, here the single byte BB, which lands at position 9.
  bytes.set_front(FromHex("AA BB") + 1, 9);
  EXPECT_EQ(Hex(bytes), "41 01 FE FF FF FF 00 00 80 BB");
  EXPECT_EQ(bytes.offset(), 0);
  EXPECT_EQ(bytes.len(), 10);
}

// The reads of a number reach the whole array, as the patches do; decoding a value stops where the data does.
TEST(Buffer, FrontReadsOfANumberReachPastTheDataToTheArraysEnd) {
  buffer bytes(10);
  bytes.append(uint16_t{0x0102});
  // This patch lies behind the 2 bytes of data and does not lengthen them. The array then holds 02
  // 01 and the bytes 01 to 08, and since `tail` starts at 1, its position 8 is the last byte.
  bytes.set_front(uint64_t{0x0807060504030201}, 2);
  const buffer tail = bytes + 1;
  ASSERT_EQ(tail.len(), 1);

  EXPECT_EQ(tail.get_front_sbyte(8), 8);
  EXPECT_EQ(tail.get_front_byte(8), 8);
  EXPECT_EQ(tail.get_front_short(7), 0x0807);
  EXPECT_EQ(tail.get_front_ushort(7), 0x0807);
  EXPECT_EQ(tail.get_front_char(7), u'\u0807');
  EXPECT_EQ(tail.get_front_int(5), 0x08070605);
  EXPECT_EQ(tail.get_front_uint(5), 0x08070605);
  EXPECT_EQ(tail.get_front_long(1), 0x0807060504030201);
  EXPECT_EQ(tail.get_front_ulong(1), 0x0807060504030201);
  bytes.set_front(0.5, 2);
  EXPECT_EQ(bytes.get_front_double(2), 0.5);
  bytes.set_front(1.0f, 6);
  EXPECT_EQ(bytes.get_front_float(6), 1.0f);
  int32_t number = 0;
  bytes.get_front<uint32_t>(number, 6);
  EXPECT_EQ(number, 0x3F800000);
  EXPECT_EQ(bytes.offset(), 0);
  EXPECT_EQ(bytes.len(), 2);

  // With the offset 1 added, these reach byte 10 or start at byte -1 of an array that ends with
  // byte 9. The two extreme positions must be refused without the sum of offset and position
  // overflowing.
  EXPECT_THROW(tail.get_front_byte(9), WireError);
  EXPECT_THROW(tail.get_front_short(8), WireError);
  EXPECT_THROW(tail.get_front_long(2), WireError);
  EXPECT_THROW(tail.get_front_byte(-2), WireError);
  EXPECT_THROW(tail.get_front_int(INT_MAX), WireError);
  EXPECT_THROW(tail.get_front_int(INT_MIN), WireError);
  EXPECT_THROW(buffer().get_front_byte(0), WireError);
  // The array has bytes enough here, but this overload decodes a value and so is bound by the
  // single byte of data.
  EXPECT_THROW(tail.get_front<uint16_t>(0), WireError);
}

TEST(Buffer, EndsSetOutsideTheArrayFailEveryAccess) {
  const auto array = buffer(8).m_Buffer;
  // In turn: a negative offset, a length past the end, a sum of 10 over 8 bytes, an empty view
  // that starts past the end, a negative length, a sum that overflows an int, and the lowest
  // offset.
  const std::pair<int, int> ends[] = {{-1, 4}, {0, 9}, {6, 4}, {9, 0}, {4, -2}, {INT_MAX, INT_MAX}, {INT_MIN, 4}};
  for (const auto& [offset, count] : ends) {
    SCOPED_TRACE(testing::Message() << offset << ", " << count);
    // Construction with such ends is expected to succeed. They are found at the first access,
    // whereas set_buffer refuses them at once.
    buffer view(array, offset, count);
    EXPECT_THROW(view.extract_byte(), WireError);
    EXPECT_THROW(view.append(uint8_t{1}), WireError);
    EXPECT_THROW(buffer(16).append(view), WireError);
    EXPECT_THROW(view.set_buffer(array, offset, count), WireError);
  }
  EXPECT_THROW(buffer().extract_byte(), WireError);
}

TEST(Buffer, FrontAccessStaysInsideTheArray) {
  buffer bytes = FromHex("01 02 03 04");
  uint8_t pair[2];
  // Position 3 is inside the 4 bytes, but a value of two bytes there would need a fifth.
  for (const int position : {-1, 3, 5, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(position);
    EXPECT_THROW(bytes.get_front<uint16_t>(position), WireError);
    EXPECT_THROW(bytes.set_front<uint16_t>(0, position), WireError);
    EXPECT_THROW(bytes.get_front_array(pair, position), WireError);
    EXPECT_THROW(bytes.set_front_array(pair, position), WireError);
  }
  bytes.get_front_array(pair, 2);
  bytes.set_front_array(pair, 0);
  EXPECT_EQ(Hex(bytes), "03 04 03 04");
}

}  // namespace
