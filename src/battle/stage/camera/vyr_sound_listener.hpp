// The point from which battle sounds are heard. It follows the selected hero.
#pragma once

#include "content/sound/battle_clip.hpp"
#include "engine/scene/component.hpp"

class VyrSoundListener : public Component {
 public:
  VYR_COMPONENT(VyrSoundListener, Component);
  static inline Ref<VyrSoundListener> instance;
  static constexpr float enableDistance = 12;

  // Plays a battle clip as loud as it is heard from the node.
  static void Play(DataType::BattleClip clip, const Node& source, float volume = 1);

  void SetParentTransform(Ref<Node> tr);
  bool EnableDistance(Vec3 sourcePositin) const;
  // From 1 at the listener down to 0 at the edge of hearing.
  float GetDistanceVolume(const Node& tr) const;

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Node> targetTransform;
};
