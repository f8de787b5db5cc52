/*
 * Walks a canvas's nodes and turns what their widgets paint into vertices, grouped in batches that
 * end when the texture changes or models come between. AddNode lets the widgets restyle, paints
 * them, goes down to the children and then paints over them, and puts the style back at the end.
 * The Add methods take areas in the node's own space; AddVertex applies the current transform and
 * copies clip, mask and grey into the vertex, so the transform must be that of the node being
 * painted.
 */
#include "engine/ui/paint/paint_list.hpp"

#include <glm/gtx/transform.hpp>
#include <numbers>

#include "engine/render/drawable.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/paint/sprite_art.hpp"

namespace {

// Shadows, badges and the like may reach this far out of a list's row.
constexpr float rowOverhang = 48;
constexpr float largestMask = 512;  // pixels
constexpr int largestGlyph = 320;

// A stretch of a nine-slice image in one direction, and the part of the sprite that it shows.
struct Slice {
  // `from` and `to` are in the area's units, while the source ends are fractions of the sprite
  // from 0 to 1.
  float from, to;
  float sourceFrom, sourceTo;
};

std::vector<Slice> SlicesOf(const SpriteShape& shape, const Area& area, Dimension d) {
  const float size = shape.size[d], low = shape.border.low[d], high = shape.border.high[d];
  // Borders that do not fit shrink together: 20 and 20 in an area of 30 become 15 and 15, which
  // leaves nothing for the middle.
  const float squeeze = std::min(1.f, area.size()[d] / std::max(low + high, 1.f));
  const float start = area.min[d] + low * squeeze, end = area.max[d] - high * squeeze;
  // Tiles are stretched a little so that a whole number fits: a middle of 100 over a source of 30
  // gives 3 tiles of 33.3.
  const int tiles = shape.tiled ? std::max(1L, std::lround((end - start) / (size - low - high))) : 1;

  std::vector<Slice> slices{{area.min[d], start, 0, low / size}, {end, area.max[d], 1 - high / size, 1}};
  for (int i = 0; i < tiles; ++i) {
    slices.push_back({std::lerp(start, end, 1.f * i / tiles), std::lerp(start, end, (i + 1.f) / tiles), low / size,
                      1 - high / size});
  }
  return slices;
}

// The transform that takes one area onto another.
Mat4 Mapping(const Area& from, const Area& to) {
  return glm::translate(Vec3(to.min, 0)) * glm::scale(Vec3(to.size() / from.size(), 1)) *
         glm::translate(Vec3(-from.min, 0));
}

float Magnification(const SpriteShape& shape, const Area& area) {
  const Vec2 scale = area.size() / shape.size;
  // The geometric mean of both scales: a sprite stretched 4 times across and not at all upward
  // counts as 2.
  return std::sqrt(scale.x * scale.y);
}

bool HoldsOnlyModels(const Node& node) { return !node.GetBelow<Rect>() && node.GetBelow<Drawable>(); }

}  // namespace

void PaintList::AddCanvas(Canvas& canvas) {
  onScreen = canvas.space == Canvas::Space::Screen;
  style = {};
  if (onScreen) style.clip = Area::Around({}, canvasSize);
  AddNode(canvas.node());
}

void PaintList::Enter(const Node& node) { transform = style.warp * node.matrix(); }

void PaintList::AddNode(Node& node) {
  if (onScreen && HoldsOnlyModels(node)) {
    batches.push_back({.models = &node, .clip = style.clip});
    return;
  }

  const Style outer = style;
  std::optional<Area> clip;
  // MaskChildren sets this during Restyle, so a mask left by an earlier node must go first.
  childMask.reset();
  // Restyle may call MaskChildren, whose visibility test needs this node's transform.
  Enter(node);
  ForEachWidget(node, [&](Widget& widget) {
    widget.Restyle(*this);
    // The clip is kept aside until Paint is done, so that it does not cut what the node itself
    // paints.
    if (widget.ClipsChildren()) clip = widget.rect().lastBounds();
  });
  if (style.tint.a > 0) {
    // Restyle may have changed the warp, so the transform is worked out again.
    Enter(node);
    ForEachWidget(node, [&](Widget& widget) { widget.Paint(*this); });
    if (clip && onScreen) style.clip = style.clip.Within(clip->Transformed(transform));
    // Vertices carry positions that are already transformed, so these are first taken back into
    // the node's space and then to the mask's place in the atlas. This replaces a mask from
    // further up.
    if (childMask) style.toMaskUv = *childMask * FlatInverse(transform);
    if (!style.clip.IsEmpty()) AddChildren(node);
    // The children have left their own transforms behind. PaintOver still runs under the clip and
    // mask that they had.
    Enter(node);
    ForEachWidget(node, [&](Widget& widget) { widget.PaintOver(*this); });
  }
  style = outer;
}

void PaintList::AddChildren(const Node& node) {
  const bool isList = onScreen && node.Get<LayoutGroup>();
  for (const auto& child : node.rawChildren()) {
    // A nested canvas is left to its own AddCanvas call, which starts from a fresh style.
    if (!child->IsShown() || (isList && IsOutOfView(*child)) || child->Get<Canvas>()) continue;
    AddNode(*child);
  }
}

bool PaintList::IsOutOfView(const Node& item) const {
  const Ref<Rect> rect = item.Get<Rect>();
  constexpr Insets overhang{Vec2(rowOverhang), Vec2(rowOverhang)};
  return rect && !rect->lastBounds().Outset(overhang).Transformed(item.matrix()).Overlaps(style.clip);
}

bool PaintList::IsVisible(const Area& area) const {
  return !area.IsEmpty() && (!onScreen || area.Transformed(transform).Overlaps(style.clip));
}

void PaintList::MaskChildren(const Sprite& shape, const Area& area) {
  const SpriteShape* measures = FindSpriteShape(shape);
  if (!onScreen || !measures || measures->IsSliced() || !IsVisible(area)) return;
  // Keeps the longer side within 512 pixels: a sprite of 128 units gets 4 pixels per unit at most.
  const float finest = largestMask / std::max(measures->size.x, measures->size.y);
  const Patch patch = atlas.SpriteOf(shape, std::min(finest, Magnification(*measures, area) * density));
  // The shader reads masks from the atlas's shared texture, so a patch that lies in another one
  // cannot serve.
  if (patch.texture == atlas.texture()) childMask = Mapping(area, patch.uv);
}

Color PaintList::Shaded(Color color, bool additive) const {
  const Color c = color * style.tint;
  // With blending of one and one minus alpha, an alpha of 0 adds the colour without dimming what
  // lies behind.
  return {c.r * c.a, c.g * c.a, c.b * c.a, additive ? 0 : c.a};
}

void PaintList::AddColor(const Area& area, Color color) {
  if (IsVisible(area)) AddQuad(atlas.White(), area, Shaded(color), Shaded(color));
}

void PaintList::AddSprite(const Sprite& sprite, const Area& area, Color color, const SpriteOptions& options) {
  if (!IsVisible(area)) return;
  const SpriteShape* found = FindSpriteShape(sprite);
  const SpriteShape shape = found ? *found : SpriteShape{area.size()};
  // The area stands for the sprite without its overhang. With a sprite of 120, overhangs of 10 and
  // 10 and an area of 200, the scale is 2 and the whole is 240 wide.
  const Vec2 scale = shape.IsSliced() ? Vec2(1) : area.size() / (shape.size - shape.overhang.total());
  const Area whole = area.Outset({shape.overhang.low * scale, shape.overhang.high * scale});
  const Patch patch = atlas.SpriteOf(sprite, density * (shape.IsSliced() ? 1 : Magnification(shape, whole)));
  if (!patch.texture) return;

  color = Shaded(color, options.additive);
  const Area crop{whole.At(options.part.min), whole.At(options.part.max)};
  if (std::abs(options.sweep) < 1) return AddSweep(patch, whole, color, options.sweep);
  if (shape.IsSliced()) return AddSlices(patch, shape, whole, crop, color);
  AddCropped(patch, whole, crop, color);
}

void PaintList::AddSlices(const Patch& patch, const SpriteShape& shape, const Area& area, const Area& crop,
                          Color color) {
  const auto columns = SlicesOf(shape, area, Horizontal);
  for (const Slice& y : SlicesOf(shape, area, Vertical)) {
    for (const Slice& x : columns) {
      const Area uv{patch.uv.At({x.sourceFrom, y.sourceFrom}), patch.uv.At({x.sourceTo, y.sourceTo})};
      AddCropped({patch.texture, uv}, {{x.from, y.from}, {x.to, y.to}}, crop, color);
    }
  }
}

void PaintList::AddCropped(const Patch& patch, const Area& area, const Area& crop, Color color) {
  const Area kept = area.Within(crop);
  if (kept.IsEmpty()) return;
  // The picture is cut along with the area: losing the left quarter of the area also moves the uv
  // a quarter of the way in.
  const auto uvAt = [&](Vec2 point) { return patch.uv.At((point - area.min) / area.size()); };
  AddQuad({patch.texture, {uvAt(kept.min), uvAt(kept.max)}}, kept, color, color);
}

// A fan of up to eight triangles, whose outer corners lie on the edges of the area.
void PaintList::AddSweep(const Patch& patch, const Area& area, Color color, float sweep) {
  constexpr float eighth = 0.125f;
  const auto rim = [&](float turn) {
    const float angle = std::copysign(turn, sweep) * 2 * std::numbers::pi_v<float>;
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the point out to the edge of the unit square: an
    // eighth of a turn lands on the corner (1, 1). Steps of an eighth therefore meet the corners
    // exactly.
    return 0.5f + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  for (float turn = 0; turn < std::abs(sweep); turn += eighth) {
    for (const Vec2& corner : {Vec2(0.5f), rim(turn), rim(std::min(turn + eighth, std::abs(sweep)))}) {
      AddVertex(patch.texture, area.At(corner), patch.uv.At(corner), color);
    }
  }
}

// On a small screen glyphs are drawn at twice the size and filtered down, which spaces them evenly.
void PaintList::AddGlyph(char32_t code, float size, Vec2 pen, const GlyphLook& look) {
  if (!IsVisible({pen - size, pen + 2 * size})) return;
  const float fineness = density < 1.5f ? 2 * density : density * 1.25f;
  const int pixelSize = std::clamp<int>(std::lround(size * fineness), 1, largestGlyph);
  const Atlas::Glyph& glyph = atlas.GlyphOf(look.face, code, pixelSize, look.outline * pixelSize / size);
  if (!glyph.patch.texture) return;

  // Text that is not scaled gets its baseline on a whole pixel: at density 2, a baseline at 10.4
  // pixels moves the pen by -0.2 units. World canvases have no fixed pixel grid to snap to.
  if (onScreen && transform[1].y == 1) {
    const float baseline = (transform[3].y + pen.y) * density;
    pen.y += (std::round(baseline) - baseline) / density;
  }
  const Area area{pen + glyph.area.min * size / Vec2(pixelSize), pen + glyph.area.max * size / Vec2(pixelSize)};
  const auto inkAt = [&](float y) {
    return Shaded(Lerp(look.bottom, look.top, (y - pen.y) / (size * Font::ascent) + 0.25f));
  };
  AddQuad(glyph.patch, area, inkAt(area.max.y), inkAt(area.min.y));
}

void PaintList::AddQuad(const Patch& patch, const Area& area, Color top, Color bottom) {
  static constexpr Vec2 corners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
  for (const Vec2& corner : corners) {
    AddVertex(patch.texture, glm::mix(area.min, area.max, corner), patch.uv.At(corner), corner.y > 0 ? top : bottom);
  }
}

void PaintList::AddVertex(unsigned texture, Vec2 point, Vec2 uv, Color color) {
  // A models batch leaves its texture at 0, so a vertex with a real texture starts a new batch
  // after it and the drawing order holds.
  if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, vertices.size()});
  ++batches.back().count;
  const Vec3 position = transform * Vec4(point, 0, 1);
  // The third component is the mask's switch: 1 applies it and 0 leaves the pixel alone.
  const Vec3 maskUv = style.toMaskUv ? Vec3(Apply(*style.toMaskUv, position), 1) : Vec3(0);
  vertices.push_back({position, uv, color, {style.clip.min, style.clip.max}, maskUv, style.grey});
}
