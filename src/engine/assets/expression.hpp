// The `$name` and `${arithmetic}` of authored XML.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Null for a name that means nothing.
using NameLookup = std::function<const std::string*(std::string_view name)>;

// Throws std::invalid_argument.
std::string Substitute(std::string_view text, const NameLookup& lookup);
