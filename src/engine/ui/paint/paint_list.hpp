// The triangles of the interface, which widgets add to as their nodes are walked from back to front.
#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/ui/geometry.hpp"
#include "engine/ui/paint/atlas.hpp"

class Canvas;
struct SpriteShape;

class PaintList {
 public:
  struct Vertex {
    Vec3 position;
    Vec2 uv;
    Color color;  // premultiplied
    Vec4 clip;    // the least and greatest x and y that are drawn
    Vec3 maskUv;  // and how much the mask counts
    float grey;
  };
  // Triangles of one texture or, with `models`, the 3D things below that node.
  struct Batch {
    unsigned texture;
    size_t first;
    size_t count = 0;
    const Node* models = nullptr;
    Area clip;  // of the models
  };
  // What a node hands down to its children.
  struct Style {
    Color tint;
    float grey = 0;
    Mat4 warp{1};  // after each node's own transform
    Area clip{Vec2(-1e5f), Vec2(1e5f)};
    std::optional<Mat4> toMaskUv;
  };
  struct SpriteOptions {
    Area part{Vec2(0), Vec2(1)};  // of the area, as fractions
    float sweep = 1;              // of a full turn from the top, clockwise unless negative
    bool additive = false;
  };
  struct GlyphLook {
    Typeface face;
    Color top;
    Color bottom;
    float outline = 0;  // how far it is grown
  };

  PaintList(Atlas& atlas, float pixelsPerUnit) : atlas(atlas), density(pixelsPerUnit) {}

  void AddCanvas(Canvas& canvas);

  // For `Widget::Paint`, in the space of the node that is being painted.
  void AddColor(const Area& area, Color color);
  void AddSprite(const Sprite& sprite, const Area& area, Color color, const SpriteOptions& options);
  void AddGlyph(char32_t code, float size, Vec2 pen, const GlyphLook& look);
  bool IsVisible(const Area& area) const;

  // For `Widget::Restyle`.
  Style style;
  void MaskChildren(const Sprite& shape, const Area& area);

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;

 private:
  void AddNode(Node& node);
  void AddChildren(const Node& node);
  bool IsOutOfView(const Node& item) const;
  void Enter(const Node& node);
  void AddCropped(const Patch& patch, const Area& area, const Area& crop, Color color);
  void AddSlices(const Patch& patch, const SpriteShape& shape, const Area& area, const Area& crop, Color color);
  void AddQuad(const Patch& patch, const Area& area, Color top, Color bottom);
  void AddSweep(const Patch& patch, const Area& area, Color color, float sweep);
  void AddVertex(unsigned texture, Vec2 point, Vec2 uv, Color color);
  Color Shaded(Color color, bool additive = false) const;

  Atlas& atlas;
  float density;
  Mat4 transform{1};
  std::optional<Mat4> childMask;
  bool onScreen = true;
};
