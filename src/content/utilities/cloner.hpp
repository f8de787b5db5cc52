// Deep copies of values, lists and described records, also through the shared pointers that they hold.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <vector>

// The graph must have no cycle.
class Cloner {
 public:
  template <class T>
  static std::shared_ptr<T> DeepCopy(const std::shared_ptr<T>& obj) {
    if (!obj) throw std::invalid_argument("Object cannot be null");
    return Process(obj);
  }

  template <class T>
  static std::shared_ptr<T> Process(const std::shared_ptr<T>& obj) {
    return obj ? std::make_shared<T>(Process(*obj)) : nullptr;
  }

  template <class T>
  static std::vector<T> Process(const std::vector<T>& list) {
    std::vector<T> copy;
    copy.reserve(list.size());
    for (const T& element : list) copy.push_back(Process(element));
    return copy;
  }

  template <class T>
  static T Process(const T& obj) {
    if constexpr (std::is_pointer_v<T>) {
      throw std::invalid_argument("Unknown type");
    } else if constexpr (requires { T::describedName; }) {
      return CopyFields(obj);
    } else {
      return obj;
    }
  }

 private:
  // A field that holds nothing keeps what the constructor gave the copy.
  template <class T>
  static T CopyFields(const T& record) {
    T copy{};
    auto copyField = [&](const char*, auto field) {
      if constexpr (requires { (record.*field).use_count(); }) {
        if (!(record.*field)) return;
      }
      copy.*field = Process(record.*field);
    };
    T::Describe(copyField);
    return copy;
  }
};
