/*
 * Keeps the listening point at its target and turns distance into volume for battle clips.
 */
#include "battle/stage/camera/vyr_sound_listener.hpp"

#include "content/sound/sound_manager.hpp"

void VyrSoundListener::OnCreate() {
  instance = this;
  // Without a parent the node moves only as OnFrame tells it to.
  node().SetParent({});
}

void VyrSoundListener::SetParentTransform(Ref<Node> tr) {
  targetTransform = tr;
  node().SetLocalRotation(noRotation);
}

void VyrSoundListener::OnFrame() {
  constexpr float earHeight = 1;
  // The height is fixed at 1, so a target that leaves the ground does not change how loud things
  // are. Without a target the listener stays put.
  if (targetTransform) node().SetPosition(WithY(targetTransform->position(), earHeight));
}

bool VyrSoundListener::EnableDistance(Vec3 sourcePositin) const {
  return Distance(node().position(), sourcePositin) <= enableDistance;
}

float VyrSoundListener::GetDistanceVolume(const Node& tr) const {
  // The fall is linear: a source 3 away plays at 0.75 and one 6 away at 0.5. The max keeps
  // anything beyond 12 at 0 instead of going negative.
  return std::max(0.f, 1 - Distance(node().position(), tr.position()) / enableDistance);
}

void VyrSoundListener::Play(DataType::BattleClip clip, const Node& source, float volume) {
  if (!SoundManager::instance) return;
  SoundManager::instance->BattleSoundPlay(clip, instance ? instance->GetDistanceVolume(source) * volume : volume);
}
