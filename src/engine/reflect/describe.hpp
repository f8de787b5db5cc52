// Describing a type's authored fields and handlers once, for templates, copying, button bindings and calls by name.
//
// A field is a bool, number, string, named enum, vector, colour, layer or mask, asset, `Ref`, `Handler` or record, or
// a std::vector, std::array, std::optional or std::shared_ptr of one. A handler is a member function with no parameter
// or one, and no overloads. Both may be private.
#pragma once

#include <string_view>

#include "base/enum.hpp"

// In the public part of a component. It is then listed in its folder's `components.cpp`.
#define VYR_COMPONENT(Type, Base, ...)          \
  template <class Visitor>                      \
  static void Describe(Visitor& visit) {        \
    Base::Describe(visit);                      \
    VYR_FOR_EACH(VYR_MEMBER, Type, __VA_ARGS__) \
  }                                             \
  static constexpr std::string_view describedName = #Type

// In a plain struct that components hold.
#define VYR_RECORD(Type, ...)                   \
  template <class Visitor>                      \
  static void Describe(Visitor& visit) {        \
    VYR_FOR_EACH(VYR_MEMBER, Type, __VA_ARGS__) \
  }                                             \
  static constexpr std::string_view describedName = #Type

// A type may also check, in `void CheckFields() const`, the fields that must go together, by throwing
// `std::logic_error`.
//
// A type that lists `static constexpr FieldRange fieldRanges[]` has those of its numbers read only within them.
struct FieldRange {
  std::string_view field;
  double least;
  double most;
};

#define VYR_MEMBER(Type, member) visit(#member, &Type::member);

// The preprocessor cannot recurse, but each rescan lets VYR_EACH take one more name: a good 80 in all.
#define VYR_FOR_EACH(macro, context, ...) __VA_OPT__(VYR_RESCAN64(VYR_EACH(macro, context, __VA_ARGS__)))
#define VYR_EACH(macro, context, first, ...) \
  macro(context, first) __VA_OPT__(VYR_EACH_AGAIN VYR_PARENTHESES(macro, context, __VA_ARGS__))
#define VYR_EACH_AGAIN() VYR_EACH
#define VYR_PARENTHESES ()
#define VYR_RESCAN64(...) VYR_RESCAN16(VYR_RESCAN16(VYR_RESCAN16(VYR_RESCAN16(__VA_ARGS__))))
#define VYR_RESCAN16(...) VYR_RESCAN4(VYR_RESCAN4(VYR_RESCAN4(VYR_RESCAN4(__VA_ARGS__))))
#define VYR_RESCAN4(...) VYR_RESCAN(VYR_RESCAN(VYR_RESCAN(VYR_RESCAN(__VA_ARGS__))))
#define VYR_RESCAN(...) __VA_ARGS__
