/*
 * Checks the byte form of single values, texts, lists and maps in both directions. Two helpers
 * carry most of it: one writes a value, reads it back and writes it again, the other expects a
 * refusal that leaves the buffer as it was. Counts are 16-bit numbers, and -1 as a count marks an
 * absent collection, which is kept apart from an empty one.
 */
#include "wire/codec.hpp"

#include <gmock/gmock.h>

#include "base/format.hpp"
#include "tests/wire/hex.hpp"
#include "wire/definition/error_code.hpp"

namespace {

using Definition::ErrorCode;
using Numbers = WireList<int32_t>;
using Counts = WireMap<int64_t, int32_t>;

// The value read is encoded again because comparison alone is too weak: an absent text equals an
// empty one, but their bytes differ.
template <class T>
void ExpectForm(const T& value, std::string_view hex) {
  EXPECT_EQ(Encoded(value), Hex(hex));
  Nexo::buffer bytes = FromHex(hex);
  const T read = bytes.extract<T>();
  EXPECT_TRUE(read == value) << hex;
  EXPECT_EQ(Encoded(read), Hex(hex));
  EXPECT_EQ(bytes.len(), 0) << hex;
}

template <class T>
void ExpectUnreadable(std::string_view hex) {
  Nexo::buffer bytes = FromHex(hex);
  EXPECT_THROW(bytes.extract<T>(), WireError) << hex;
  EXPECT_EQ(Hex(bytes), Hex(hex));
}

// A text counts its 16-bit units and the closing zero: A and 한 take one unit each, the emoji two,
// so the count is 5. An empty text therefore has count 1, an empty list 0. A bool takes 4 bytes,
// and map entries keep the order in which they were given, 7 before 1.
TEST(Codec, ValuesHaveTheirForms) {
  ExpectForm(int16_t{-2}, "FEFF");
  ExpectForm(1.5, "000000000000F83F");
  ExpectForm('A', "41");
  ExpectForm(u'\u0141', "4101");
  ExpectForm(DateTime(2017, 3, 5, 14, 7, 9, 250), "E107 0300 05 0E 07 09 FA000000");
  ExpectForm(WireText(), "FFFF");
  ExpectForm(WireText(""), "0100 0000");
  ExpectForm(WireText("A한😀"), "0500 4100 5CD5 3DD8 00DE 0000");
  ExpectForm(Numbers(), "FFFF");
  ExpectForm(Numbers(wireEmpty), "0000");
  ExpectForm(WireList<bool>{true, false}, "0200 01000000 00000000");
  ExpectForm(WireList<Numbers>{Numbers(), Numbers{5}}, "0200 FFFF 0100 05000000");
  ExpectForm(Counts(), "FFFF");
  ExpectForm(Counts{{7, 9}, {1, 2}}, "0200 0700000000000000 09000000 0100000000000000 02000000");
}

TEST(Codec, ToleratesOddButMeaningfulBytes) {
  // The first of the four bytes decides: 00 01 00 00 is false although it is not all zero.
  EXPECT_FALSE(FromHex("00010000").extract<bool>());
  EXPECT_TRUE(FromHex("02000000").extract<bool>());
  // A count of -2 reads as an empty collection and not as an absent one, so it is written back as
  // 0.
  EXPECT_EQ(Encoded(FromHex("FEFF").extract<Numbers>()), "00 00");
  EXPECT_EQ(Encoded(FromHex("FEFF").extract<Counts>()), "00 00");
  EXPECT_EQ(EnumName(FromHex("FFFFFFFF").extract<ErrorCode>()), "4294967295");
  // Two names share the number 900 (0x384). Printing yields one of them, while parsing also
  // accepts the other.
  EXPECT_EQ(EnumName(FromHex("84030000").extract<ErrorCode>()), "QUEST_EMPTY");
  EXPECT_EQ(ParseEnum<ErrorCode>("NO_PLAYING_CONTENTS"), ErrorCode{900});
}

TEST(Codec, RefusesMalformedBytesAndConsumesNothing) {
  // In turn: no room for the closing zero, a negative count other than -1, a last unit that is not
  // zero, a cut text, and a count far beyond the bytes left.
  for (const char* text : {"0000", "FEFF 0000", "0200 4100 0001", "0200 4100 00", "FF7F 0000"}) {
    ExpectUnreadable<WireText>(text);
  }
  ExpectUnreadable<DateTime>("0000 0000 00 00 00 00 00000000");
  // 0x3E8 is 1000 milliseconds, one more than a second can hold.
  ExpectUnreadable<DateTime>("E107 0300 05 0E 07 09 E8030000");
  ExpectUnreadable<Counts>("0200 0700000000000000 09000000 0700000000000000 02000000");
}

TEST(Codec, TestsACountAgainstTheBytesLeftBeforeReadingItems) {
  // Two numbers need 8 bytes and 7 are left. The first could still be read, so the message shows
  // that the count was tested beforehand.
  EXPECT_THAT([] { FromHex("0200 01000000 020000").extract<Numbers>(); },
              testing::ThrowsMessage<WireError>(testing::HasSubstr("count exceeds")));
}

TEST(Codec, RefusesWhatItsCountCannotHold) {
  // The array has ample room, so a refusal can come only from the count, whose highest value is
  // 32767. A text reaches it with 32766 letters because of its closing zero.
  Nexo::buffer buffer(1'000'000);
  EXPECT_THROW(buffer.append(WireText(32767, 'a')), WireError);
  EXPECT_THROW(buffer.append(Numbers(32768)), WireError);
  EXPECT_EQ(buffer.len(), 0);

  buffer.append(WireText(32766, 'a'));
  buffer.append(Numbers(32767));
  EXPECT_EQ(buffer.extract<WireText>().size(), 32766u);
  EXPECT_EQ(buffer.extract<Numbers>().size(), 32767u);
}

TEST(MaybeAbsent, ReadsAsEmptyAndIsPresentOnceWritten) {
  WireText text;
  EXPECT_TRUE(text.IsAbsent());
  EXPECT_EQ(text, "");
  // Assigning an empty text makes it present, whereas assigning `{}` below makes it absent again.
  text = std::string_view();
  EXPECT_FALSE(text.IsAbsent());
  text += "Vyr";
  EXPECT_EQ(Format("{0}", text) + fmt::format("{}", text) + text, "VyrVyrVyr");
  text = {};
  EXPECT_TRUE(text.IsAbsent());

  Counts counts;
  counts[3] = 1;
  EXPECT_FALSE(counts.IsAbsent());
  counts.clear();
  EXPECT_FALSE(counts.IsAbsent());
}

}  // namespace
