/*
 * Turns the source text of an enumerator list into name and value pairs, numbered as the language
 * would, and searches them in order.
 */
#include "base/enum.hpp"

#include <algorithm>

#include "base/strings.hpp"

EnumTable::EnumTable(std::string_view enumeratorList) {
  int64_t next = 0;
  for (const std::string_view enumerator : Split(enumeratorList, ',')) {
    const auto sides = Split(enumerator, '=');
    const std::string_view name = Trim(sides[0]);
    if (name.empty()) continue;
    if (sides.size() > 1) {
      const std::string initialiser = ReplaceAll(Trim(sides[1]), "'", "");
      // An earlier name wins over a number. Digit separators are gone by now, since stoll would
      // stop at them, and base 0 also accepts hexadecimal.
      const auto earlier = Value(initialiser);
      next = earlier ? *earlier : std::stoll(initialiser, nullptr, 0);
    }
    entries.push_back({name, next++});
  }
}

std::string EnumTable::Name(int64_t value) const {
  const auto entry = std::ranges::find(entries, value, &Entry::value);
  return entry == entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int64_t> EnumTable::Value(std::string_view name) const {
  const auto entry = std::ranges::find(entries, name, &Entry::name);
  return entry == entries.end() ? std::nullopt : std::optional(entry->value);
}
