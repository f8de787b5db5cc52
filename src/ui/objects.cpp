/*
 * Wraps the engine's search and copy calls, so that an absent source gives an empty reference.
 */
#include "ui/objects.hpp"

#include "base/log.hpp"

namespace GlobalMethod {

Ref<Node> FindTransform(const Node& root, std::string_view name) { return root.Search(name, Among::Shown); }

Ref<Node> ABInstantiate(const Template& source, Vec3 position, Quat rotation) {
  if (!source) return {};
  try {
    return Instantiate(source, position, rotation);
  } catch (const std::exception& failure) {
    // A failed creation is logged and ends here, so callers learn of it only by testing the
    // result.
    Log::Error("cannot create {}: {}", source.name, failure.what());
    return {};
  }
}

Ref<Node> ABInstantiate(const Ref<Node>& source, Vec3 position, Quat rotation) {
  return source ? source->Copy(position, rotation) : Ref<Node>();
}

}  // namespace GlobalMethod
