/*
 * Turns the texts of templates into field values, and finds the nodes and handlers that they name.
 * A text that does not fit goes to Refuse, which throws std::invalid_argument with the text
 * quoted. Vectors are split by Items and read number by number, while references and handlers
 * search upwards from the context's node.
 */
#include "engine/reflect/field_types.hpp"

#include <fmt/format.h>

#include "engine/reflect/component_type.hpp"

namespace Fields {
namespace {

// One number stands for all; numbers left off the end are 0.
template <int size>
glm::vec<size, float> ParseVector(std::string_view text, ReadContext& context) {
  const auto items = Items(text);
  if (items.empty() || items.size() > size) Refuse(text, fmt::format("up to {} numbers", size));
  glm::vec<size, float> vector(0);
  for (int i = 0; i < CountOf(items); ++i) Parse(vector[i], items[i], context);
  // As a Vec3, "2" gives (2, 2, 2), but "2, 0" gives (2, 0, 0).
  return items.size() == 1 ? glm::vec<size, float>(vector.x) : vector;
}

Ref<Component> WithHandler(const Node& node, std::string_view name) {
  for (const auto& component : node.Components()) {
    if (HasHandler(*component, name)) return component;
  }
  return {};
}

}  // namespace

void Refuse(std::string_view text, std::string_view wanted) {
  throw std::invalid_argument(fmt::format("\"{}\" is not {}", text, wanted));
}

std::vector<std::string_view> Items(std::string_view text) {
  if (text.find(',') == std::string_view::npos) return Words(text);
  auto items = Split(text, ',');
  for (auto& item : items) item = Trim(item);
  // One comma at the end is allowed: "1, 2," has two items. An empty item elsewhere stays, and is
  // left for the item's own parser to judge.
  if (items.back().empty()) items.pop_back();
  return items;
}

Node& Resolve(std::string_view path, const ReadContext& context) {
  // The nearest match wins. With no node in the context the loop never runs, and the path is
  // refused.
  for (Node* start = context.node; start; start = start->rawParent()) {
    if (const Ref<Node> found = start->Find(path)) return *found;
  }
  Refuse(path, "the path of a node");
}

std::string_view ValueOf(const Element& element) {
  const auto* value = element.Find("value");
  return value ? value->value : element.text;
}

std::string TextOf(const Argument& argument) {
  return std::visit(
      []<class T>(const T& value) -> std::string {
        if constexpr (std::same_as<T, std::monostate>) {
          return "";
        } else if constexpr (std::same_as<T, Ref<Node>>) {
          return value ? value->name : "";
        } else {
          return fmt::to_string(value);
        }
      },
      argument);
}

void Parse(bool& field, std::string_view text, ReadContext&) {
  field = text == "true" || text == "1";
  if (!field && text != "false" && text != "0") Refuse(text, "true or false");
}

void Parse(std::string& field, std::string_view text, ReadContext&) { field = text; }

void Parse(Vec2& field, std::string_view text, ReadContext& context) { field = ParseVector<2>(text, context); }

void Parse(Vec3& field, std::string_view text, ReadContext& context) { field = ParseVector<3>(text, context); }

void Parse(Vec4& field, std::string_view text, ReadContext& context) { field = ParseVector<4>(text, context); }

void Parse(Color& field, std::string_view text, ReadContext&) {
  const auto color = Color::Parse(text);
  if (!color) Refuse(text, "a colour");
  field = *color;
}

void Parse(Layer& field, std::string_view text, ReadContext&) { field = Layer(text); }

void Parse(LayerMask& field, std::string_view text, ReadContext&) { field = LayerMask::Parse(text); }

void Parse(Ref<Node>& field, std::string_view text, ReadContext& context) {
  field = text.empty() ? nullptr : &Resolve(text, context);
}

void Parse(Handler& field, std::string_view text, ReadContext& context) {
  // Cleared first, because the search below stops once a target is set, and a text without
  // brackets must not keep an earlier argument.
  field = {};
  if (text.empty()) return;

  std::string_view call = text;
  // "Menu:MessageSelect(2)" leaves "2" as the argument and "Menu:MessageSelect" as the call. The
  // argument is cut off before the colon is looked for, so it may contain colons itself. Empty
  // brackets store an empty string, which still counts as an authored argument.
  if (const size_t open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
    field.argument = std::string(call.substr(open + 1, call.size() - open - 2));
    call = call.substr(0, open);
  }
  if (const size_t colon = call.rfind(':'); colon != std::string_view::npos) {
    field.name = call.substr(colon + 1);
    // With a path, only the node found there is asked for the handler; its ancestors are not.
    field.target = WithHandler(Resolve(call.substr(0, colon), context), field.name);
  } else {
    field.name = call;
    for (Node* node = context.node; node && !field.target; node = node->rawParent()) {
      field.target = WithHandler(*node, field.name);
    }
  }
  if (!field.target) Refuse(text, "a handler of a component within reach");
  if (std::holds_alternative<std::string>(field.argument)) {
    // A trial conversion, so that an argument of the wrong kind fails while the template is read
    // and not when the handler is called. The lookups cannot give null, as WithHandler has just
    // found the same method.
    ComponentType::Of(*field.target)->schema.FindMethod(field.name)->check(field.argument);
  }
}

}  // namespace Fields
