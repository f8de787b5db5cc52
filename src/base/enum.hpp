// Enums that know their enumerators' names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Declares `enum class Name : Underlying { ... }` with a name table. An initialiser is an integer literal or the name
// of an earlier enumerator.
#define VYR_ENUM(Name, Underlying, ...)         \
  enum class Name : Underlying { __VA_ARGS__ }; \
  [[maybe_unused]] constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

// The same inside a class.
#define VYR_NESTED_ENUM(Name, Underlying, ...)  \
  enum class Name : Underlying { __VA_ARGS__ }; \
  [[maybe_unused]] friend constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = requires(E value) { EnumeratorList(value); };

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int64_t value;
  };

  explicit EnumTable(std::string_view enumeratorList);

  template <NamedEnum E>
  static const EnumTable& Of() {
    static const EnumTable table(EnumeratorList(E{}));
    return table;
  }

  std::string Name(int64_t value) const;
  std::optional<int64_t> Value(std::string_view name) const;

  std::vector<Entry> entries;
};

// The first name of the value, or its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
  return EnumTable::Of<E>().Name(static_cast<int64_t>(value));
}

// The enumerator of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
  const auto value = EnumTable::Of<E>().Value(name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
  std::vector<E> values;
  for (const auto& entry : EnumTable::Of<E>().entries) values.push_back(static_cast<E>(entry.value));
  return values;
}
