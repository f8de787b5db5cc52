// The check that a player's names, searches and letters pass before they are sent.
#pragma once

#include <string_view>

// Names may hold fewer special characters than letters.
enum class TextKind { Name = 0, Letter = 1 };

// When the text holds a forbidden character, tells the player so.
bool AcceptsTypedText(std::string_view text, TextKind kind = TextKind::Name);
