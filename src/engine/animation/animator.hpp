// Plays keyframed clips on the nodes at and below its own. docs/figures.md tells how clips are written.
#pragma once

#include <memory>

#include "engine/scene/component.hpp"

struct Clip;
struct ClipSet;

using Clips = Asset<AssetKind::Clips>;

// A clip that it does not have is ignored. A clip that does not loop holds its last pose, or goes on to its `next`.
class Animator : public Component {
 public:
  VYR_COMPONENT(Animator, Component, clips, defaultClip, playOnShow, speed, realTime, Play);

  void Play(const std::string& clip);  // from its start
  void PlayDefault() { Play(DefaultClip()); }
  void CrossFade(const std::string& clip, float seconds);
  // Plays the clip once over whatever else plays, on the nodes that it moves.
  void PlayOver(const std::string& clip);
  // Holds the pose.
  void Stop();

  std::string CurrentClip() const;  // empty when stopped
  std::string DefaultClip() const;
  float ClipLength(std::string_view clip) const;  // 0 for one that it does not have
  std::vector<std::string> ClipNames() const;

  Clips clips;
  std::string defaultClip;  // when empty, the first
  bool playOnShow = true;
  float speed = 1;
  float overWeight = 1;   // how much of the clip of `PlayOver` shows
  bool realTime = false;  // goes on at time scale 0

 private:
  friend class AnimationSystem;

  struct Playback {
    const Clip* clip = nullptr;
    float time = 0;
  };
  struct Pose {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};

    void BlendTo(const Pose& other, float weight);
  };
  struct Joint {
    Ref<Node> node;
    Pose rest;
    Color restColor;
    Pose now;  // these two are relative to the rest
    Pose fadeFrom;
  };

  void OnShow() override;
  void OnHide() override;
  const ClipSet& Set() const;
  void Bind();
  void Advance();
  void Advance(Playback& playback, float seconds);
  void Finish();
  void Apply();
  void Sample(const Playback& playback, float weight);

  mutable std::shared_ptr<const ClipSet> set;
  std::vector<Joint> joints;
  std::vector<std::string> dueCalls;
  Playback main;
  Playback over;
  Playback held;  // the end of the last clip, for what is played over it
  float fadeLength = 0;
  float fadeTime = 0;
};
