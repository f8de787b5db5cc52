/*
 * Lays out rectangles from the top down. `Invalidate` climbs from a changed rectangle to the first
 * one that no group arranges and queues it; `SettleAll` empties the queue. `LayOut` runs a
 * horizontal pass through the subtree and then a vertical one, with `FollowAnchor`, `Resize` and
 * `PlaceChildren` calling each other down the tree. Public getters settle first, while code inside
 * a pass works with `lastBounds`.
 */
#include "engine/ui/rect.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/layout.hpp"

namespace {

// The rectangles from which layout has to start again.
struct LayoutQueue : System {
  void Step(Phase phase) override {
    if (phase == Phase::Layout) Rect::SettleAll();
  }

  std::vector<Ref<Rect>> roots;
  int passesRunning = 0;
};

// A disabled group counts as none, so its children follow their own anchors.
LayoutGroup* GroupOf(const Node& node) {
  LayoutGroup* group = node.rawGet<LayoutGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

}  // namespace

void Rect::SettleAll() {
  auto& queue = World::Use<LayoutQueue>();
  // Inside a pass, getters such as `bounds` return what is laid out so far instead of starting
  // over. It is a count, not a flag, because `LayOut` can be entered while another one runs.
  if (queue.passesRunning > 0) return;
  while (!queue.roots.empty()) {
    // Laying out can queue more roots, so the list is taken away before the walk and the outer
    // loop picks up the new ones.
    for (const Ref<Rect>& root : std::exchange(queue.roots, {})) {
      if (!root) continue;
      root->queued = false;
      // A root may have come under a group since it was queued; placing it is then up to that
      // group.
      if (!root->IsArranged()) root->LayOut();
    }
  }
}

Vec2 Rect::size() const { return bounds().size(); }

Area Rect::bounds() const {
  SettleAll();
  return lastBounds();
}

Area Rect::WorldBounds() const {
  const Area own = bounds();
  return own.Transformed(node().matrix());
}

Vec2 Rect::anchoredPosition() const {
  SettleAll();
  return Vec2(node().localPosition()) - anchorPoint;
}

void Rect::SetAnchoredPosition(Vec2 offset) {
  // Needs no settling: if the anchor has yet to move under the same outer rectangle, the next
  // layout shifts the node by as much.
  node().SetLocalPosition({anchorPoint + offset, node().localPosition().z});
}

void Rect::SetSize(Vec2 size) {
  if (std::exchange(wantedSize, size) != size) Invalidate();
}

void Rect::SetAnchor(Anchor newAnchor) {
  anchor = newAnchor;
  Invalidate();
  // Outside a pass, this applies the shift to the new anchor now, so that it does not displace a
  // position that code writes afterwards.
  SettleAll();
}

void Rect::Invalidate() {
  stale = true;
  // A group places its children by their sizes, so the change has to be worked out from the parent
  // or higher.
  if (IsArranged()) return Of(*node().rawParent())->Invalidate();
  if (!std::exchange(queued, true)) World::Use<LayoutQueue>().roots.emplace_back(this);
}

void Rect::ContentChanged() {
  if (Fits(Horizontal) || Fits(Vertical)) Invalidate();
}

// The first rectangle of a new copy lays out the rest at once, so that positions which code then writes are final.
void Rect::OnAttach() {
  if (stale) OnParentChanged();
}

void Rect::OnParentChanged() {
  LayOut();
  if (IsArranged()) Invalidate();
}

void Rect::OnChildrenChanged() {
  if (GroupOf(node())) Invalidate();
}

Rect* Rect::Of(Node& node) {
  if (Rect* rect = node.rawGet<Rect>()) return rect;
  return node.rawGet<Widget>() ? node.Add<Rect>().get() : nullptr;
}

// Nodes without a rectangle pass on that of their parent.
Rect* Rect::Outer() const {
  for (Node* above = node().rawParent(); above; above = above->rawParent()) {
    if (Rect* rect = Of(*above)) return rect;
  }
  return nullptr;
}

bool Rect::IsArranged() const { return !floating && node().rawParent() && GroupOf(*node().rawParent()); }

float Rect::Preferred(Dimension dimension) const {
  if (wantedSize[dimension] > 0) return wantedSize[dimension];
  if (LayoutGroup* group = GroupOf(node())) return group->Measure(dimension);
  float length = 0;
  ForEachWidget(node(), [&](Widget& widget) { length = std::max(length, widget.Measure(dimension)); });
  return length;
}

void Rect::LayOut() {
  auto& queue = World::Use<LayoutQueue>();
  ++queue.passesRunning;
  // Makes `Resize` go on to the children even if the length turns out the same.
  stale = true;
  Guarded("Layout", [this] {
    Rect* outer = Outer();
    FollowAnchor(Horizontal, outer);
    FollowAnchor(Vertical, outer);
  });
  --queue.passesRunning;
}

void Rect::FollowAnchor(Dimension dimension, Rect* outer) {
  const Area frame = (outer ? outer->lastBounds() : Area::Around({}, canvasSize)).Inset(margin);
  const bool stretched = Stretches(anchor, dimension);
  // A stretched rectangle hangs by its own pivot, since its anchor names no single point in this
  // dimension.
  const float point = frame.At(stretched ? pivot() : PointOf(anchor))[dimension];

  // Under a new parent it stays where it was put.
  if (!anchoredTo || anchoredTo == outer) {
    // Keeps the distance to the anchor: if that goes from 100 to 150, a node at 120 goes to 170.
    MoveTo(dimension, node().localPosition()[dimension] + (point - anchorPoint[dimension]));
  }
  anchorPoint[dimension] = point;
  // Set in the later pass, because both passes have to compare with the former parent.
  if (dimension == Vertical) anchoredTo = outer;
  Resize(dimension, stretched ? std::max(0.f, frame.size()[dimension]) : Preferred(dimension));
}

// Heights can depend on widths, so a rectangle stays stale until its vertical pass is done.
void Rect::Resize(Dimension dimension, float length) {
  // The horizontal pass leaves `stale` set, so the vertical one runs even when the height is
  // unchanged.
  if (std::exchange(laidSize[dimension], length) != length) stale = true;
  if (!stale) return;
  // An outer change of height alone can get here before this rectangle's own turn, with its widths still to be done.
  if (dimension == Vertical && queued) Resize(Horizontal, laidSize.x);
  if (LayoutGroup* group = GroupOf(node())) group->Arrange(dimension, lastBounds());
  PlaceChildren(node(), dimension);
  if (dimension == Horizontal) return;
  stale = false;
  ForEachWidget(node(), [](Widget& widget) { widget.OnResized(); });
}

void Rect::PlaceChildren(const Node& parent, Dimension dimension) {
  const bool arranges = GroupOf(parent) != nullptr;
  for (const auto& child : parent.rawChildren()) {
    Rect* rect = Of(*child);
    if (!rect) {
      // Goes through a node without a rectangle, so that its children are placed against this one.
      PlaceChildren(*child, dimension);
    } else if (!arranges || rect->floating) {
      rect->FollowAnchor(dimension, this);
    }
  }
}

void Rect::MoveTo(Dimension dimension, float position) {
  Vec3 local = node().localPosition();
  if (std::exchange(local[dimension], position) != position) node().SetLocalPosition(local);
}
