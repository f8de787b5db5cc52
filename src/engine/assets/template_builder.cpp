/*
 * Builds a tree of nodes from a template's element in two passes. The first makes the nodes and
 * components and only notes which element holds fields for which component. The second reads those
 * fields in the order noted and binds each component's children, when the whole tree is there to
 * be searched.
 */
#include "engine/assets/template_builder.hpp"

#include <fmt/format.h>

#include "engine/reflect/component_type.hpp"
#include "engine/reflect/field_types.hpp"

namespace {

template <class T>
T Parsed(std::string_view text) {
  T value{};
  ReadContext context;
  Fields::Parse(value, text, context);
  return value;
}

Vec3 ParsedScale(std::string_view text) {
  const Vec3 scale = Parsed<Vec3>(text);
  // Two numbers leave z at 1: "2 3" becomes (2, 3, 1).
  return Fields::Items(text).size() == 2 ? Vec3(scale.x, scale.y, 1) : scale;
}

// False for an attribute that is not one of the node's own.
bool ReadOwn(Node& node, const Element::Attribute& attribute) try {
  const auto& [name, value, origin] = attribute;
  if (name == "name") {
    node.name = value;
  } else if (name == "tag") {
    node.tag = value;
  } else if (name == "layer") {
    node.layer = Layer(value);
  } else if (name == "hidden") {
    node.SetShown(!Parsed<bool>(value));
  } else if (name == "pos") {
    node.SetLocalPosition(Parsed<Vec3>(value));
  } else if (name == "rot") {
    node.SetLocalAngles(Parsed<Vec3>(value));
  } else if (name == "scale") {
    node.SetLocalScale(ParsedScale(value));
  } else {
    // A bundle is accepted without effect on the node. Other names go back to the caller, which
    // tries them as component fields.
    return name == "bundle";
  }
  return true;
} catch (const std::logic_error& problem) {
  // std::invalid_argument and std::out_of_range are logic errors, so they gain the attribute's
  // place and name here.
  throw ContentError(attribute.origin, fmt::format("{}: {}", attribute.name, problem.what()));
}

// The component element that a node's `Component.field` or rectangle attribute stands for.
Element AsComponent(Element::Attribute attribute) {
  Element component{.origin = attribute.origin};
  // Light.color becomes a Light element with the attribute color. A name without a dot must belong
  // to a component type that claims it.
  if (const size_t dot = attribute.name.find('.'); dot != std::string::npos) {
    component.name = attribute.name.substr(0, dot);
    attribute.name.erase(0, dot + 1);
  } else if (const ComponentType* type = ComponentType::WithNodeAttribute(attribute.name)) {
    component.name = type->schema.name;
  } else {
    throw ContentError(attribute.origin, fmt::format("a node has no attribute \"{}\"", attribute.name));
  }
  component.attributes.push_back(std::move(attribute));
  return component;
}

}  // namespace

std::unique_ptr<Node> TemplateBuilder::Build(const Element& element, AssetObserver observer) {
  TemplateBuilder builder;
  auto root = builder.BuildNode(element, Layer());
  ReadContext context{.observer = std::move(observer)};
  for (const auto& [component, fields] : builder.unread) {
    context.node = &component->node();
    // The cast to void* yields the start of the complete object, wherever its Component base lies
    // within it.
    ComponentType::Of(*component)->schema.Read(dynamic_cast<void*>(component), fields, context);
    if (const auto missing = component->BindChildren(); !missing.empty()) {
      throw ContentError(fields.origin, fmt::format("{} finds nothing of the right kind at \"{}\"", fields.name,
                                                    fmt::join(missing, "\", \"")));
    }
  }
  return root;
}

std::unique_ptr<Node> TemplateBuilder::BuildNode(const Element& element, Layer inherited) {
  std::unique_ptr<Node> node(new Node);
  node->layer = inherited;
  std::vector<Element> overrides;
  // The attributes come before the children, which inherit the layer that is set here.
  for (const auto& attribute : element.attributes) {
    if (!ReadOwn(*node, attribute)) overrides.push_back(AsComponent(attribute));
  }
  for (const Element& child : element.children) {
    if (child.name == "node") {
      node->Own(BuildNode(child, node->layer));
    } else {
      AddComponent(*node, child);
    }
  }
  // Added last, so that they are read after the fields of a component element on the same node and
  // can override them.
  for (Element& fields : overrides) AddComponent(*node, std::move(fields));
  return node;
}

void TemplateBuilder::AddComponent(Node& node, Element fields) {
  const ComponentType* type = ComponentType::Named(fields.name);
  if (!type) throw ContentError(fields.origin, fmt::format("there is no component or part \"{}\"", fields.name));

  auto& components = node.components;
  const auto existing = std::ranges::find(components, type, [](const auto& own) { return ComponentType::Of(*own); });
  // A node has one component of a type here. Further elements of that type only queue more fields
  // for it, and these are read later.
  if (existing != components.end()) return unread.push_back({existing->get(), std::move(fields)});

  // The queued pointer survives the reordering below, which moves the owning pointers and not the
  // components.
  unread.push_back({&node.Own(type->make()), std::move(fields)});
  // What is written on the node itself is there for its other components to build on.
  if (type->spelling == ComponentType::Spelling::NodeAttributes) std::ranges::rotate(components, components.end() - 1);
}
