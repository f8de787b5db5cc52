// Deep copies of nodes.
#include <stdexcept>

#include "engine/reflect/component_type.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

// One copier serves one copy: it gathers the twins and the list of fields still to fill while the
// tree is built, and ends with the call.
class NodeCopier {
 public:
  // The copy stands under its parent, but has not entered the scene yet.
  static Node& Copy(const Node& original, const Ref<Node>& parent) {
    NodeCopier copier;
    auto copy = copier.Outline(original);
    copier.twins.Seal();
    for (const auto& [schema, from, to] : copier.unfilled) schema->Copy(to, from, copier.twins);
    // Until here the copy is owned locally, so a throw from either pass frees the half-made tree
    // and leaves the parent without a new child.
    return (parent ? *parent : World::Root()).Own(std::move(copy));
  }

 private:
  struct Unfilled {
    const Schema* schema;
    const void* from;
    void* to;
  };

  // Fields are copied afterwards, when every twin that they may refer to exists.
  std::unique_ptr<Node> Outline(const Node& original) {
    std::unique_ptr<Node> copy(new Node);
    copy->name = original.name;
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->local = original.local;
    copy->selfShown = original.selfShown;
    twins.Add(&original, copy.get());

    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
      // Doomed components and children get no twin, and whatever is below a doomed child is left
      // out with it.
      if (component->doomed) continue;
      const ComponentType* type = ComponentType::Of(*component);
      if (!type) throw std::logic_error("cannot copy an unregistered component of " + original.Path());
      Component& twin = copy->Own(type->make());
      twins.Add(component.get(), &twin);
      // The schema takes untyped pointers, so both casts yield the address of the whole object,
      // which may differ from that of its Component base.
      unfilled.push_back({&type->schema, dynamic_cast<const void*>(component.get()), dynamic_cast<void*>(&twin)});
    }
    copy->children.reserve(original.children.size());
    for (const auto& child : original.children) {
      if (!child->doomed) copy->Own(Outline(*child));
    }
    return copy;
  }

  Twins twins;
  std::vector<Unfilled> unfilled;
};

Ref<Node> Node::Copy(Ref<Node> newParent) const {
  Node& copy = NodeCopier::Copy(*this, newParent);
  copy.Enter();
  return copy;
}

Ref<Node> Node::Copy(Vec3 position, Quat rotation, Ref<Node> newParent) const {
  Node& copy = NodeCopier::Copy(*this, newParent);
  // The world position can be converted only now that the parent is linked, and it is set before
  // Enter so that the node enters at its final place. Under an unturned, unscaled parent at (2, 0,
  // 0), position (5, 0, 0) becomes local (3, 0, 0).
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  copy.Enter();
  return copy;
}
