// Plays one sound or piece of music at a time, while its node is shown.
#pragma once

#include <memory>

#include "engine/scene/component.hpp"

class Voice;

class AudioSource : public Component {
 public:
  VYR_COMPONENT(AudioSource, Component, clip, volume, loop, playOnShow, Play, Stop);

  Sound clip;
  bool loop = false;  // read by `Play`
  bool playOnShow = false;

  // Cuts what was playing. The sound goes on even if its bundle is unloaded meanwhile.
  void Play();
  void Stop();
  // Without a sound device, a sound never ends by itself.
  bool IsPlaying() const;

  float Volume() const { return volume; }
  void SetVolume(float value);  // from 0 to 1; acts at once

  static inline Signal<const AudioSource&> played;

 private:
  void OnShow() override;
  void OnHide() override { Stop(); }

  float volume = 1;
  std::shared_ptr<Voice> voice;
};
