/*
 * Starts and stops one voice for a component. Playing drops the old voice first, so it falls
 * silent even when the clip is missing or the node is hidden and no new voice follows.
 */
#include "engine/audio/audio_source.hpp"

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/voice.hpp"

void AudioSource::Play() {
  Stop();
  if (!clip || !node().IsShown()) return;
  if (!Assets::Has(AssetKind::Sound, clip.name)) return Log::Error("missing sound {}", clip.name);
  voice = std::make_shared<Voice>(clip, volume, loop);
  played.Raise(*this);
}

void AudioSource::Stop() { voice.reset(); }

bool AudioSource::IsPlaying() const { return voice && !voice->HasEnded(); }

void AudioSource::SetVolume(float value) {
  volume = std::clamp(value, 0.f, 1.f);
  if (voice) voice->SetVolume(volume);
}

void AudioSource::OnShow() {
  if (playOnShow) Play();
}
