// The base of components that give a UI rectangle its look, its natural size or its response to the pointer.
#pragma once

#include "engine/ui/rect.hpp"

class PaintList;

class Widget : public Component {
 public:
  VYR_COMPONENT(Widget, Component);

  // The node's rectangle, which is added when it lacks one.
  Rect& rect() const;

  // The length that its content asks for. Widths are settled before heights are asked.
  virtual float Measure(Dimension) { return 0; }
  virtual void OnResized() {}
  virtual bool TakesPointer() const { return false; }
  virtual bool ClipsChildren() const { return false; }

  // Changes how this node and everything below it is drawn.
  virtual void Restyle(PaintList&) {}
  virtual void Paint(PaintList&) {}      // behind the node's children
  virtual void PaintOver(PaintList&) {}  // in front of them

 protected:
  // A point of canvas space in the node's own space.
  Vec2 ToLocal(Vec2 point) const { return Apply(FlatInverse(node().matrix()), point); }

  void OnAttach() override;

 private:
  mutable Ref<Rect> ownRect;
};

// Calls `visit` with each enabled widget of the node.
void ForEachWidget(const Node& node, auto visit) {
  for (size_t i = 0; i < node.rawComponents().size(); ++i) {
    Component& component = *node.rawComponents()[i];
    if (!IsA<Widget>(component)) continue;
    auto& widget = static_cast<Widget&>(component);
    if (widget.IsEnabled()) visit(widget);
  }
}
