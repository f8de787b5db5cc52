// Ribbons that face the camera: through given points, or behind a moving node.
#pragma once

#include <deque>

#include "engine/render/drawable.hpp"

class Ribbon : public Drawable {
 public:
  VYR_COMPONENT(Ribbon, Drawable, startWidth, endWidth);

  float startWidth = 0.3f;
  float endWidth = 0;

 protected:
  Ribbon() { shading = Shading::Additive; }

  // `along` runs from 0 at the ribbon's start to 1 at its end.
  void DrawSegment(MeshList& list, Vec3 from, Vec3 to, float along, float opacity) const;
};

class Line : public Ribbon {
 public:
  VYR_COMPONENT(Line, Ribbon, points);

  Line() { endWidth = startWidth; }

  void Draw(MeshList& list) override;

  std::vector<Vec3> points;  // relative to the node
};

// Starts afresh each time it is shown.
class Trail : public Ribbon {
 public:
  VYR_COMPONENT(Trail, Ribbon, life);

  void Clear() { marks.clear(); }
  void Draw(MeshList& list) override;

  float life = 0.25f;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnHide() override { Clear(); }

  std::deque<Mark> marks;  // the newest first
};
