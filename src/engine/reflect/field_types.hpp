// How each C++ type is read from XML, copied, and made from a handler's argument.
#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "engine/reflect/schema.hpp"
#include "engine/scene/component.hpp"

template <class T>
concept Described = requires { T::describedName; };

// Declared early because ReadElement and Copy call it for nested records, while its body needs the
// SchemaBuilder further down.
template <Described T>
const Schema& SchemaOf();

namespace Fields {

template <class T, template <class...> class Family>
constexpr bool isA = false;
template <template <class...> class Family, class... Args>
constexpr bool isA<Family<Args...>, Family> = true;

template <class T>
concept List = isA<T, std::vector>;
// isA only matches templates whose parameters are all types, and std::array also takes a size, so
// this tests whether a lambda can deduce both.
template <class T>
concept Array = requires(T array) { []<class E, size_t n>(std::array<E, n>&) {}(array); };
template <class T>
concept Box = isA<T, std::optional> || isA<T, std::shared_ptr>;

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted);
// Items stand between commas or, when there is none, between blanks.
std::vector<std::string_view> Items(std::string_view text);
// The path is tried from the context's node, and then from each of its ancestors.
Node& Resolve(std::string_view path, const ReadContext& context);
// The text of an element that stands for a plain value: its `value` attribute, or its content.
std::string_view ValueOf(const Element& element);
std::string TextOf(const Argument& argument);

void Parse(bool& field, std::string_view text, ReadContext& context);
void Parse(std::string& field, std::string_view text, ReadContext& context);
void Parse(Vec2& field, std::string_view text, ReadContext& context);
void Parse(Vec3& field, std::string_view text, ReadContext& context);
void Parse(Vec4& field, std::string_view text, ReadContext& context);
void Parse(Color& field, std::string_view text, ReadContext& context);
void Parse(Layer& field, std::string_view text, ReadContext& context);
void Parse(LayerMask& field, std::string_view text, ReadContext& context);
void Parse(Handler& field, std::string_view text, ReadContext& context);
void Parse(Ref<Node>& field, std::string_view text, ReadContext& context);

template <AssetKind kind>
void Parse(Asset<kind>& field, std::string_view text, ReadContext& context) {
  field.name = text;
  // Reading a field thus also reports which asset it names and where the text came from.
  if (field && context.observer) context.observer(kind, field.name, context.origin);
}

template <class T>
void Parse(Ref<T>& field, std::string_view path, ReadContext& context) {
  // Unlike a Ref<Node>, an empty text is not taken as null here but resolved like any other path.
  field = Resolve(path, context).Get<T>();
  if (!field) Refuse(path, "a node with the component that the field refers to");
}

template <class T>
  requires std::is_arithmetic_v<T>
void Parse(T& field, std::string_view text, ReadContext&) {
  const auto number = ParseNumber<T>(text);
  // Infinity and NaN are refused along with text that is no number. A bool does not come here,
  // although it is arithmetic: its plain overload is preferred to the template.
  if (!number || !std::isfinite(static_cast<double>(*number)))
    Refuse(text, std::integral<T> ? "a whole number" : "a number");
  field = *number;
}

template <NamedEnum T>
void Parse(T& field, std::string_view text, ReadContext&) {
  // Numbers are tried before names, and are cast as they stand.
  if (const auto number = ParseNumber<int>(text)) {
    field = static_cast<T>(*number);
  } else if (const auto named = ParseEnum<T>(text)) {
    field = *named;
  } else {
    Refuse(text, "one of " + std::string(EnumeratorList(T{})));
  }
}

// Puts a new default value in the box and returns it to be written. A shared_ptr gets a new object
// instead of having its old one overwritten, so others that share the old one do not see the
// change.
template <class T>
auto& Filled(T& box) {
  if constexpr (isA<T, std::optional>) {
    return box.emplace();
  } else {
    return *(box = std::make_shared<typename T::element_type>());
  }
}

template <class T>
void ReadText(T& field, std::string_view text, ReadContext& context) {
  if constexpr (Described<T>) {
    Refuse(text, "an element");
  } else if constexpr (Box<T>) {
    ReadText(Filled(field), text, context);
  } else if constexpr (List<T> || Array<T>) {
    // Items are split again by their own type: for a list of Vec2, "1 2, 3 4" is cut at the comma,
    // then at the blanks, into (1, 2) and (3, 4).
    const auto items = Items(text);
    if constexpr (List<T>) field.resize(items.size());
    // Only an array can fail here, since a list has just been resized. It needs its exact count:
    // three floats refuse "1, 2", where a Vec3 would fill in 0.
    if (items.size() != field.size()) Refuse(text, std::to_string(field.size()) + " items");
    for (size_t i = 0; i < items.size(); ++i) ReadText(field[i], items[i], context);
  } else {
    Parse(field, text, context);
  }
}

// A list takes one item from each element of its name.
template <class T>
void ReadElement(T& field, const Element& element, ReadContext& context) {
  if constexpr (Described<T>) {
    SchemaOf<T>().Read(&field, element, context);
  } else if constexpr (Box<T>) {
    ReadElement(Filled(field), element, context);
  } else if constexpr (List<T>) {
    // Appends to what the list already holds, whereas the text form in ReadText sets the whole
    // list.
    ReadElement(field.emplace_back(), element, context);
  } else {
    ReadText(field, ValueOf(element), context);
  }
}

template <class T>
void Copy(T& to, const T& from, const Twins& twins) {
  if constexpr (Described<T>) {
    SchemaOf<T>().Copy(&to, &from, twins);
  } else if constexpr (Box<T>) {
    // Emptied first, so an empty source leaves an empty copy. A shared_ptr's value is copied into
    // a new object, not shared with the source.
    to = {};
    if (from) Copy(Filled(to), *from, twins);
  } else if constexpr (List<T> || Array<T>) {
    if constexpr (List<T>) to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) Copy(to[i], from[i], twins);
  } else if constexpr (isA<T, Ref>) {
    // A reference to something that was copied along is turned to its copy; one to anything else
    // still points at the original. The cast is unchecked, so a twin must be of the same type as
    // its original.
    Object* const twin = twins.Of(from.get());
    to = twin ? T(static_cast<decltype(from.get())>(twin)) : from;
  } else if constexpr (std::same_as<T, Handler>) {
    to = from;
    // The target follows the same rule, so a copied button calls the handler of the copied menu if
    // that was copied with it.
    Copy(to.target, from.target, twins);
  } else {
    to = from;
  }
}

// The operations of one field type behind untyped pointers, which must point at a T. The last
// entry reads the field as a double, and is null for types that are not arithmetic.
template <class T>
constexpr FieldType typeOf{
    typeid(T),
    [](void* field, std::string_view text, ReadContext& context) { ReadText(*static_cast<T*>(field), text, context); },
    [](void* field, const Element& element, ReadContext& context) {
      ReadElement(*static_cast<T*>(field), element, context);
    },
    [](void* to, const void* from, const Twins& twins) {
      Copy(*static_cast<T*>(to), *static_cast<const T*>(from), twins);
    },
    [] {
      double (*number)(const void*) = nullptr;
      if constexpr (std::is_arithmetic_v<T>) {
        number = [](const void* field) { return static_cast<double>(*static_cast<const T*>(field)); };
      }
      return number;
    }()};

template <class T>
T Convert(const Argument& argument) {
  T value{};
  if constexpr (isA<T, Ref>) {
    const auto* node = std::get_if<Ref<Node>>(&argument);
    // Only a node can fill a Ref parameter. An authored argument is text, so brackets with
    // something in them are refused for such a handler when the template is read.
    if (!node) Refuse(TextOf(argument), "a node");
    if constexpr (std::same_as<T, Ref<Node>>) {
      value = *node;
    } else {
      value = (*node)->Get<std::remove_reference_t<decltype(*value)>>();
    }
  } else {
    ReadContext context;
    // Other arguments take the way through text: the whole number 5 becomes "5" and is parsed as a
    // float if the handler wants one. A node arrives as its name.
    ReadText(value, TextOf(argument), context);
  }
  return value;
}

// Turns a type's description into its schema. Offsets are measured on a sample.
template <class T>
struct SchemaBuilder {
  Schema& schema;
  const T& sample;

  // A pointer to a member function would match this form too, with a function type as Value, so
  // the constraint leaves those to the overload below.
  template <class Owner, class Value>
    requires(!std::is_function_v<Value>)
  void operator()(std::string_view name, Value Owner::* field) {
    // Owner may be a base of T, since a component's Describe visits its base's members first.
    // Measuring from the start of the whole sample gives the offset within T in either case.
    const auto* address = reinterpret_cast<const char*>(&(sample.*field));
    schema.fields.push_back({name, address - reinterpret_cast<const char*>(&sample), &typeOf<Value>});
  }

  template <class Owner, class Result, class... Param>
  void operator()(std::string_view name, Result (Owner::*method)(Param...)) {
    static_assert(sizeof...(Param) <= 1, "a handler takes one argument at most");
    // The first function converts the argument and calls the method; the second only converts it,
    // so that a bad argument throws without the handler running.
    schema.methods.push_back(
        {name,
         [method](void* object, [[maybe_unused]] const Argument& argument) {
           (static_cast<T*>(object)->*method)(Convert<std::remove_cvref_t<Param>>(argument)...);
         },
         []([[maybe_unused]] const Argument& argument) { (Convert<std::remove_cvref_t<Param>>(argument), ...); }});
  }
};

}  // namespace Fields

template <Described T>
const Schema& SchemaOf() {
  static const Schema schema = [] {
    Schema built{T::describedName};
    // A whole T is made just to be measured, so its constructor runs here as well and must work
    // without arguments.
    const auto sample = std::make_unique<T>();
    Fields::SchemaBuilder<T> builder{built, *sample};
    T::Describe(builder);
    if constexpr (requires(const T& object) { object.CheckFields(); }) {
      built.check = [](const void* object) { static_cast<const T*>(object)->CheckFields(); };
    }
    if constexpr (requires { T::fieldRanges; }) {
      for (const FieldRange& range : T::fieldRanges) {
        // Searched from the back because a base's fields come first: if a type repeats the name of
        // a base's field, the range goes to its own.
        const auto field = std::ranges::find(built.fields | std::views::reverse, range.field, &Schema::Field::name);
        if (field == built.fields.rend()) throw std::logic_error("there is no field " + std::string(range.field));
        field->least = range.least;
        field->most = range.most;
      }
    }
    return built;
  }();
  return schema;
}

// Reads an asset that is a plain record, such as a clip or a sound's recipe. Throws `ContentError`.
template <Described T>
T ReadRecord(const Element& element, AssetObserver observer = {}) {
  T record;
  // There is no node in this context, so a record read this way cannot resolve a path to a node or
  // a handler.
  ReadContext context{.observer = std::move(observer)};
  SchemaOf<T>().Read(&record, element, context);
  return record;
}
