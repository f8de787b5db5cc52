/*
 * Plays a battle clip, scaled by distance if a listener exists and at the given volume otherwise.
 */
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "content/sound/sound_manager.hpp"

void VyrSoundListener::Play(DataType::BattleClip clip, const Node& source, float volume) {
  if (!SoundManager::instance) return;
  SoundManager::instance->BattleSoundPlay(clip, instance ? instance->GetDistanceVolume(source) * volume : volume);
}
