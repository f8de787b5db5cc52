// Text is UTF-8, but the wire and every length limit count UTF-16 units. Broken sequences become U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
// Keeps each lone surrogate in three bytes of its own, which no well-formed text holds, so that a text that carried
// one can be told from one that carried U+FFFD. ToUtf16 reads those bytes as U+FFFD.
std::string ToUtf8KeepingLoneSurrogates(std::u16string_view units);
bool IsWellFormed(std::string_view text);

// Where the first broken sequence starts, or npos when the text is sound UTF-8.
size_t FindInvalidUtf8(std::string_view text);

int Utf16Length(std::string_view text);
// The longest start of the text that has at most so many units. It never splits a character.
std::string Utf16Prefix(std::string_view text, int units);
