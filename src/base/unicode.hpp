// What Unicode says of characters and names: which draw as nothing, which names read alike, and which mix scripts.
#pragma once

#include <string>
#include <string_view>

// Soft hyphens, joiners, direction marks, variation selectors, tags, the Hangul fillers and the like.
bool IsDefaultIgnorable(char32_t code);

// A name as it reads: names that draw alike, or differ only in case, width or marks that draw as nothing, give the
// same text.
std::string NameSkeleton(std::string_view name);
// The skeleton of the name in one case.
std::string FoldedNameSkeleton(std::string_view name);
// Whether two names read alike, as written or in one case: a capital I draws as a small l, yet is also an i, so one
// skeleton alone would tell "Iris" from "iris".
bool ReadsAlike(std::string_view name, std::string_view other);
// Whether a name mixes scripts as no real name does. One script passes, as do Latin with Hangul, with Han and kana or
// with Han and Bopomofo; digits and punctuation go with any script.
bool MixesScripts(std::string_view name);
