// Effect scripts that turn or move their own node.
#pragma once

#include "engine/scene/component.hpp"

// Faces the camera, once.
class BillboardingEffect : public Component {
 public:
  VYR_COMPONENT(BillboardingEffect, Component, invertFront);

 private:
  void OnStart() override;

  bool invertFront = false;
};

// Keeps a text readable from the camera.
class BillboardFor3DText : public Component {
 public:
  VYR_COMPONENT(BillboardFor3DText, Component);

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Node> cameraTransform;
};

// Tilts a flat piece up toward where the camera was at first.
class LootAtCamera : public Component {
 public:
  VYR_COMPONENT(LootAtCamera, Component);

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec3 targetPosition{0};
};

// Steps in front of what it marks, faces the camera, and goes after a while.
class LookAtCamereAndTimeDestroy : public Component {
 public:
  VYR_COMPONENT(LookAtCamereAndTimeDestroy, Component, destroyTime, scaleLatio);

 private:
  void OnStart() override;

  float destroyTime = 1;
  float scaleLatio = 1;
};

// Takes out the turn about each flagged axis, once.
class KeepRotation : public Component {
 public:
  VYR_COMPONENT(KeepRotation, Component, keepX, keepY, keepZ);

 private:
  void OnStart() override;

  bool keepX = false;
  bool keepY = false;
  bool keepZ = false;
};

class Rotate : public Component {
 public:
  VYR_COMPONENT(Rotate, Component);

 private:
  void OnStart() override { angle = node().angles(); }
  void OnFrame() override;

  Vec3 angle{0};
};

// Follows a node over the ground, offset by its own first position.
class FollowToObject : public Component {
 public:
  VYR_COMPONENT(FollowToObject, Component, followTarget);

  Ref<Node> followTarget;

 private:
  void OnCreate() override { offset = node().position(); }
  void OnFrame() override;

  Vec3 offset{0};
};
