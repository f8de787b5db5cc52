// What the pointer does to the interface. A component hears of it by also deriving from a listener.
#pragma once

#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

class Node;

// In canvas space, which is also the world space of nodes on a screen canvas.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 pressPosition;
};

// Each kind of event goes to the nearest node, at or above the one that is hit, with an enabled listener of that kind.
class PressListener {
 public:
  virtual void OnPress(const PointerEvent& event) = 0;
  // To the pressed node, wherever the pointer is; also when a list around it starts to scroll.
  virtual void OnRelease(const PointerEvent& event) = 0;

 protected:
  ~PressListener() = default;
};

class ClickListener {
 public:
  // Pressed and released on the same listener, without a drag in between.
  virtual void OnClick(const PointerEvent& event) = 0;

 protected:
  ~ClickListener() = default;
};

class DragListener {
 public:
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelListener() = default;
};

namespace Pointer {

// The frontmost node that takes the pointer there.
Ref<Node> HitTest(Vec2 position);
bool IsOverUI();
// How far a press moves before it is a drag, in canvas units.
void SetDragThreshold(float distance);
// Starts the delivery of events in this world; canvases see to it.
void Enable();

}  // namespace Pointer
