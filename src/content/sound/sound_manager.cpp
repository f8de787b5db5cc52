/*
 * Plays music on one audio source and effects on a ring of ten. Music requests end in DelayPlayBg,
 * which loads the clip by name and then swaps it in. Effects arrive either as a clip, played at
 * once, or as a name, which PlayEffectSoundCo loads first; both end in the same PlayEffectSound,
 * which picks the source. OnCreate has to run before the rest, as it reads the stored volumes,
 * adds the effect sources and fills the maps from kinds of sound to clips.
 */
#include "content/sound/sound_manager.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/preference_keys.hpp"
#include "content/sound/ui_sounds.hpp"
#include "content/tables/global_data.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/random.hpp"
#include "engine/ui/button.hpp"

using Definition::Mode;

namespace {

constexpr float moveSoundPause = 20;
constexpr int stagesPerChapter = 10;

std::string MusicOf(Mode mode, int stageID) {
  switch (mode) {
    case Mode::MainScene: return "BGMainScene";
    case Mode::Stage: {
      // Ten stages share a track: stages 1 to 10 give chapter 1, and stage 11 gives (11 - 1) / 10
      // + 1 = 2. Numbers below 1 count as stage 1.
      const int stageNumber = std::max(GlobalData::instance->StageAttributeMap(stageID).stageNumber, 1);
      return "BGStageChapter" + std::to_string((stageNumber - 1) / stagesPerChapter + 1);
    }
    case Mode::Arena:
    case Mode::EliteArena: return "BGArena";
    case Mode::Raid: return "BGBossRaid";
    case Mode::DefendingChanmpion:
    case Mode::Survival:
    case Mode::GuildWar: return "BGDefendingChampion";
    case Mode::Defender: return "BGDefender";
    case Mode::Mine: return "BGMine";
    case Mode::Title: return "BGTitle";
    default: return "";
  }
}

}  // namespace

SoundManager::SoundManager() : backGroundAudio(this, "BackGroundAudio") {}

void SoundManager::OnCreate() {
  // A newer manager replaces the older one, whose node goes with it, so the static instance refers
  // to the latest.
  if (instance) instance->node().Destroy();
  instance = this;

  // Without a stored value the volume is full. The volumes are read first because the sources
  // below are set from them.
  backGroundVolume = Preferences::GetFloat(Keys::BackGroundVolume, 1);
  effectVolume = Preferences::GetFloat(Keys::EffectVolume, 1);
  backGroundAudio->SetVolume(backGroundVolume);
  for (Ref<AudioSource>& source : effectAudios) {
    source = node().Add<AudioSource>();
    source->SetVolume(effectVolume);
  }
  MapClips();
  Listen(Button::anyClicked, [](const Button& button) {
    // A button with a UIClickSound plays its own sound; without this test it would sound twice.
    if (!button.Get<UIClickSound>()) PlayUISound(UI::Click);
  });
}

// Copies the clip fields into the maps, so a field changed afterwards has no effect on what is
// played. FindVsUser and ArenaStart are left out, since PlayUISound loads them by name.
void SoundManager::MapClips() {
  uiSourceMap = {{UI::Open, openClip}, {UI::Close, closeClip}, {UI::Click, clickClip}};

  using enum DataType::BattleClip;
  battleSourceMap = {
      {Sword01, sword01Clip},
      {Sword02, sword02Clip},
      {Sword03, sword03Clip},
      {Sword07, sword07Clip},
      {Sword08, sword08Clip},
      {Sword10, sword10Clip},
      {SwordEffect01, swordEffect01Clip},
      {ArrowMissile01, arrowMissile01Clip},
      {MagicMissile01, magicMissile01Clip},
      {MagicMissile02, magicMissile02Clip},
      {FireMissile01, fireMissile01Clip},
      {FireMissile02, fireMissile02Clip},
      {IceMissile01, iceMissile01Clip},
      {LightningMissile01, lightningMissile01Clip},
      {LightningMissile02, lightningMissile02Clip},
      {OnDamage, onDamageClip},
      {DodgeJump, dodgeJumpClip},
      {Heal01, heal01Clip},
      {OpenChest, openChestClip},
      {Pickup, pickupClip},
      {DefenseShield, defenseShieldClip},
      {Explosion01, explosion01Clip},
      {Explosion02, explosion02Clip},
      {GunBang, gunBangClip},
  };
}

void SoundManager::PlayBackgroundSound(Mode mode, int stageID) { PlayMusic(MusicOf(mode, stageID), true); }

// A new request replaces one that is still loading, so the track asked for last is the one that
// plays. The loop setting stays as it was.
void SoundManager::DelayPlayBg(const std::string& clipName) { Restart(musicLoad, PlayBackgroundSoundCo(clipName)); }

void SoundManager::BossBattle(const Sound& bossVoice) {
  PlayMusic("BGBossAppear", true);
  PlayEffectSound(bossVoice, 1);
}

void SoundManager::BossClear() { PlayMusic("MelodyVictory", false); }

void SoundManager::Defeat() { PlayMusic("MelodyDefeat", false); }

// The loop setting changes at once, the track only when its load has finished.
void SoundManager::PlayMusic(const std::string& clipName, bool loop) {
  backGroundAudio->loop = loop;
  DelayPlayBg(clipName);
}

// The name is taken by value because the routine outlives the call that started it.
Routine SoundManager::PlayBackgroundSoundCo(std::string clipName) {
  co_await AssetBundleLoader::InitializePrefab(clipName);
  // Stopping only after the load lets the old track fill the wait. If no clip was found, the music
  // stays silent.
  backGroundAudio->Stop();
  backGroundAudio->clip = AssetBundleLoader::LoadSound(clipName);
  if (backGroundAudio->clip) backGroundAudio->Play();
}

void SoundManager::PlayUISound(UI uiType) {
  if (!instance) return;
  if (uiType == UI::FindVsUser) return instance->PlayEffectSound("VsUserFind", 1);
  if (uiType == UI::ArenaStart) return instance->PlayEffectSound("ArenaStart", 1);
  const auto clip = instance->uiSourceMap.find(uiType);
  if (clip != instance->uiSourceMap.end()) instance->PlayEffectSound(clip->second, 1);
}

// Takes the sources in turn without looking whether they are free: the eleventh effect reuses the
// source of the first. The turn moves on even when the clip is empty.
void SoundManager::PlayEffectSound(const Sound& audioClip, float volume) {
  const Ref<AudioSource> source = effectAudios[soundCount];
  soundCount = (soundCount + 1) % MAX_AUDIO_SOURCE_COUNT;
  if (!source || !audioClip) return;
  source->clip = audioClip;
  // The player's volume scales the caller's: 0.5 and 0.8 give 0.4.
  source->SetVolume(effectVolume * volume);
  source->Play();
}

void SoundManager::PlayEffectSound(const std::string& clipName, float volume) {
  // All effects given by name share one load, so a second request made while the first is loading
  // takes its place.
  Restart(effectLoad, PlayEffectSoundCo(clipName, volume));
}

Routine SoundManager::PlayEffectSoundCo(std::string clipName, float volume) {
  co_await AssetBundleLoader::InitializePrefab(clipName);
  PlayEffectSound(AssetBundleLoader::LoadSound(clipName), volume);
}

void SoundManager::BattleSoundPlay(DataType::BattleClip battleClip, float volume) {
  const auto clip = battleSourceMap.find(battleClip);
  // A muted sound is dropped before it takes a source from one that can be heard. Kinds without an
  // entry, such as None, are ignored.
  if (volume != 0 && clip != battleSourceMap.end()) PlayEffectSound(clip->second, volume);
}

void SoundManager::Timeout(float volume) { PlayEffectSound("MelodyTimeout", volume); }

void SoundManager::PlayHeroSelectSound(const Sound& audioClip) {
  if (!audioClip) return;
  PlayEffectSound(audioClip, 1);
  mainEffectAudioTime = Time::Now();
}

void SoundManager::PlayMoveSound(const std::vector<Sound>& audioClipList) {
  // Measured from the last hero sound of either kind, because move sounds are played through
  // PlayHeroSelectSound, which sets the time. If the clip drawn is empty, the time stays and the
  // next move may try again.
  if (audioClipList.empty() || Time::Now() - mainEffectAudioTime < moveSoundPause) return;
  PlayHeroSelectSound(audioClipList[Random::Range(0, CountOf(audioClipList))]);
}

void SoundManager::BackgroundVolume(float volume) {
  backGroundVolume = volume;
  backGroundAudio->SetVolume(volume);
  Preferences::SetFloat(Keys::BackGroundVolume, volume);
}

void SoundManager::EffectVolume(float volume) {
  effectVolume = volume;
  // Sets the plain volume on sources still playing too, without the scale their effect was started
  // with; the next effect on a source applies its own again.
  for (const Ref<AudioSource>& source : effectAudios) source->SetVolume(volume);
  Preferences::SetFloat(Keys::EffectVolume, volume);
}
