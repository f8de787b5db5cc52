// Finding and copying scene objects, and components of which a scene has one.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace GlobalMethod {

// The first shown node of that name at or below the root.
Ref<Node> FindTransform(const Node& root, std::string_view name);
// These give nothing for a source that is absent or cannot be copied.
Ref<Node> ABInstantiate(const Template& source, Vec3 position = Vec3(0), Quat rotation = noRotation);
Ref<Node> ABInstantiate(const Ref<Node>& source, Vec3 position, Quat rotation);

}  // namespace GlobalMethod

template <class T>
class Singleton : public Component {
 public:
  // The scene's `T`, which is created when there is none.
  static Ref<T> Instance() {
    static Ref<T> stored;
    if (!stored) stored = World::Find<T>();
    if (!stored) stored = Node::Create(std::string(T::describedName))->template Add<T>();
    return stored;
  }

 private:
  // Only `T` derives from `Singleton<T>`.
  Singleton() = default;
  friend T;
};
