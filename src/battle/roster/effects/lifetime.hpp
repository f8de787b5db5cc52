// Effect scripts that fade or remove their own node.
#pragma once

#include "engine/scene/component.hpp"

class Label;
class Mesh;

class SelfDestruct : public Component {
 public:
  VYR_COMPONENT(SelfDestruct, Component, selfdestruct_in);

 private:
  void OnStart() override { node().DestroyAfter(selfdestruct_in); }

  float selfdestruct_in = 4;
};

class GroundBoom : public Component {
 public:
  VYR_COMPONENT(GroundBoom, Component, destroyTime);

 private:
  void OnStart() override { node().DestroyAfter(destroyTime); }

  float destroyTime = 1;
};

// Goes when its clip calls for it.
class LookAtCamereAndEventDestroy : public Component {
 public:
  VYR_COMPONENT(LookAtCamereAndEventDestroy, Component, DestroyEffect);

  void DestroyEffect() { node().Destroy(); }
};

// Leaves another effect behind. With a time of 0 it stays.
class DelayDestroy : public Component {
 public:
  VYR_COMPONENT(DelayDestroy, Component, destroyTime, destroyEffect);

  float destroyTime = 1;
  Template destroyEffect;

 private:
  void OnStart() override;
  Routine DestroyCo();
};

class DelayShaderFade : public Component {
 public:
  VYR_COMPONENT(DelayShaderFade, Component, delayTime, FadeTime);

 private:
  void OnStart() override;

  float delayTime = 0;
  float FadeTime = 0;
};

// A red sphere that lasts three times its time.
class DefanceEffect : public Component {
 public:
  VYR_COMPONENT(DefanceEffect, Component, destroyTime);

 private:
  void OnStart() override;

  float destroyTime = 1;
  Child<Mesh> SphereMat{this, "Sphere"};
};

// A label that rises while it fades in, and then goes.
class EffectFadeMove : public Component {
 public:
  VYR_COMPONENT(EffectFadeMove, Component);

 private:
  void OnStart() override { Start(FadeCo()); }
  Routine FadeCo();

  Child<Label> UpgradingText{this, ""};
};
