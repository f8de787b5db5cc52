// The texts, lists and maps that travel, and the way a record names its fields for the codec.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ordered_map.hpp"

// Initialises a text, list or map as present, with nothing in it.
inline constexpr struct WireEmpty {
} wireEmpty;

// A standard container that can also be absent, which the wire tells from empty. It starts absent and then reads and
// compares as empty. It is present once it has been assigned or cleared, and whenever it holds anything.
template <class Container>
class MaybeAbsent : public Container {
 public:
  using Container::Container;

  MaybeAbsent() : assigned_(false) {}
  MaybeAbsent(WireEmpty) {}
  MaybeAbsent(const Container& content) : Container(content) {}
  MaybeAbsent(Container&& content) : Container(std::move(content)) {}
  MaybeAbsent(std::string_view text)
    requires std::same_as<Container, std::string>
      : Container(text) {}

  bool IsAbsent() const { return !assigned_ && this->empty(); }

  void clear() { *this = wireEmpty; }

 private:
  bool assigned_ = true;
};

using WireText = MaybeAbsent<std::string>;
template <class Item>
using WireList = MaybeAbsent<std::vector<Item>>;
template <class Key, class Value>
using WireMap = MaybeAbsent<OrderedMap<Key, Value>>;

// Lists the fields of a record or message in wire order. It costs the includer nothing until a codec asks for them.
#define WIRE_FIELDS(...)                                 \
  void VisitFields(auto&& visit) { visit(__VA_ARGS__); } \
  void VisitFields(auto&& visit) const { visit(__VA_ARGS__); }
