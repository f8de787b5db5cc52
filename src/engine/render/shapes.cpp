/*
 * Makes shapes by name and caches them in the world. Shape::Named asks for a primitive first and
 * otherwise loads an asset, whose recipe is read, checked and built. Building calls Shape::Named
 * again for the pieces, so the cache can grow while a shape is still unfinished.
 */
#include "engine/render/shapes.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <unordered_map>

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/render/primitives.hpp"
#include "engine/scene/world.hpp"

namespace {

struct Recipe {
  VYR_RECORD(Recipe, name, bundle, lathe, sides, extrude, ridge, smooth, piece);

  std::string name;
  std::string bundle;
  std::vector<Vec2> lathe;
  int sides = 8;
  std::vector<Vec2> extrude;
  bool ridge = false;
  bool smooth = false;
  std::vector<Piece> piece;
};

struct ShapeCache : System {
  std::unordered_map<std::string, Shape> shapes;
};

Recipe ReadRecipe(const Element& asset, const AssetObserver& observer) {
  constexpr int mostSides = 64;
  auto recipe = ReadRecord<Recipe>(asset, observer);
  if (recipe.sides < 3 || recipe.sides > mostSides) throw ContentError(asset.origin, "a lathe has 3 to 64 sides");
  // A lathe profile needs two points and a polygon three; pieces alone will also do.
  if (recipe.lathe.size() < 2 && recipe.extrude.size() < 3 && recipe.piece.empty()) {
    throw ContentError(asset.origin, "a shape needs a profile to turn, a polygon to extrude or pieces");
  }
  return recipe;
}

Geometry OwnBody(const Recipe& recipe) {
  std::vector<LathePoint> profile;
  profile.reserve(recipe.lathe.size());
  for (const Vec2& point : recipe.lathe) profile.push_back({point.x, point.y});
  // The polygon wins if both are given. A recipe of pieces alone gets here with a short or empty
  // profile, which Lathe has to accept.
  Geometry body = recipe.extrude.size() >= 3 ? Extrude(recipe.extrude, recipe.ridge) : Lathe(profile, recipe.sides);
  recipe.smooth ? body.Smooth() : body.Facet();
  body.AddHull();
  return body;
}

Geometry Build(const Recipe& recipe) {
  Geometry whole = OwnBody(recipe);
  for (const Piece& piece : recipe.piece) {
    // May build the piece's shape right here, and so recurse through nested recipes.
    const Shape& shape = Shape::Named(piece.shape);
    const Mat4 placement = piece.Placement();
    whole.Append(shape.geometry, placement, piece.color, piece.outlined, piece.glows);
    if (piece.mirror)
      whole.Append(shape.geometry, Mirrored(placement, shape), piece.color, piece.outlined, piece.glows);
  }
  return whole;
}

Geometry LoadGeometry(const std::string& name) {
  try {
    if (const auto asset = Assets::Load(AssetKind::Shape, name)) return Build(ReadRecipe(asset->element, {}));
    Log::Error("There is no shape \"{}\"", name);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  // A failed load yields empty geometry, which the caller caches, so the error is not logged again
  // at the next use in this world.
  return {};
}

}  // namespace

void Parse(ShapeName& field, std::string_view text, ReadContext& context) {
  field.name = text;
  // Primitives are not reported, as no asset stands behind them.
  if (context.observer && !FindPrimitive(text)) context.observer(AssetKind::Shape, field.name, context.origin);
}

Mat4 Piece::Placement() const {
  // Applies size, then rotation, then position: with no rotation, size 2 and position 3 along x,
  // the point x = 1 goes to 5.
  return glm::scale(glm::translate(Mat4(1), pos) * glm::mat4_cast(FromAngles(rot)), size);
}

Mat4 Mirrored(const Mat4& placement, const Shape& shape) {
  const Mat4 flip = glm::scale(Mat4(1), {-1, 1, 1});
  // One flip alone reverses the handedness. For a symmetric shape the inner flip changes nothing
  // visible and restores it: an unrotated piece at x = 3 becomes a plain move to x = -3.
  return shape.symmetric ? flip * placement * flip : flip * placement;
}

const Shape& Shape::Named(const ShapeName& name) {
  static int count = 0;
  // The entry is there before it is built, so a shape that holds itself holds nothing.
  const auto [entry, isNew] = World::Use<ShapeCache>().shapes.try_emplace(name.name);
  // Nested calls may rehash the map, which invalidates iterators but not references to its
  // elements. Work through this reference from here on.
  Shape& shape = entry->second;
  if (!isNew) return shape;
  const PrimitiveMaker make = FindPrimitive(name.name);
  shape.geometry = make ? make() : LoadGeometry(name.name);
  // Pieces built on the way have taken their numbers already. Until this line the shape has id 0.
  shape.id = ++count;
  shape.radius = shape.geometry.Radius();
  shape.soft = shape.geometry.HasSoftEdges();
  // Shapes from assets count as asymmetric, whatever their form.
  shape.symmetric = make && name.name != "arc";
  return shape;
}

void Shape::Check(const Element& asset, const AssetObserver& observer) { ReadRecipe(asset, observer); }
