/*
 * Plays a random attack clip with a voice on request, then fades back to idle. Creation collects
 * the clip names, the start applies the idle clip and the outline, and a flag keeps a second pose
 * from starting over the first.
 */
#include "heroes/models/main_scene_hero.hpp"

#include "base/numbers.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"

namespace {

constexpr Color outlineColor = Color::Bytes(56, 56, 56);
constexpr float outlineWidth = 0.001f;
constexpr float fadeSeconds = 0.2f;
constexpr float restSeconds = 4;

// The list must not be empty; both callers check this first.
const auto& AnyOf(const auto& list) { return list[Random::Range(0, CountOf(list))]; }

}  // namespace

void MainSceneHero::OnCreate() {
  animator = node().Find("Transform")->GetBelow<Animator>();
  if (!animator) return;
  for (const std::string& clip : animator->ClipNames()) {
    if (clip.starts_with("Attack")) clipName.push_back(clip);
    // Replaces the default idle name only if the model has this clip.
    if (clip == "DefenseIdle") idleClipName = clip;
  }
}

void MainSceneHero::OnStart() {
  if (animator) animator->Play(idleClipName);
  for (const Ref<Model>& body : node().Find("Transform")->GetAllBelow<Model>()) {
    body->outlineColor = outlineColor;
    body->outline = outlineWidth;
  }
}

void MainSceneHero::PlayAnimation() {
  if (!isPlayIng && !clipName.empty()) Start(PlayAnimationCo());
}

Routine MainSceneHero::PlayAnimationCo() {
  const std::string clip = AnyOf(clipName);
  animator->Play(clip);
  isPlayIng = true;
  if (!soundMoveTouchVoice.empty() && SoundManager::instance) {
    SoundManager::instance->PlayHeroSelectSound(AnyOf(soundMoveTouchVoice));
  }
  co_await Seconds(animator->ClipLength(clip));
  animator->CrossFade(idleClipName, fadeSeconds);
  // The flag stays set through the rest as well, so a clip of 1.5 seconds blocks new poses for
  // 5.5.
  co_await Seconds(restSeconds);
  isPlayIng = false;
}
