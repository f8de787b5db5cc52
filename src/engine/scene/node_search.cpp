// Finding nodes and components.
#include "engine/reflect/component_type.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/node.hpp"

namespace {

// Shown depends on the ancestors too, so a search for shown nodes that starts below a hidden one
// yields nothing.
bool IsAmong(const Node& node, Among among) { return among == Among::All || node.IsShown(); }

}  // namespace

Ref<Node> Node::Find(std::string_view path) const {
  // The recursion ends here: each step strips one name, and the node reached with nothing left is
  // the result.
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);

  // Empty names are skipped, so "A//B" equals "A/B". World::Find relies on this when it passes a
  // rest that starts with a slash.
  if (first.empty() || first == ".") return Find(rest);
  if (first == "..") {
    // Nameless ancestors do not count as a level. Above a top-level node there is nothing, so ".."
    // finds nothing there.
    const Node* named = rawParent();
    while (named && named->name.empty()) named = named->rawParent();
    return named ? named->Find(rest) : nullptr;
  }
  for (const auto& child : children) {
    if (child->doomed || (!child->name.empty() && child->name != first)) continue;
    // A nameless child gets the whole path, a matching one only the rest. A dead end is not final:
    // if the first of two children named A has no B, "A/B" is still looked for in the second.
    if (Ref<Node> found = child->Find(child->name.empty() ? path : rest)) return found;
  }
  return {};
}

Ref<Node> Node::Search(std::string_view wanted, Among among) const {
  if (!IsAmong(*this, among)) return {};
  // An empty name finds nothing, although nameless nodes exist.
  if (name == wanted && !wanted.empty()) return const_cast<Node*>(this);
  for (const auto& child : children) {
    if (child->doomed) continue;
    if (Ref<Node> found = child->Search(wanted, among)) return found;
  }
  return {};
}

std::string Node::Path() const {
  // The climb includes the scene root, which has no name and so adds nothing; a nameless node
  // between A and B likewise gives "A/B".
  const std::string start = above ? above->Path() : "";
  return start.empty() || name.empty() ? start + name : start + "/" + name;
}

void Node::Walk(Among among, const std::function<void(Node&)>& visit) const {
  if (!IsAmong(*this, among)) return;
  visit(const_cast<Node&>(*this));
  for (const auto& child : children) {
    if (!child->doomed) child->Walk(among, visit);
  }
}

std::vector<Ref<Component>> Node::Components() const {
  std::vector<Ref<Component>> snapshot;
  for (const auto& component : components) {
    if (!component->doomed) snapshot.emplace_back(*component);
  }
  return snapshot;
}

bool Node::Send(std::string_view handler, const Argument& argument) {
  bool heard = false;
  // The walk is over a snapshot, so a handler may add components meanwhile; those miss this call.
  // The |= keeps calling after the first that hears.
  for (const auto& component : Components()) heard |= CallHandler(*component, handler, argument);
  return heard;
}

Component* Node::First(Test test) const {
  for (const auto& component : components) {
    if (!component->doomed && test(component.get())) return component.get();
  }
  return nullptr;
}

Component* Node::FirstAbove(Test test) const {
  Component* own = First(test);
  return own || !above ? own : above->FirstAbove(test);
}

Component* Node::FirstBelow(Test test, Among among) const {
  if (!IsAmong(*this, among)) return nullptr;
  if (Component* own = First(test)) return own;
  for (const auto& child : children) {
    // A child's whole subtree is searched before its next sibling, the same order as in Walk, so
    // this finds the first entry of AllBelow.
    if (Component* found = child->doomed ? nullptr : child->FirstBelow(test, among)) return found;
  }
  return nullptr;
}

std::vector<Component*> Node::AllBelow(Test test, Among among) const {
  std::vector<Component*> found;
  Walk(among, [&](Node& node) {
    for (const auto& component : node.components) {
      if (!component->doomed && test(component.get())) found.push_back(component.get());
    }
  });
  return found;
}
