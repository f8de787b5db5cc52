// Making described components known to templates. Only a folder's `components.cpp` needs this header.
#pragma once

#include "engine/reflect/component_type.hpp"
#include "engine/reflect/field_types.hpp"

template <std::derived_from<Component> T>
void RegisterComponent(ComponentType::Spelling spelling = ComponentType::Spelling::Element) {
  ComponentType::Register(typeid(T), {SchemaOf<T>(), [] { return std::unique_ptr<Component>(new T); }, spelling});
}
