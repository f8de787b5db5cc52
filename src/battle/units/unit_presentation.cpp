// How a unit shows itself: its bar, shadow, outline, tints, clips, sounds and floating texts.
#include "battle/roster/effects/boss_appearance.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/navigation_arrow.hpp"
#include "battle/stage/control/nearest_enemy_mark.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/hud/in_game_text.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "content/tables/unit_rows.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/label.hpp"
#include "ui/text/localization.hpp"

namespace {

constexpr float prominentBarScale = 1.2f;
constexpr float logTextHeight = 3.15f;
constexpr float hitFlashSeconds = 0.1f;
constexpr float idleFadeSeconds = 0.4f;
constexpr float soundRepeatSeconds = 0.1f;
constexpr float bossCloseUpSeconds = 0.5f;

// Passes null through, so an object that could not be made reaches the caller as an empty ref.
// Rotation and scale are set each time because a pooled object may still carry those of its last
// use.
Ref<Node> Placed(Ref<Node> object, Vec3 position, float scale, const Ref<Node>& parent) {
  if (!object) return {};
  object->SetPosition(position);
  object->SetLocalRotation(noRotation);
  object->SetLocalScale(scale);
  if (parent) object->SetParent(parent);
  return object;
}

void PlayBattleClip(const MonsterFSM& unit, DataType::BattleClip clip, float volume) {
  if (!SoundManager::instance || !VyrSoundListener::instance) return;
  SoundManager::instance->BattleSoundPlay(clip, VyrSoundListener::instance->GetDistanceVolume(unit.node()) * volume);
}

}  // namespace

// The bar follows the head effect point, or the unit's own node where there is none. The player's
// units and bosses get the larger bar, other units the plain size.
void MonsterFSM::CreateHpBar() {
  hpBar = HpBar::TakeFor(node());
  if (!hpBar) return;
  const bool isOwn = IsPlayerTeam();
  hpBar->Init(headEffectTr ? headEffectTr : Ref<Node>(node()), isOwn ? keys::MyTeam : keys::EnemyTeam,
              isOwn && IsHero(), isOwn || isBoss ? prominentBarScale : 1);
}

void MonsterFSM::RefreshHpBar() {
  if (hpBar) hpBar->ImmediatelyRefreshHpBar(HpRatio());
}

void MonsterFSM::ChangeHpBarSprite(bool isSelect) {
  if (hpBar) hpBar->ChangeSprite(isSelect);
}

void MonsterFSM::CreateLogText() {
  // Keeps a second call from adding another label.
  if (logTextmesh) return;
  const Ref<Node> text = InstantiateGo(GlobalPropertie::instance->logText, {0, logTextHeight, 0});
  if (!text) return;
  text->name = "LogText";
  logTextmesh = text->GetBelow<Label>();
}

// Switching off finds the text by the name that `CreateLogText` gave it. The ref must be cleared
// as well, or the guard there could keep the text from being made again.
void MonsterFSM::DebugMode(bool isOn) {
  displayLog = isOn;
  if (isOn) return CreateLogText();
  if (const Ref<Node> text = node().Find("LogText")) text->Destroy();
  logTextmesh = {};
}

// Also moves `centerTr` to the pelvis when the skeleton has one at this path; otherwise it stays
// as it was.
void MonsterFSM::CreateShadow() {
  if (const Ref<Node> pelvis = node().Find("Transform/Bip001/Bip001 Pelvis")) centerTr = pelvis;
  fakeShadowGo = GlobalMethod::ABInstantiate(GlobalPropertie::instance->fakeShadow, Vec3(0), FromAngles({90, 0, 0}));
  if (!fakeShadowGo) return;
  fakeShadowGo->name = "FakeShadow";
  fakeShadowGo->SetParentLocal(centerGroundTr);
  // The shadow is turned 90 degrees about x to lie on the ground, so its local x and y span the
  // floor and z is its thickness.
  fakeShadowGo->SetLocalScale({roundSize, roundSize, 1});
}

void MonsterFSM::SetLayerInChild(std::string_view layerName) { node().SetLayerOfAll(Layer(layerName)); }

// Looks only at this unit, so when the hero changes target it has to run on the old one and the
// new one. The old one loses its outline colour without touching the mark, which only the new
// target claims.
void MonsterFSM::SetOutlineNMark() {
  if (!meshRenderer) return;
  const Ref<MonsterFSM> hero = ControlManager::SelectedHero();
  const bool isTarget = hero && hero->nearestEnemy == this;
  meshRenderer->outlineColor =
      isTarget ? DataType::SelectedEnemyTeamOutlineColor : DataType::UnSelectedEnemyTeamOutlineColor;
  if (isTarget && NearestEnemyMark::instance) NearestEnemyMark::instance->SetParentTransform(node(), roundSize);
}

void MonsterFSM::EnemyOutlineAnimation() {
  constexpr float thin = 0.0003f, thick = 0.001f, seconds = 0.2f;
  if (!meshRenderer) return;
  // Without this, two tweens would write the same outline width when hits follow closely.
  outlineLeanID.Cancel();
  const auto apply = [model = meshRenderer](float width) { model->outline = width; };
  outlineLeanID = Tween::Value(meshRenderer->node(), thin, thick, seconds, apply).Eased(Ease::OutExpo).PingPong(1);
}

// White is the neutral tint, which leaves the model's own colours unchanged.
void MonsterFSM::SetOriginalColor() { ChangeShader(Colors::white); }

void MonsterFSM::ChangeShader(Color tint) {
  if (meshRenderer) meshRenderer->color = tint;
}

// Channels are clamped and rounded to bytes, so 1.2 becomes 255 and 0.5 becomes 128. The end
// resets to white whatever tint is on by then: of two overlapping calls, the first to finish
// clears both.
Routine MonsterFSM::ChangeColor(Color to, float changeTime) {
  const auto byte = [](float channel) { return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255)); };
  ChangeShader(Color::Bytes(byte(to.r), byte(to.g), byte(to.b), byte(to.a)));
  co_await Seconds(changeTime);
  SetOriginalColor();
}

Routine MonsterFSM::OnDamageShaderEffectCo() {
  if (meshRenderer) meshRenderer->shading = Shading::Silhouette;
  co_await Seconds(hitFlashSeconds);
  // Tested again because the model may have gone during the wait.
  if (meshRenderer) meshRenderer->shading = Shading::Toon;
}

void MonsterFSM::CreatInitEffect(InitEffect kind, const Template& customEffect) {
  const Vec3 point = position() + Vec3(0, 0.1f, 0);
  switch (kind) {
    case InitEffect::None: break;
    case InitEffect::SkillEffect: DuplicatePoolObject(Pools::SkillIntEffect, point); break;
    case InitEffect::BuffEffect: GlobalMethod::ABInstantiate(GlobalPropertie::instance->buffEffect, point); break;
    case InitEffect::CustomEffect: GlobalMethod::ABInstantiate(customEffect, point); break;
  }
}

// Speed 0 holds the current pose, and a later call with true resumes from there.
// `ExitOnDamageState` makes that call, so a reaction cannot leave the unit stuck in a pose.
void MonsterFSM::SetAnimationPlay(bool isPlay) {
  if (animator) animator->speed = isPlay ? 1 : 0;
}

// Asking for `Idle` or `Run` again while it plays returns early, so the loop doesn't jump back to
// its start; the rotation is left alone too. Other clips start over at each call.
void MonsterFSM::PlayAnimation(const std::string& clipName, float fadeTime, BodyYRotation rotation) {
  const bool loops = clipName == "Idle" || clipName == "Run";
  if (loops && clipName == previousClipName) return;
  previousClipName = clipName;

  // The two yaws add up, so `Invert` on both gives 360 degrees and the body faces forward again.
  const float yaw = static_cast<float>(rotation) + static_cast<float>(bodyYRotation);
  if (bodyTransform) bodyTransform->SetLocalRotation(FromYaw(yaw));
  if (!animator) return;
  // Replaces the caller's fade time, even one of 0.
  if (clipName == "Idle") fadeTime = idleFadeSeconds;
  if (fadeTime > 0) {
    animator->CrossFade(clipName, fadeTime);
  } else {
    animator->Play(clipName);
  }
}

float MonsterFSM::ClipLength(const std::string& clipName) const { return ValueOr(clipLength, clipName); }

// Drops only the same clip on the same unit within 0.1 s. Requests at 0, 0.06 and 0.12 s play the
// first and third, since a dropped one doesn't move the time. Another clip in between resets the
// memory, so A, B, A plays in full.
void MonsterFSM::PlaySound(DataType::BattleClip battleClip) {
  if (battleClip == lastSoundClip && Time::Now() - lastSoundTime < soundRepeatSeconds) return;
  lastSoundClip = battleClip;
  lastSoundTime = Time::Now();
  PlayBattleClip(*this, battleClip, 1);
}

// Has two routes after the distance check. `StAsset` plays `battleClip` through the sound manager
// and ignores `clip` and `kind`. Other types play `clip` on the unit's own source for `kind`. The
// repeat limit of the other overload doesn't apply here.
void MonsterFSM::PlaySound(const Sound& clip, float volume, SoundKind kind, DataType::ClipType clipType,
                           DataType::BattleClip battleClip) {
  if (!VyrSoundListener::instance || !VyrSoundListener::instance->EnableDistance(position())) return;
  if (clipType == DataType::ClipType::StAsset) {
    if (battleClip != DataType::BattleClip::None) PlayBattleClip(*this, battleClip, volume);
    return;
  }
  const auto slot = static_cast<size_t>(kind);
  if (!clip || slot >= audioSource.size() || !SoundManager::instance) return;
  // Each kind has one source, so a new clip takes the place of the one before it in that slot.
  AudioSource& source = *audioSource[slot];
  source.clip = clip;
  source.SetVolume(SoundManager::instance->effectVolume * volume);
  source.Play();
}

// Each part of the scene is optional, so a missing singleton or attribute row drops that part and
// the rest goes on. `monsterAttack`, however, must be set when there is a sound manager.
void MonsterFSM::BossAppearDirection(MonsterFSM& boss) {
  if (SoundManager::instance) SoundManager::instance->BossBattle(boss.monsterAttack->soundIntro);
  if (BossAppearance::instance && boss.monsterAttribute) {
    BossAppearance::instance->Init(Localization("Hero/" + boss.monsterAttribute->name));
  }
  if (InGameCamara::instance) InGameCamara::instance->SkillDirection(boss, bossCloseUpSeconds);
  if (Surroundings::IsMode(Definition::Mode::Survival) && NavigationArrow::instance) {
    NavigationArrow::instance->EndNavigate();
  }
  if (BossAppearance::instance) BossAppearance::instance->isStartBossBattleSound = true;
}

// Takes the first part whose name ends in `Head` with something before it, such as "Bip001 Head";
// a part named just `Head` is passed over. The walk doesn't stop at a match, so the test of `head`
// keeps later ones from replacing it. Without a match the unit's own node serves.
Ref<Node> MonsterFSM::GetHeadTransform() const {
  Ref<Node> head;
  node().Walk(Among::Shown, [&](Node& part) {
    if (!head && part.name != "Head" && part.name.ends_with("Head")) head = part;
  });
  return head ? head : Ref<Node>(node());
}

Vec3 MonsterFSM::HeadPoint() const {
  constexpr Vec3 usualHeight{0, 2, 0};
  return headEffectTr ? headEffectTr->position() : position() + usualHeight;
}

// When the pool hands out nothing, the text is silently left out.
void MonsterFSM::ShowText(const std::string& text, InGameTextType textType, float seconds, bool critical, Vec3 offset) {
  if (const Ref<Node> shown = DuplicatePoolObject(Pools::InGameText, HeadPoint() + offset)) {
    shown->Get<InGameText>()->Init(text, tag(), textType, seconds, critical);
  }
}

Ref<Node> MonsterFSM::DuplicatePoolObject(std::string_view resourceName, Vec3 spawnPosition, float scale,
                                          Ref<Node> followTr) {
  return Placed(ObjectPool::Instance()->PopFromPool(resourceName), spawnPosition, scale, followTr);
}

// Makes a new object where `DuplicatePoolObject` takes one from the pool. In both, `Placed`
// overrides the root's rotation and scale, so those authored in a template have no effect.
Ref<Node> MonsterFSM::DuplicateObject(const Template& source, Vec3 spawnPosition, float scale, Ref<Node> followTr) {
  return Placed(GlobalMethod::ABInstantiate(source, spawnPosition), spawnPosition, scale, followTr);
}

// `localPosition` is in the unit's space and is turned into a world point before the object gets
// its parent. For an unturned, unscaled unit at (5, 0, 2), a local (0, 3, 0) becomes (5, 3, 2).
// Tag and layer follow the unit's.
Ref<Node> MonsterFSM::InstantiateGo(const Template& source, Vec3 localPosition) {
  Ref<Node> object = GlobalMethod::ABInstantiate(source, node().ToWorld(localPosition));
  if (!object) return {};
  object->SetParent(node());
  object->SetLocalScale(1);
  object->tag = tag();
  object->layer = node().layer;
  return object;
}
