/*
 * Moves nodes by keyframed clips, one step per Motion phase for each animator in the active set. A
 * step advances the clocks of the main clip and of the one over it and gathers the events they
 * pass. It then samples both into poses relative to each joint's rest and writes these to the
 * nodes. Only after that does a finished clip give way to its next.
 */
#include "engine/animation/animator.hpp"

#include "engine/animation/clip.hpp"
#include "engine/scene/active_set.hpp"
#include "engine/scene/tintable.hpp"

class AnimationSystem : public System {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Motion) return;
    // Events may show, hide and make animators, so they wait until all have moved.
    std::vector<std::pair<Ref<Node>, std::string>> calls;
    for (Animator* animator : ActiveSet<Animator>::All()) {
      animator->Advance();
      for (std::string& call : std::exchange(animator->dueCalls, {}))
        calls.emplace_back(animator->node(), std::move(call));
    }
    for (const auto& call : calls) Guarded(call.second, [&call] { call.first->Send(call.second); });
  }
};

namespace {

constexpr float fadeToNext = 0.15f;

Ref<Node> FindJoint(Node& root, const std::string& name) {
  if (name.empty()) return root;
  return name.find('/') == name.npos ? root.Search(name, Among::All) : root.Find(name);
}

// A component that also tints children wins over one that does not; among several such, the last
// wins.
Tintable* TintOf(const Node& node) {
  Tintable* found = nullptr;
  for (const auto& component : node.rawComponents()) {
    auto* tintable = dynamic_cast<Tintable*>(component.get());
    if (tintable && (!found || tintable->TintsChildren())) found = tintable;
  }
  return found;
}

// A color track leaves the present alpha alone and an alpha track the present color, so separate
// tracks can share a node. Factors apply to the rest color, or they would pile up from step to
// step.
void Tint(const Node& node, Color rest, const Track& track, float progress) {
  Tintable* tintable = TintOf(node);
  if (!tintable) return;
  Color color = tintable->tint();
  if (track.color) {
    const Vec3 factor = track.color.At(progress, track.ease);
    color = {rest.r * factor.r, rest.g * factor.g, rest.b * factor.b, color.a};
  }
  if (track.alpha) color.a = rest.a * track.alpha.At(progress, track.ease).x;
  tintable->SetTint(color);
}

// The events after `from` and up to `to`. One at the very start belongs to the step that leaves it.
void CollectEvents(const Clip& clip, float from, float to, std::vector<std::string>& calls) {
  for (const ClipEvent& event : clip.event) {
    const float time = event.at * clip.length;
    // With a length of 2, an event at 0.5 is due at 1: the step from 0.9 to 1.1 takes it, and the
    // next, from 1.1, does not.
    if ((from < time || (from == 0 && to > 0)) && time <= to) calls.push_back(event.call);
  }
}

}  // namespace

void Animator::Pose::BlendTo(const Pose& other, float weight) {
  position = Lerp(position, other.position, weight);
  rotation = Slerp(rotation, other.rotation, weight);
  scale = Lerp(scale, other.scale, weight);
}

void Animator::OnShow() {
  World::Use<AnimationSystem>();
  ActiveSet<Animator>::Join(*this);
  if (playOnShow && !main.clip) PlayDefault();
}

void Animator::OnHide() {
  ActiveSet<Animator>::Leave(*this);
  Stop();
}

const ClipSet& Animator::Set() const {
  // Loaded once and kept, so `clips` must be set before the first use.
  if (!set) set = ClipSet::Load(clips.name);
  return *set;
}

void Animator::Bind() {
  if (!joints.empty()) return;
  for (const ClipSet::Joint& wanted : Set().joints) {
    // A missing node still takes its place, because tracks find their joint by its index in the
    // set.
    Joint& joint = joints.emplace_back(Joint{FindJoint(node(), wanted.node)});
    if (!joint.node) continue;
    joint.rest = {joint.node->localPosition(), joint.node->localRotation(), joint.node->localScale()};
    if (const Tintable* tintable = TintOf(*joint.node)) joint.restColor = tintable->tint();
  }
}

void Animator::Play(const std::string& clip) { CrossFade(clip, 0); }

void Animator::CrossFade(const std::string& clip, float seconds) {
  const Clip* found = Set().Find(clip);
  if (!found) return;
  // The fade starts from what shows now, even amid another fade. With no joints bound yet, it
  // starts from the rest.
  for (Joint& joint : joints) joint.fadeFrom = joint.now;
  main = {found};
  fadeLength = seconds;
  fadeTime = 0;
}

void Animator::PlayOver(const std::string& clip) {
  if (const Clip* found = Set().Find(clip)) over = {found};
}

void Animator::Stop() { main = over = {}; }

std::string Animator::CurrentClip() const { return main.clip ? main.clip->name : std::string(); }

std::string Animator::DefaultClip() const {
  return defaultClip.empty() && !Set().clip.empty() ? Set().clip.front().name : defaultClip;
}

float Animator::ClipLength(std::string_view clip) const {
  const Clip* found = Set().Find(clip);
  return found ? found->length : 0;
}

std::vector<std::string> Animator::ClipNames() const {
  std::vector<std::string> names;
  for (const Clip& clip : Set().clip) names.push_back(clip.name);
  return names;
}

void Animator::Advance() {
  if (!main.clip && !over.clip) return;
  const float seconds = (realTime ? Time::realDelta : Time::Delta()) * std::max(speed, 0.f);
  fadeTime += seconds;
  Advance(main, seconds);
  Advance(over, seconds);
  if (over.clip && over.time >= over.clip->length) over = {};
  Apply();
  // This follows Apply, so that the end pose is shown and the fade to the next clip starts from
  // it. A looping clip was wrapped below its length and does not get here.
  if (main.clip && main.time >= main.clip->length) Finish();
}

void Animator::Advance(Playback& playback, float seconds) {
  if (!playback.clip) return;
  const Clip& clip = *playback.clip;
  const float before = std::exchange(playback.time, playback.time + seconds);
  CollectEvents(clip, before, playback.time, dueCalls);
  if (!clip.loop || &playback != &main || playback.time < clip.length) return;
  // At length 2, a step from 1.9 to 2.2 has gathered up to the end; it wraps to 0.2 and gathers
  // from 0 to there.
  playback.time = std::fmod(playback.time, clip.length);
  CollectEvents(clip, 0, playback.time, dueCalls);
}

void Animator::Finish() {
  const Clip& ended = *std::exchange(main, {}).clip;
  held = {&ended, ended.length};
  // With no next clip this returns at once, main stays empty, and the pose holds.
  CrossFade(ended.next, fadeToNext);
}

void Animator::Sample(const Playback& playback, float weight) {
  if (!playback.clip) return;
  // The length is positive, as ClipSet::Read refuses others. Past the end this exceeds 1, where
  // curves hold their last value.
  const float progress = playback.time / playback.clip->length;
  for (const Track& track : playback.clip->track) {
    Joint& joint = joints[track.joint];
    if (!joint.node) continue;
    // Starting from the present pose, a channel without a curve keeps what earlier tracks or the
    // clip below gave it.
    Pose pose = joint.now;
    if (track.pos) pose.position = track.pos.At(progress, track.ease);
    if (track.rot) pose.rotation = FromAngles(track.rot.At(progress, track.ease));
    if (track.scale) pose.scale = track.scale.At(progress, track.ease);
    weight < 1 ? joint.now.BlendTo(pose, weight) : void(joint.now = pose);
    // Tints go straight to the node; neither the weight nor a cross-fade softens them.
    if (track.color || track.alpha) Tint(*joint.node, joint.restColor, track, progress);
  }
}

void Animator::Apply() {
  Bind();
  for (Joint& joint : joints) joint.now = {};
  Sample(main.clip ? main : held, 1);
  if (main.clip && fadeTime < fadeLength) {
    // At 0.05 of a fade of 0.15 seconds, two thirds of the old pose remain.
    for (Joint& joint : joints) joint.now.BlendTo(joint.fadeFrom, 1 - fadeTime / fadeLength);
  }
  Sample(over, overWeight);

  for (size_t i = 0; i < joints.size(); ++i) {
    const Joint& joint = joints[i];
    const ClipSet::Joint& use = set->joints[i];
    Node* moved = joint.node.get();
    if (!moved) continue;
    // A channel that no clip of the set moves is not written, so other code may set it.
    if (use.moves) moved->SetLocalPosition(joint.rest.position + joint.now.position);
    if (use.turns) moved->SetLocalRotation(joint.rest.rotation * joint.now.rotation);
    if (use.scales) moved->SetLocalScale(joint.rest.scale * joint.now.scale);
  }
}
