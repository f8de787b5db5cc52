// Calling a component's described handlers by name.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/scene/ref.hpp"

class Component;
class Node;

// Converted to the handler's parameter: a text is parsed, and a node stands for its component of the wanted type.
using Argument = std::variant<std::monostate, bool, int64_t, double, std::string, Ref<Node>>;

// A field that names a handler: "MessageClose", "MessageSelect(2)" or "Path/To/Node:MessageClose". Without a path, it
// is the nearest component at or above the field's node that has such a handler.
struct Handler {
  Ref<Component> target;
  std::string name;
  Argument argument;

  explicit operator bool() const { return static_cast<bool>(target); }
  // Passes the authored argument or, without one, `value` (a slider's value, a button's node). Logs what it throws.
  void operator()(const Argument& value = {}) const;
};
