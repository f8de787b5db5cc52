/*
 * Turns the input state of each frame into calls on listeners. A press runs a hit test and
 * remembers up to three target nodes; movement then feeds the draggable one, and the release
 * finishes with them and forgets them. Hit tests settle the layout, then search the screen
 * canvases and their trees from last to first, so the first hit is the frontmost.
 */
#include "engine/ui/pointer.hpp"

#include <ranges>

#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/opacity.hpp"

namespace {

template <class Listener>
Listener* AsListener(Component* component) {
  return component && component->IsActive() ? dynamic_cast<Listener*>(component) : nullptr;
}

// An empty `start` gives an empty result, and `Tell` ignores an empty node, so a miss needs no
// test in between.
template <class Listener>
Ref<Node> NearestWith(const Ref<Node>& start) {
  for (Node* node = start.get(); node; node = node->rawParent()) {
    const auto listens = [](const auto& component) { return AsListener<Listener>(component.get()) != nullptr; };
    if (std::ranges::any_of(node->rawComponents(), listens)) return node;
  }
  return {};
}

template <class Listener, class Param, class Value>
void Tell(const Ref<Node>& node, void (Listener::*hear)(Param), const Value& value) {
  if (!node) return;
  for (const Ref<Component>& component : node->Components()) {
    // Asked again just before its turn, so a component that an earlier listener has disabled hears
    // nothing.
    if (auto* listener = AsListener<Listener>(component.get())) {
      Guarded("a pointer event", [&] { (listener->*hear)(value); });
    }
  }
}

// Children are tried before the node itself. They can be hit outside its rectangle unless it
// clips, and `passes` rules out the whole subtree.
Node* HitBelow(Node& node, Vec2 position) {
  bool takes = false, clips = false, passes = false;
  const Rect* rect = nullptr;
  ForEachWidget(node, [&](Widget& widget) {
    takes |= widget.TakesPointer();
    clips |= widget.ClipsChildren();
    if (const auto* group = dynamic_cast<Opacity*>(&widget)) passes = !group->takesPointer;
    rect = &widget.rect();
  });
  // `rect` is null on a node without widgets, but then `takes` and `clips` are false too and it is
  // not read.
  const bool inside = (takes || clips) && rect->lastBounds().Contains(Apply(FlatInverse(node.matrix()), position));
  if (passes || (clips && !inside)) return nullptr;

  for (const auto& child : node.rawChildren() | std::views::reverse) {
    if (!child->IsShown() || child->IsDoomed() || child->Get<Canvas>()) continue;
    if (Node* hit = HitBelow(*child, position)) return hit;
  }
  return takes && inside ? &node : nullptr;
}

class PointerSystem : public System {
 public:
  // Reading the input makes its system first, so that it also steps first.
  PointerSystem() : event{Input::PointerPosition()} {}

  void Step(Phase phase) override {
    if (phase != Phase::Input) return;
    // Has to come before the position is overwritten.
    event.delta = Input::PointerPosition() - event.position;
    event.position = Input::PointerPosition();

    if (Input::WasPointerPressed()) {
      // A frame with a press does not drag, however far the pointer jumped to get there. Its
      // release is still handled below, so a press and release within one frame can click.
      Press();
    } else if (event.delta != Vec2(0)) {
      Drag();
    }
    if (Input::WasPointerReleased()) Release();
    if (const float notches = Input::Wheel(); notches != 0) {
      Tell(NearestWith<WheelListener>(Pointer::HitTest(event.position)), &WheelListener::OnWheel, notches);
    }
  }

  float dragThreshold = 10;

 private:
  void Press() {
    event.delta = {};
    event.pressPosition = event.position;
    const Ref<Node> hit = Pointer::HitTest(event.position);
    // The three can differ: for a button in a scroll view, the first two are the button and the
    // last is the view.
    pressed = NearestWith<PressListener>(hit);
    clickable = NearestWith<ClickListener>(hit);
    draggable = NearestWith<DragListener>(hit);
    Tell(pressed, &PressListener::OnPress, event);
  }

  void Drag() {
    if (!draggable) return;
    if (!dragging) {
      // Measured from the press, not from frame to frame: with a threshold of 10, a move by (6, 8)
      // starts the drag.
      if (glm::distance(event.position, event.pressPosition) < dragThreshold) return;
      dragging = true;
      clickable = {};
      // `exchange` empties `pressed`, so that `Release` does not tell the node a second time. A
      // node that is both pressed and dragged stays pressed until the end.
      if (pressed != draggable) Tell(std::exchange(pressed, {}), &PressListener::OnRelease, event);
      Tell(draggable, &DragListener::OnDragBegin, event);
    }
    Tell(draggable, &DragListener::OnDrag, event);
  }

  void Release() {
    // Decided before any listener runs, since `OnRelease` may move or hide nodes.
    const bool clicks = clickable && clickable == NearestWith<ClickListener>(Pointer::HitTest(event.position));
    Tell(pressed, &PressListener::OnRelease, event);
    if (clicks) Tell(clickable, &ClickListener::OnClick, event);
    if (std::exchange(dragging, false)) Tell(draggable, &DragListener::OnDragEnd, event);
    pressed = clickable = draggable = {};
  }

  PointerEvent event;
  Ref<Node> pressed;
  Ref<Node> clickable;
  Ref<Node> draggable;
  bool dragging = false;
};

}  // namespace

Ref<Node> Pointer::HitTest(Vec2 position) {
  // `HitBelow` reads `lastBounds`, which does not update the layout itself.
  Rect::SettleAll();
  const auto canvases = Canvas::Sorted(Canvas::Space::Screen);
  for (Canvas* canvas : canvases | std::views::reverse) {
    if (Node* hit = HitBelow(canvas->node(), position)) return hit;
  }
  return {};
}

bool Pointer::IsOverUI() { return static_cast<bool>(HitTest(Input::PointerPosition())); }
void Pointer::SetDragThreshold(float distance) { World::Use<PointerSystem>().dragThreshold = distance; }
void Pointer::Enable() { World::Use<PointerSystem>(); }
