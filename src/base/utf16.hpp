// Text is UTF-8, but the wire and every length limit count UTF-16 units. Broken sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);

// Where the first broken sequence starts, or npos when the text is sound UTF-8.
size_t FindInvalidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
// The longest start of the text that has at most so many units. It never splits a character.
std::string Utf16Prefix(std::string_view text, int units);
