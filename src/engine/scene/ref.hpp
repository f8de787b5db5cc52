// Weak handles on nodes and components.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

// What a `Ref` can point to.
class Object {
 public:
  Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Never used twice in a process.
  int id() const { return serial; }

 private:
  friend class RefBase;
  std::shared_ptr<Object*> anchor;
  int serial;
};

class RefBase {
 public:
  explicit operator bool() const { return target() != nullptr; }
  // Two handles are equal when they have the same target, or none.
  friend bool operator==(const RefBase& a, const RefBase& b) { return a.target() == b.target(); }
  friend bool operator==(const RefBase& a, const Object* b) { return a.target() == b; }

 protected:
  RefBase() = default;
  explicit RefBase(const Object* object);
  Object* target() const { return anchor ? *anchor : nullptr; }
  Object& RequiredTarget() const;

 private:
  std::shared_ptr<Object*> anchor;
};

// Reads as absent once its target is destroyed; using it then throws. `T` may be incomplete until it is used.
template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<T> U>
  Ref(U* object) : RefBase(object) {}
  template <class U>
    requires std::derived_from<U, Object> && std::derived_from<U, T>
  Ref(U& object) : RefBase(&object) {}
  template <class U>
    requires(!std::same_as<U, T>) && std::derived_from<U, T>
  Ref(const Ref<U>& other) : RefBase(other) {}

  // Null when absent. Never keep it across a frame.
  T* get() const { return static_cast<T*>(target()); }
  T& operator*() const { return static_cast<T&>(RequiredTarget()); }
  T* operator->() const { return &**this; }

  // Absent unless the target is a `U`.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(get());
  }
};
