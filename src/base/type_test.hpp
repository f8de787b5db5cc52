// Whether an object is of a class, or of one derived from it, told quickly for objects of a few classes at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

// A cast to a base walks the object's ancestry and compares the names of the classes on the way; the engine asks so of
// every component of a node, many thousands of times a frame. The answer is the same for every object of one class, so
// the last answers are kept by the address of the class's name: a miss only asks the cast again.
template <class T, class Object>
bool IsA(Object& object) {
  struct Known {
    const char* type = nullptr;
    bool is = false;
  };
  constexpr size_t slots = 16;
  thread_local Known known[slots];
  const char* const type = typeid(object).name();
  constexpr uint64_t spread = 0x9E3779B97F4A7C15;  // the golden ratio, which scatters nearby addresses
  Known& slot = known[(reinterpret_cast<uintptr_t>(type) * spread) >> 60];
  if (slot.type != type) slot = {type, dynamic_cast<const T*>(&object) != nullptr};
  return slot.is;
}
