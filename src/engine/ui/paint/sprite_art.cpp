/*
 * Reads sprite assets: their measures, and their pictures at a wanted resolution. RenderSprite
 * gets the measures from ReadSpriteShape, then resizes a PNG or renders the layers one by one,
 * finishes each and draws it over those before. FindSpriteShape serves the measures alone, through
 * a cache in the world. Bad content throws ContentError, which FindSpriteShape logs and
 * RenderSprite passes on to its caller.
 */
#include "engine/ui/paint/sprite_art.hpp"

#include <utf8cpp/utf8.h>

#include <unordered_map>

#include "base/log.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/paint/finish.hpp"
#include "engine/ui/paint/svg.hpp"
#include "engine/ui/text/font.hpp"

namespace {

constexpr float defaultSize = 96;
constexpr float largestSide = 4096;

struct Emoji {
  VYR_RECORD(Emoji, text, size, pos, flip);

  std::string text;
  float size = 0;  // of its longer side; 0 nearly fills the sprite
  Vec2 pos{0};     // from the sprite's centre, y down as in the SVG beside it
  bool flip = false;
};

// Reads the record's own attributes, and takes them off the element.
template <class Record>
Record TakeRecord(Element& element) {
  // Two records can share one element this way: what is taken here is gone when the rest is read
  // or rendered as SVG.
  Element own{.name = element.name, .origin = element.origin};
  for (const auto& field : SchemaOf<Record>().fields) {
    if (const auto* attribute = element.Find(field.name)) own.attributes.push_back(*attribute);
    element.Erase(field.name);
  }
  return ReadRecord<Record>(own);
}

Vec2 UnstatedSize(const AssetData& data) {
  if (!data.bytes.empty()) {
    const Bitmap picture = Bitmap::FromPng(data.bytes);
    return {picture.width, picture.height};
  }
  for (const Element& layer : data.element.children) {
    const std::string viewBox = layer.Get("viewBox");
    // A viewBox of "0 0 64 32" gives 64 by 32. A number that cannot be parsed counts as 0, which
    // ReadSpriteShape then refuses.
    if (const auto numbers = Words(viewBox); numbers.size() == 4) {
      return {ParseNumber<float>(numbers[2]).value_or(0), ParseNumber<float>(numbers[3]).value_or(0)};
    }
  }
  return Vec2(defaultSize);
}

Bitmap RenderEmoji(const Element& element, int width, int height, float pixelsPerUnit) {
  constexpr float defaultShare = 0.84f;
  const auto emoji = ReadRecord<Emoji>(element);
  // Malformed bytes are replaced first, because utf8to32 throws on them. Of the result, the first
  // code point alone is drawn.
  const std::u32string codes = utf8::utf8to32(utf8::replace_invalid(emoji.text));
  Bitmap picture = codes.empty() ? Bitmap() : Font::RenderEmoji(codes[0]);
  if (picture.IsEmpty()) throw ContentError(element.origin, "\"" + emoji.text + "\" is not an emoji");

  // Without a size, a layer of 100 by 50 pixels gets an emoji whose longer side is 42.
  const float side = emoji.size > 0 ? emoji.size * pixelsPerUnit : std::min(width, height) * defaultShare;
  const float scale = std::min(side, largestSide) / std::max(picture.width, picture.height);
  picture = picture.Resized(std::lround(picture.width * scale), std::lround(picture.height * scale));
  for (int y = 0; emoji.flip && y < picture.height; ++y) {
    std::ranges::reverse(std::span(&picture.At(0, y), picture.width));
  }

  Bitmap layer(width, height);
  const Vec2 corner = Vec2(width - picture.width, height - picture.height) / 2.f + emoji.pos * pixelsPerUnit;
  layer.Draw(picture, Truncate(corner.x), Truncate(corner.y));
  return layer;
}

struct ShapeCache : System {
  // Pointers to the values of an unordered_map survive its growth, which lets FindSpriteShape hand
  // them out.
  std::unordered_map<std::string, SpriteShape> shapes;
};

}  // namespace

SpriteShape ReadSpriteShape(const AssetData& data) {
  // A copy without the children, since the data is const and TakeRecord removes attributes.
  Element heading{data.element.name, data.element.attributes, {}, {}, data.element.origin};
  auto shape = TakeRecord<SpriteShape>(heading);
  if (shape.size == Vec2(0)) shape.size = UnstatedSize(data);
  const Vec2 middle = shape.size - shape.border.total();
  // The middle must be wider than nothing, as SlicesOf divides by it: a size of 64 with borders of
  // 32 and 32 is refused. Put this way round, the test also catches NaN.
  if (!(middle.x > 0 && middle.y > 0) || std::max(shape.size.x, shape.size.y) > largestSide) {
    throw ContentError(heading.origin, "a sprite's size must lie between its borders and 4096");
  }
  return shape;
}

Bitmap RenderSprite(const AssetData& data, float pixelsPerUnit) {
  const SpriteShape shape = ReadSpriteShape(data);
  const glm::ivec2 pixels = glm::clamp(glm::round(shape.size * pixelsPerUnit), 1.f, largestSide);
  if (!data.bytes.empty()) {
    const Bitmap picture = Bitmap::FromPng(data.bytes);
    if (picture.IsEmpty()) throw ContentError(data.element.origin, "this sprite's picture cannot be read");
    return picture.Resized(pixels.x, pixels.y);
  }

  // Layers may be drawn for another width than the sprite's: 50 units wide and drawn at 100 gives
  // a zoom of 2, so 2 pixels per unit become 1 per drawn unit.
  const float zoom = shape.drawnAt > 0 ? shape.drawnAt / shape.size.x : 1;
  pixelsPerUnit /= zoom;
  Bitmap sprite(pixels.x, pixels.y);
  for (Element element : data.element.children) {
    if (element.name != "svg" && element.name != "glyph") {
      throw ContentError(element.origin, "a sprite's layers are <svg> and <glyph>, not <" + element.name + ">");
    }
    // Taken before rendering, so that the finish's attributes do not reach the renderer and
    // survive the move of the element.
    const auto finish = TakeRecord<Finish>(element);
    Bitmap layer = element.name == "svg" ? RenderSvg(std::move(element), shape.size * zoom, pixels.x, pixels.y)
                                         : RenderEmoji(element, pixels.x, pixels.y, pixelsPerUnit);
    // The grain repeats over the part between the borders, which is the part that SlicesOf tiles.
    finish.ApplyTo(layer, pixelsPerUnit, (shape.size - shape.border.total()) * zoom);
    sprite.Draw(layer, 0, 0);
  }
  return sprite;
}

const SpriteShape* FindSpriteShape(const Sprite& sprite) {
  if (!sprite) return nullptr;
  auto& shapes = World::Use<ShapeCache>().shapes;
  if (const auto known = shapes.find(sprite.name); known != shapes.end()) return &known->second;
  try {
    const auto data = Assets::Load(AssetKind::Sprite, sprite.name);
    // An asset that is not there is not remembered, so the next call looks for it again.
    return data ? &(shapes[sprite.name] = ReadSpriteShape(*data)) : nullptr;
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    // Stores a default shape under the name, so that a broken sprite is logged once and not at
    // each lookup.
    return &shapes[sprite.name];
  }
}
