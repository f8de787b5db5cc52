// A node's life and family.
#include "engine/scene/node.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/scheduler.hpp"

Node::Node() = default;
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? *parent : World::Root()).Own(std::unique_ptr<Node>(new Node));
  node.name = std::move(name);
  // Copied once; a later change to the parent's layer does not reach this node by itself.
  node.layer = node.above->layer;
  node.Enter();
  return node;
}

void Node::SetLayerOfAll(Layer newLayer) {
  Walk(Among::All, [newLayer](Node& node) { node.layer = newLayer; });
}

void Node::SetShown(bool show) {
  if (selfShown == show) return;
  selfShown = show;
  UpdateShown();
  if (above) above->TellChildrenChanged();
}

// All flags change before the first hook runs, so that a hook sees a settled scene and may itself show or hide.
void Node::UpdateShown() {
  std::vector<Ref<Component>> changed;
  SpreadShown(changed);
  if (!shown) {
    // Routines of the whole hidden subtree stop before the first OnHide runs, so none of them is
    // left running when a hook looks.
    for (const auto& component : changed) component->StopAllRoutines();
  }
  for (const auto& component : changed) component->FollowNode();
}

void Node::SpreadShown(std::vector<Ref<Component>>& changed) {
  if (!isSceneRoot) {
    const bool show = selfShown && above && above->shown;
    // What lies below depends on this flag alone, so an unchanged flag ends the descent. A child
    // that is hidden itself stays hidden when its parent is shown, and adds nothing to the list.
    if (std::exchange(shown, show) == show) return;
  }
  for (const auto& component : components) changed.emplace_back(*component);
  for (const auto& child : children) child->SpreadShown(changed);
}

// Brings to life what has just been put into the scene.
void Node::Enter() {
  // Both lists are complete before any hook runs. Then all children are bound, all components
  // attached, and only then are the changed ones shown, so that OnAttach can rely on bound members
  // throughout the new subtree.
  std::vector<Ref<Component>> all, changed;
  CollectComponents(all);
  SpreadShown(changed);
  for (const auto& component : all) {
    if (!component->attached) component->BindChildren();
  }
  for (const auto& component : all) component->EnsureAttached();
  for (const auto& component : changed) component->FollowNode();
  if (above) above->TellChildrenChanged();
}

void Node::CollectComponents(std::vector<Ref<Component>>& all) const {
  for (const auto& component : components) all.emplace_back(*component);
  for (const auto& child : children) child->CollectComponents(all);
}

void Node::TellChildrenChanged() {
  // Goes by index because a hook may add a component, which can move the vector's storage and
  // would break an iterator.
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->attached) components[i]->Run(&Component::OnChildrenChanged);
  }
}

void Node::Destroy() {
  // Just marks the node and queues it once; it stays in the tree for now.
  if (!std::exchange(doomed, true)) World::Current().doomedNodes.emplace_back(this);
}

void Node::DestroyAfter(float seconds) {
  if (seconds <= 0) return Destroy();
  // The node and delay are parameters, not captures: a coroutine keeps its parameters in its own
  // frame, while this lambda is gone once the statement ends.
  World::Use<Scheduler>().Start([](Ref<Node> node, float delay) -> Routine {
    const Wait timer = Seconds(delay);
    // One that goes before its time takes the timer with it, in the frame in which it is doomed.
    co_await Until([&] { return !node || node->IsDoomed() || timer.IsOver(); });
    if (node) node->Destroy();
  }(this, seconds));
}

// A node below a doomed one counts as doomed, though its own flag is unset.
bool Node::IsDoomed() const { return doomed || (above && above->IsDoomed()); }

Ref<Node> Node::root() { return rawParent() ? above->root() : Ref<Node>(this); }

void Node::SetParent(Ref<Node> newParent) {
  // Taken before the move, to be expressed in the new parent's frame: a world scale of 2 below a
  // parent of scale 4 becomes a local 0.5. If the parent has a zero in its scale, the division is
  // impossible and the local scale stays as it was.
  const Transform world{position(), rotation(), scale()};
  const Node& frame = newParent ? *newParent : World::Root();
  const Vec3 frameScale = frame.scale();
  const bool canMatchScale = frameScale.x != 0 && frameScale.y != 0 && frameScale.z != 0;
  // Checked here as well as in SetParentLocal, so that a refused move throws before the local
  // transform is changed.
  if (frame.IsAtOrBelow(*this)) throw std::logic_error("cannot put " + Path() + " below itself");

  local = {frame.ToLocal(world.position), glm::inverse(frame.rotation()) * world.rotation,
           canMatchScale ? world.scale / frameScale : local.scale};
  // Needed even though Own marks too, since SetParentLocal returns early when the parent stays the
  // same.
  MarkMoved();
  SetParentLocal(newParent);
}

void Node::SetParentLocal(Ref<Node> newParent) {
  Node& adopter = newParent ? *newParent : World::Root();
  if (&adopter == above) return;
  if (adopter.IsAtOrBelow(*this)) throw std::logic_error("cannot put " + Path() + " below itself");

  Node& former = *above;
  // The node becomes the last child. Its shown state settles first, then its own components hear
  // of the new parent, then both parents hear of their children.
  adopter.Own(Detach());
  UpdateShown();
  for (const auto& component : Components()) component->Run(&Component::OnParentChanged);
  former.TellChildrenChanged();
  adopter.TellChildrenChanged();
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
  return this == &ancestor || (above && above->IsAtOrBelow(ancestor));
}

// A copy, so a caller may add or move children while going through it.
std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> snapshot;
  for (const auto& child : children) {
    if (!child->doomed) snapshot.emplace_back(*child);
  }
  return snapshot;
}

// Counts doomed siblings, unlike Children: behind one doomed node, the next has index 1 here but
// comes first there.
int Node::SiblingIndex() const {
  if (!above) return 0;
  const auto& siblings = above->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  // The node must have a parent. The index is the place it ends up in: moving a to 2 in a, b, c, d
  // gives b, c, a, d.
  Node& holder = *above;
  index = std::clamp(index, 0, static_cast<int>(holder.children.size()) - 1);
  if (index == SiblingIndex()) return;
  auto self = Detach();
  holder.children.insert(holder.children.begin() + index, std::move(self));
  // Detach has cleared the link. Own is not used here, as it would append the node at the end.
  above = &holder;
  holder.TellChildrenChanged();
}

void Node::MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

// Links and marks but runs no hooks; callers follow with Enter or UpdateShown.
Node& Node::Own(std::unique_ptr<Node> child) {
  child->above = this;
  child->MarkMoved();
  return *children.emplace_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
  const auto place = above->children.begin() + SiblingIndex();
  // The pointer is moved out before the erase, which would otherwise destroy the node. The caller
  // now owns it, and must place it again to keep it alive.
  auto self = std::move(*place);
  std::exchange(above, nullptr)->children.erase(place);
  return self;
}

Component& Node::Own(std::unique_ptr<Component> component) {
  component->host = this;
  return *components.emplace_back(std::move(component));
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& added = Own(std::move(component));
  // Child members are bound before OnAttach can use them. On a shown node, OnCreate and, if
  // enabled, OnShow follow within this call; on a hidden one they wait.
  added.BindChildren();
  added.EnsureAttached();
  added.FollowNode();
  return added;
}
