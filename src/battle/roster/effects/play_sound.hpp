// Sounds an effect, if it is within earshot: one of the battle clips or, without one, its node's own source.
#pragma once

#include "content/sound/battle_clip.hpp"
#include "engine/scene/component.hpp"

class AudioSource;

class PlaySound : public Component {
 public:
  VYR_COMPONENT(PlaySound, Component, delayTime, soundVolume, battleClip);

 private:
  void OnAttach() override;
  void OnStart() override { Start(PlayCo()); }
  Routine PlayCo();

  float delayTime = 0;
  float soundVolume = 1;
  DataType::BattleClip battleClip{};
  Ref<AudioSource> audioSource;
  float originalVolum = 1;
};
