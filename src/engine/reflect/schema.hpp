// A described type's fields and handlers, with their C++ types erased.
#pragma once

#include <algorithm>
#include <functional>
#include <limits>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/element.hpp"
#include "engine/reflect/handler.hpp"

// Told of every asset that a field names, so that the packer can check it.
using AssetObserver = std::function<void(AssetKind kind, const std::string& name, const Origin& origin)>;

// What reading a field may need besides its text.
struct ReadContext {
  Node* node = nullptr;  // where references start
  AssetObserver observer;
  Origin origin;
};

// From the originals of a copy to their twins. A copy adds all its twins first and then looks them up, so that they
// can lie in one sorted list rather than a node of a table each.
class Twins {
 public:
  void Add(const Object* original, Object* twin) { pairs.emplace_back(original, twin); }
  // Once all are added, before the first look-up.
  void Seal() { std::ranges::sort(pairs); }
  // Null for what was not copied.
  Object* Of(const Object* original) const {
    const auto found = std::ranges::lower_bound(pairs, original, {}, &std::pair<const Object*, Object*>::first);
    return found != pairs.end() && found->first == original ? found->second : nullptr;
  }

 private:
  std::vector<std::pair<const Object*, Object*>> pairs;
};

struct FieldType {
  const std::type_info& type;
  void (*readText)(void* field, std::string_view text, ReadContext& context);
  void (*readElement)(void* field, const Element& element, ReadContext& context);
  void (*copy)(void* to, const void* from, const Twins& twins);
  double (*number)(const void* field);  // null when it is not a number
};

struct Schema {
  struct Field {
    std::string_view name;
    ptrdiff_t offset;
    const FieldType* type;
    // The numbers that the game can use, where they are fewer than the type holds.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
  };
  struct Method {
    std::string_view name;
    std::function<void(void* object, const Argument& argument)> call;
    void (*check)(const Argument& argument);  // throws when it does not convert
  };

  std::string_view name;
  std::vector<Field> fields;
  std::vector<Method> methods;
  // Throws `std::logic_error` for fields that the game cannot use together. Null for a type without `CheckFields`.
  void (*check)(const void* object) = nullptr;

  const Field* FindField(std::string_view wanted) const;
  const Method* FindMethod(std::string_view wanted) const;
  // Each attribute and child element is a field. Throws `ContentError`.
  void Read(void* object, const Element& element, ReadContext& context) const;
  void Copy(void* to, const void* from, const Twins& twins) const;
};
