/*
 * Finds or adds the node's Rect once and keeps it for later calls.
 */
#include "engine/ui/widget.hpp"

Rect& Widget::rect() const {
  if (!ownRect) ownRect = node().GetOrAdd<Rect>();
  return *ownRect;
}

void Widget::OnAttach() { rect().ContentChanged(); }
