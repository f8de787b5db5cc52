// Spheres and boxes that report entries to each other and stop rays.
#pragma once

#include "engine/scene/component.hpp"

class Collider;

// A component that derives from this too hears of the entries of its node's colliders.
class TriggerListener {
 public:
  // Once for each entry, between frames, on both sides. Creating, showing or resizing one over another is an entry.
  virtual void OnTriggerEnter(Collider& other) = 0;

 protected:
  ~TriggerListener() = default;
};

// A box with rounded corners in world space: a sphere has no half size, and a box no radius.
struct Volume {
  Vec3 center;
  Quat rotation = noRotation;
  Vec3 halfSize;
  float radius = 0;
};

class Collider : public Component {
 public:
  VYR_COMPONENT(Collider, Component, center);

  virtual Volume WorldVolume() const = 0;

  Vec3 center{0};

 private:
  void OnShow() override;
  void OnHide() override;
};

class SphereCollider : public Collider {
 public:
  VYR_COMPONENT(SphereCollider, Collider, radius);

  Volume WorldVolume() const override;

  float radius = 0.5f;
};

class BoxCollider : public Collider {
 public:
  VYR_COMPONENT(BoxCollider, Collider, size);

  Volume WorldVolume() const override;

  Vec3 size{1};
};
