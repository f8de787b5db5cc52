// How a chat line is worded, coloured and filtered.
#pragma once

#include <string>

#include "wire/definition/social.hpp"

namespace ChatLines {

// Turns angle brackets into round ones, so that the text carries no markup.
std::string RemoveTag(std::string text);
// Words a "nickname&heroID". Empty for any other text.
std::string ConvertToHeroEvent(std::string_view text, Definition::ChatType type);
std::string ChangeColorByType(const std::string& text, Definition::ChatType type);
// All of the above, for a line as it was received, a player's on one row. Notices and the game's own lines keep their
// markup and breaks.
std::string ToDisplay(const std::string& text, Definition::ChatType type);

bool PassesFilter(Definition::ChatType type, Definition::ChatType filter);

}  // namespace ChatLines
