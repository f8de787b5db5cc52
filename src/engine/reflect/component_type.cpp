/*
 * Keeps one register of component types for the whole program, filled by ComponentType::Register
 * and searched by C++ type, described name or node attribute. The first map owns the descriptions
 * and the other two point into it, which holds because an unordered_map never moves its entries
 * when it grows. A Handler goes through CallHandler, which finds the method in the schema of the
 * component's type and logs what it throws.
 */
#include "engine/reflect/component_type.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <unordered_map>

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace {

struct Register {
  std::unordered_map<const void*, ComponentType> byType;  // by the address of the type's name
  std::unordered_map<std::string_view, const ComponentType*> byName;
  std::unordered_map<std::string_view, const ComponentType*> byNodeAttribute;
};

Register& Types() {
  static Register types;
  return types;
}

const ComponentType* Lookup(const auto& map, std::string_view name) {
  const auto entry = map.find(name);
  return entry == map.end() ? nullptr : entry->second;
}

const Schema::Method* MethodOf(const Component& component, std::string_view name) {
  const ComponentType* type = ComponentType::Of(component);
  return type ? type->schema.FindMethod(name) : nullptr;
}

}  // namespace

void ComponentType::Register(std::type_index type, const ComponentType& description) {
  const auto [entry, isNew] = Types().byType.emplace(type.name(), description);
  if (!isNew) return;
  const Schema& schema = description.schema;
  // The same type registered twice has returned above, so a name already taken belongs to another
  // type. A component without a describedName of its own inherits its base's and ends here too, if
  // the base is registered.
  if (!Types().byName.emplace(schema.name, &entry->second).second) {
    throw std::logic_error("two components are described as " + std::string(schema.name) + ", one being " +
                           type.name());
  }
  if (description.spelling != Spelling::NodeAttributes) return;
  for (const auto& field : schema.fields) {
    // If two types share a field name, the one registered first keeps it, as emplace does not
    // overwrite.
    if (field.name != "enabled") Types().byNodeAttribute.emplace(field.name, &entry->second);
  }
}

std::vector<const ComponentType*> ComponentType::All() {
  std::vector<const ComponentType*> all;
  for (const auto& [name, type] : Types().byName) all.push_back(type);
  return all;
}

const ComponentType* ComponentType::Named(std::string_view name) { return Lookup(Types().byName, name); }

const ComponentType* ComponentType::Of(const Component& component) {
  // typeid gives the object's own class, not Component, so an unregistered subclass yields null
  // rather than its base's description.
  const auto entry = Types().byType.find(typeid(component).name());
  return entry == Types().byType.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentType::WithNodeAttribute(std::string_view field) {
  return Lookup(Types().byNodeAttribute, field);
}

bool HasHandler(const Component& component, std::string_view name) { return MethodOf(component, name) != nullptr; }

bool CallHandler(Component& component, std::string_view name, const Argument& argument) {
  const Schema::Method* method = MethodOf(component, name);
  if (!method) return false;
  try {
    // The schema's call casts this pointer straight back to the registered type, so it must be the
    // address of the whole object, which a Component pointer need not be under multiple
    // inheritance.
    method->call(dynamic_cast<void*>(&component), argument);
  } catch (const std::exception& failure) {
    LogFailure(fmt::format("{} of {}", name, Title(component)), failure);  // named only when it failed
  }
  return true;
}

std::string Title(const Component& component) {
  const ComponentType* type = ComponentType::Of(component);
  return std::string(type ? type->schema.name : "a component") + " of " + component.node().Path();
}

void Handler::operator()(const Argument& value) const {
  if (target) CallHandler(*target, name, std::holds_alternative<std::monostate>(argument) ? value : argument);
}
