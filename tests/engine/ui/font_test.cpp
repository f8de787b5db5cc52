#include "engine/ui/text/font.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int pixelSize = 12;

std::string CodeName(char32_t code) { return fmt::format("U+{:04X}", static_cast<uint32_t>(code)); }

// One typeface lists every Hangul syllable but leaves most of them empty; the others must stand in.
TEST(Font, EveryHangulSyllableDrawsInEveryTypeface) {
  constexpr char32_t first = 0xAC00, last = 0xD7A3;
  for (const Typeface face : {Typeface::Body, Typeface::Title}) {
    int blank = 0;
    for (char32_t code = first; code <= last; ++code) blank += Font::Render(face, code, pixelSize).bitmap.IsEmpty();
    EXPECT_EQ(blank, 0) << EnumName(face);
    EXPECT_GT(Font::Advance(face, 0xAC02), 0.5f) << EnumName(face);
  }
}

// What Unicode draws as nothing takes no room and shows no stand-in; a character that no typeface has shows "?".
TEST(Font, WhatDrawsAsNothingTakesNoRoomAndTheUnknownShowsAStandIn) {
  for (const char32_t code : {0x00AD, 0x200B, 0x200C, 0x200D, 0x2060, 0x2064, 0xFE0F, 0xFEFF, 0xE0041, 0x3164}) {
    EXPECT_EQ(Font::Advance(Typeface::Body, code), 0) << CodeName(code);
    EXPECT_TRUE(Font::Render(Typeface::Body, code, pixelSize).bitmap.IsEmpty()) << CodeName(code);
  }
  const float standIn = Font::Advance(Typeface::Body, '?');
  for (const char32_t code : {0x0378, 0xF8FF, 0x10FFFD}) {
    EXPECT_EQ(Font::Advance(Typeface::Body, code), standIn) << CodeName(code);
    EXPECT_FALSE(Font::Render(Typeface::Body, code, pixelSize).bitmap.IsEmpty()) << CodeName(code);
  }
  EXPECT_GT(Font::Advance(Typeface::Body, ' '), 0);
}

}  // namespace
