/*
 * Paints a sprite or a patch of colour into the bounds that layout last gave. A new sprite marks
 * the content as changed, so that layout asks for its natural size through Measure; Paint then
 * cuts it to the filled share.
 */
#include "engine/ui/image.hpp"

#include "engine/ui/paint/paint_list.hpp"
#include "engine/ui/paint/sprite_art.hpp"

namespace {

Vec2 NativeSize(const Sprite& sprite) {
  const SpriteShape* shape = FindSpriteShape(sprite);
  return shape ? shape->size - shape->overhang.total() : Vec2(0);
}

PaintList::SpriteOptions Filled(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Right: return {.part = {{0, 0}, {amount, 1}}};
    case Image::Fill::Left: return {.part = {{1 - amount, 0}, {1, 1}}};
    case Image::Fill::Up: return {.part = {{0, 0}, {1, amount}}};
    case Image::Fill::Down: return {.part = {{0, 1 - amount}, {1, 1}}};
    case Image::Fill::Clockwise: return {.sweep = amount};
    case Image::Fill::CounterClockwise: return {.sweep = -amount};
  }
  return {};
}

// A native 100 by 50 in an area of 300 by 100 has scales 3 and 2; the smaller gives 200 by 100,
// centred. A native size of zero would divide by zero, so the area stays whole.
Area Letterboxed(const Area& area, Vec2 native) {
  if (native.x <= 0 || native.y <= 0) return area;
  const Vec2 scale = area.size() / native;
  return Area::Around(area.center(), native * std::min(scale.x, scale.y));
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  // Set before the early return, so that passing an empty sprite to an image that never had one
  // still hides its colour patch.
  emptied = !sprite;
  if (sprite == shown) return;
  shown = std::move(sprite);
  rect().ContentChanged();
}

void Image::SetNativeSize() {
  if (shown) rect().SetSize(NativeSize(shown));
}

float Image::Measure(Dimension dimension) { return NativeSize(shown)[dimension]; }

void Image::Paint(PaintList& list) {
  // Written as a negation so that a NaN amount draws nothing either.
  if (!(fillAmount > 0) || color.a <= 0) return;
  const Area area = rect().lastBounds();
  auto options = Filled(fill, std::min(fillAmount, 1.f));
  options.additive = additive;
  if (shown) {
    list.AddSprite(shown, keepAspect ? Letterboxed(area, NativeSize(shown)) : area, color, options);
  } else if (!emptied && color != Colors::white) {
    list.AddColor({area.At(options.part.min), area.At(options.part.max)}, color);
  }
}
