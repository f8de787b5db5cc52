// Effect scripts that play a little show of their own.
#pragma once

#include <limits>

#include "engine/animation/animator.hpp"

// Declares components that play their shows through texture cells, tweens and animator clips.
// Their lifecycle hooks start the routines, and their fields hold the timing and the choice of
// ending that those routines read.
class Drawable;
class Mesh;

// Leafs through the cells of its mesh's texture, row by row from the top.
class ManualAnimatedUV : public Component {
 public:
  VYR_COMPONENT(ManualAnimatedUV, Component, colCount, rowCount, wholeTime, renderOffToEnd, renderOffParent,
                destroyToEnd, destroyRoot, playOnAwake, playOnEnable, loop, loopCount, pingpong, waitTime, billboarding,
                usePoolObject);

  // `time` takes the place of `wholeTime`, which only the two hooks pass in; `waitTime` is added
  // before it.
  void StartAnimation(float time) { Start(RunCo(time)); }
  // Overrules `destroyToEnd`, so it has to be called before the playback finishes.
  void SetPoolObject() { usePoolObject = true; }
  // `share` runs from 0 to 1.
  void SetUVIndexPercent(float share);

 private:
  void OnCreate() override;
  void OnShow() override;
  Routine RunCo(float time);
  void ShowCell(int cell);
  void Finish();

  int colCount = 4;
  int rowCount = 4;
  float wholeTime = 1;
  float waitTime = 0;
  // Counts only with `loop`; the default lets the cycles go on practically without end.
  int loopCount = std::numeric_limits<int>::max();
  bool renderOffToEnd = true;
  // Widens `renderOffToEnd` from the node to its parent, and does nothing without it.
  bool renderOffParent = false;
  bool destroyToEnd = false;
  // Matters only when `destroyToEnd` applies: the whole tree goes, from its root down.
  bool destroyRoot = false;
  bool playOnAwake = false;
  bool playOnEnable = false;
  bool loop = false;
  bool pingpong = false;
  bool billboarding = true;
  bool usePoolObject = false;
  Child<Mesh> sheet{this, ""};
};

// `effectType` picks one of four small shows, and each hook acts only on the kinds it knows.
// Shield and Defence begin in `OnStart`, NextPartMark uses both `OnShow` and `OnStart`, and
// ShiledSphere turns in `OnFrame`.
class SimpleEffectAnimation : public Component {
 public:
  VYR_NESTED_ENUM(EffectType, int, Shield, Defence, NextPartMark, ShiledSphere)
  VYR_COMPONENT(SimpleEffectAnimation, Component, effectType);

 private:
  void OnShow() override;
  void OnStart() override;
  void OnFrame() override;
  Routine DefenceCo();
  // Has no end of its own, unlike `DefenceCo`, which destroys the node when it is through.
  Routine NextPartMarkCo();

  EffectType effectType{};
};

// Plays the slash below it each time it is shown, and then hides.
class SlashAnimationControler : public Component {
 public:
  VYR_COMPONENT(SlashAnimationControler, Component, clipName, animationSpeed, animationStartTime, isReverseY);

 private:
  void OnCreate() override;
  void OnShow() override { Start(SlashCo()); }
  Routine SlashCo();
  void ShowMeshes(bool show);

  // `OnCreate` replaces this with the animator's default clip if there is one; `SlashCo` uses it
  // to look up the length.
  std::string clipName;
  float animationSpeed = 1;
  float animationStartTime = 0;
  bool isReverseY = false;
  std::vector<Ref<Drawable>> meshRenderers;
  Ref<Animator> _animation;
};

// `CamerShakeAnimator` must be set before `ShakeCamera` is called.
class CameraShake : public Component {
 public:
  VYR_COMPONENT(CameraShake, Component, CamerShakeAnimator, ShakeCamera);

  void ShakeCamera();

 private:
  Ref<Animator> CamerShakeAnimator;
};
