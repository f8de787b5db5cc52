// The register of component types.
#pragma once

#include <memory>
#include <typeindex>

#include "engine/reflect/schema.hpp"

class Component;

struct ComponentType {
  // `NodeAttributes` lets templates write the fields on the node itself, which then gets the component.
  enum class Spelling { Element, NodeAttributes };

  const Schema& schema;
  std::unique_ptr<Component> (*make)();
  Spelling spelling;

  // Registering a type again does nothing.
  static void Register(std::type_index type, const ComponentType& description);
  static std::vector<const ComponentType*> All();  // in no particular order
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);
  static const ComponentType* WithNodeAttribute(std::string_view field);
};

bool HasHandler(const Component& component, std::string_view name);
// False when the component has no such handler.
bool CallHandler(Component& component, std::string_view name, const Argument& argument);

// "Type of Path/To/Node", for the log.
std::string Title(const Component& component);
