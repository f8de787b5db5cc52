// Plays the music, and up to ten effects at once.
#pragma once

#include <array>
#include <map>

#include "content/sound/battle_clip.hpp"
#include "engine/scene/component.hpp"
#include "wire/definition/modes.hpp"

// The members here name this type only through Child and Ref, so its header is left to the source
// files that use it.
class AudioSource;

// Owns the audio sources and the clips that are set on the component. Other code reaches it
// through the static instance, which OnCreate sets and which is empty before that.
class SoundManager : public Component {
 public:
  // Open, Close and Click have clips of their own below; FindVsUser and ArenaStart are loaded by
  // name when they are played.
  VYR_NESTED_ENUM(UI, int32_t, Open, Close, Click, FindVsUser, ArenaStart)
  VYR_COMPONENT(SoundManager, Component, openClip, closeClip, clickClip, sword01Clip, sword02Clip, sword03Clip,
                sword07Clip, sword08Clip, sword10Clip, swordEffect01Clip, arrowMissile01Clip, magicMissile01Clip,
                magicMissile02Clip, fireMissile01Clip, fireMissile02Clip, iceMissile01Clip, lightningMissile01Clip,
                lightningMissile02Clip, onDamageClip, dodgeJumpClip, heal01Clip, openChestClip, pickupClip,
                defenseShieldClip, explosion01Clip, explosion02Clip, gunBangClip);

  // The size of the ring of effect sources, and so the limit on effects that sound together.
  static constexpr int MAX_AUDIO_SOURCE_COUNT = 10;
  static inline Ref<SoundManager> instance;

  SoundManager();

  // The stage id matters only for Mode::Stage, where it selects the chapter's track.
  void PlayBackgroundSound(Definition::Mode mode, int stageID);
  void DelayPlayBg(const std::string& clipName);
  void BossBattle(const Sound& bossVoice);
  void BossClear();
  void Defeat();

  // Silent while there is no sound manager.
  static void PlayUISound(UI uiType);
  // The volume is a factor on the player's effect volume, so 1 means exactly that volume.
  void PlayEffectSound(const Sound& audioClip, float volume);
  // Fetches the clip first.
  void PlayEffectSound(const std::string& clipName, float volume);
  void BattleSoundPlay(DataType::BattleClip battleClip, float volume);
  void Timeout(float volume);

  // Heroes do not chatter: a move sound waits for a long pause after either of these.
  void PlayHeroSelectSound(const Sound& audioClip);
  // Plays one clip of the list at random; an empty list is allowed and plays nothing.
  void PlayMoveSound(const std::vector<Sound>& audioClipList);

  // These also store the volume in the preferences.
  void BackgroundVolume(float volume);
  void EffectVolume(float volume);

  float backGroundVolume = 1;
  float effectVolume = 1;
  Child<AudioSource> backGroundAudio;
  // Empty until OnCreate adds the sources to the node.
  std::array<Ref<AudioSource>, MAX_AUDIO_SOURCE_COUNT> effectAudios;
  int soundCount = 0;  // the source of the next effect

 private:
  void OnCreate() override;

  void MapClips();
  void PlayMusic(const std::string& clipName, bool loop);
  Routine PlayBackgroundSoundCo(std::string clipName);
  Routine PlayEffectSoundCo(std::string clipName, float volume);

  Sound openClip, closeClip, clickClip;
  Sound sword01Clip, sword02Clip, sword03Clip, sword07Clip, sword08Clip, sword10Clip, swordEffect01Clip;
  Sound arrowMissile01Clip, magicMissile01Clip, magicMissile02Clip, fireMissile01Clip, fireMissile02Clip;
  Sound iceMissile01Clip, lightningMissile01Clip, lightningMissile02Clip;
  Sound onDamageClip, dodgeJumpClip, heal01Clip, openChestClip, pickupClip, defenseShieldClip;
  Sound explosion01Clip, explosion02Clip, gunBangClip;

  std::map<UI, Sound> uiSourceMap;
  std::map<DataType::BattleClip, Sound> battleSourceMap;
  // Far enough in the past for the first move sound to pass the pause of 20 even at time 0: 0 -
  // (-100) = 100.
  float mainEffectAudioTime = -100;
  // Music and named effects load under separate handles, so a request for one does not cancel the
  // other.
  RoutineHandle musicLoad;
  RoutineHandle effectLoad;
};
