// The sounds of buttons and of windows that announce themselves.
#pragma once

#include "content/sound/sound_manager.hpp"

// Gives the button on its node a sound in place of the plain click.
class UIClickSound : public Component {
 public:
  VYR_COMPONENT(UIClickSound, Component, soundType, MessageClick);

  void MessageClick() { SoundManager::PlayUISound(soundType); }

 private:
  void OnAttach() override;

  SoundManager::UI soundType = SoundManager::UI::Click;
};

// Plays the audio source on its node whenever that is shown.
class UIAwakeSound : public Component {
 public:
  VYR_COMPONENT(UIAwakeSound, Component);

  UIAwakeSound();

 private:
  void OnShow() override;

  Child<AudioSource> audioSource;
};
