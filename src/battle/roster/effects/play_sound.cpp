/*
 * Prepares the sound when attached and plays it from a routine after a delay, through either the
 * node's own source or the listener.
 */
#include "battle/roster/effects/play_sound.hpp"

#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/audio/audio_source.hpp"

void PlaySound::OnAttach() {
  // With a battle clip set, the source is not looked up, which sends `PlayCo` to its second
  // branch.
  if (battleClip == DataType::BattleClip::None) audioSource = Get<AudioSource>();
  if (!audioSource) return;
  // Stops the source from sounding by itself ahead of the distance check and the delay.
  audioSource->playOnShow = false;
  originalVolum = audioSource->Volume();
}

Routine PlaySound::PlayCo() {
  // Distance is judged before the delay, so coming into range during the wait does not bring the
  // sound back. Without a listener the check is skipped.
  if (VyrSoundListener::instance && !VyrSoundListener::instance->EnableDistance(node().position())) co_return;
  soundVolume = std::min(soundVolume, 1.f);
  co_await Seconds(delayTime);

  if (audioSource) {
    audioSource->SetVolume(originalVolum * SoundManager::instance->effectVolume * soundVolume);
    audioSource->Play();
  } else if (battleClip != DataType::BattleClip::None) {
    VyrSoundListener::Play(battleClip, node(), soundVolume);
  }
}
