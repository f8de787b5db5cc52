/*
 * Fills objects from parsed elements and copies them through a table of field offsets and type
 * handlers. `Read` finds each attribute and child by name, hands the field's address to its type's
 * reader, checks the range, and runs the type's own check once all fields are in. A
 * `std::logic_error` from any of these steps comes out as a `ContentError` that carries its
 * origin.
 */
#include "engine/reflect/schema.hpp"

#include <fmt/format.h>

#include <cmath>
#include <ranges>
#include <stdexcept>

namespace {

// From the back, so that a class's own member hides its base's.
const auto* Named(const auto& members, std::string_view name) {
  for (const auto& member : members | std::views::reverse) {
    if (member.name == name) return &member;
  }
  // A bare `nullptr` would not do, since both returns must deduce the same pointer type.
  return static_cast<decltype(members.data())>(nullptr);
}

void CheckRange(const Schema::Field& field, const void* value) {
  // With both bounds infinite the number is not even fetched. NaN fails both comparisons below, so
  // a field with a bound refuses it.
  if (!field.type->number || (std::isinf(field.least) && std::isinf(field.most))) return;
  const double number = field.type->number(value);
  if (number >= field.least && number <= field.most) return;
  throw std::out_of_range(fmt::format("it is from {} to {}, not {}", field.least, field.most, number));
}

}  // namespace

const Schema::Field* Schema::FindField(std::string_view wanted) const { return Named(fields, wanted); }

const Schema::Method* Schema::FindMethod(std::string_view wanted) const { return Named(methods, wanted); }

void Schema::Read(void* object, const Element& element, ReadContext& context) const {
  const auto readField = [&](const auto& source, const auto& read) {
    const Field* field = FindField(source.name);
    if (!field) throw ContentError(source.origin, fmt::format("{} has no field \"{}\"", name, source.name));
    context.origin = source.origin;
    try {
      void* value = static_cast<char*>(object) + field->offset;
      read(*field->type, value);
      // Checked after the value is stored, so an object whose `Read` throws may hold a number out
      // of range.
      CheckRange(*field, value);
    } catch (const std::logic_error& problem) {
      throw ContentError(source.origin, fmt::format("{}.{}: {}", name, source.name, problem.what()));
    }
  };
  for (const auto& attribute : element.attributes) {
    // Every asset has these two, whether or not its record wants them.
    if ((attribute.name == "name" || attribute.name == "bundle") && !context.node && !FindField(attribute.name))
      continue;
    readField(attribute, [&](const FieldType& type, void* field) { type.readText(field, attribute.value, context); });
  }
  for (const Element& child : element.children) {
    readField(child, [&](const FieldType& type, void* field) { type.readElement(field, child, context); });
  }
  if (!check) return;
  try {
    check(object);
  } catch (const std::logic_error& problem) {
    throw ContentError(element.origin, fmt::format("{}: {}", name, problem.what()));
  }
}

void Schema::Copy(void* to, const void* from, const Twins& twins) const {
  for (const Field& field : fields) {
    field.type->copy(static_cast<char*>(to) + field.offset, static_cast<const char*>(from) + field.offset, twins);
  }
}
