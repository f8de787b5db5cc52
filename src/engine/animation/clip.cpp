/*
 * Turns clip assets into sets that animators share. Parsing makes sorted curves from text; Read
 * then gives each track the index of its joint and checks the clips against each other, and Load
 * caches the result by name. At samples a curve while a clip plays.
 */
#include "engine/animation/clip.hpp"

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/scene/world.hpp"

namespace {

struct ClipCache : System {
  std::map<std::string, std::shared_ptr<const ClipSet>> sets;
};

Curve::Key ParseKey(std::string_view text, ReadContext& context) {
  Curve::Key key{};
  const size_t colon = text.find(':');
  if (colon != text.npos) Fields::Parse(key.at, text.substr(0, colon), context);
  // With no colon, npos + 1 wraps to 0: the whole text is the value, and the key stands at 0.
  std::string_view value = Trim(text.substr(colon + 1));
  const size_t blank = value.rfind(' ');
  if (blank != value.npos) {
    // The last word is an ease only if it names one: "90 0 0 OutQuad" is split, while "0 0 0"
    // stays whole.
    key.ease = ParseEnum<Ease>(value.substr(blank + 1));
    if (key.ease) value = value.substr(0, blank);
  }
  Fields::Parse(key.value, value, context);
  return key;
}

void AssignJoint(Track& track, std::vector<ClipSet::Joint>& joints) {
  track.joint = static_cast<size_t>(std::ranges::find(joints, track.node, &ClipSet::Joint::node) - joints.begin());
  if (track.joint == joints.size()) joints.push_back({track.node});
  ClipSet::Joint& joint = joints[track.joint];
  joint.moves |= static_cast<bool>(track.pos);
  joint.turns |= static_cast<bool>(track.rot);
  joint.scales |= static_cast<bool>(track.scale);
}

}  // namespace

void Parse(Curve& field, std::string_view text, ReadContext& context) {
  field.keys.clear();
  for (const std::string_view key : Split(text, ',')) field.keys.push_back(ParseKey(key, context));
  if (!std::ranges::is_sorted(field.keys, {}, &Curve::Key::at)) Fields::Refuse(text, "keys in the order of time");
}

Vec3 Curve::At(float progress, Ease usualEase) const {
  // The curve must have a key, and the keys must be sorted for this search. `next` is later than
  // `progress`, so the division below is not by zero: between keys at 0.4 and 1, a progress of
  // 0.55 is a quarter of the way before easing.
  const auto next = std::ranges::upper_bound(keys, progress, {}, &Key::at);
  if (next == keys.begin()) return next->value;
  const Key& last = next[-1];
  if (next == keys.end()) return last.value;
  const float eased = Eased(next->ease.value_or(usualEase), (progress - last.at) / (next->at - last.at));
  return glm::mix(last.value, next->value, eased);
}

ClipSet ClipSet::Read(const Element& asset) {
  auto set = ReadRecord<ClipSet>(asset);
  for (Clip& read : std::exchange(set.clip, {})) {
    // Written as a negation so that a length that is not a number is refused too.
    if (!(read.length > 0)) throw ContentError(asset.origin, "the clip \"" + read.name + "\" has no length");
    for (Track& track : read.track) AssignJoint(track, set.joints);
    const auto earlier = std::ranges::find(set.clip, read.name, &Clip::name);
    (earlier == set.clip.end() ? set.clip.emplace_back() : *earlier) = std::move(read);
  }
  // Checked once all clips are in, since a clip may name a later one.
  for (const Clip& each : set.clip) {
    if (!each.next.empty() && !set.Find(each.next))
      throw ContentError(asset.origin, "there is no clip \"" + each.next + "\"");
  }
  return set;
}

std::shared_ptr<const ClipSet> ClipSet::Load(const std::string& name) {
  auto& cached = World::Use<ClipCache>().sets[name];
  if (cached) return cached;
  try {
    if (const auto asset = Assets::Load(AssetKind::Clips, name))
      return cached = std::make_shared<ClipSet>(Read(asset->element));
    if (!name.empty()) Log::Error("There are no clips \"{}\"", name);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  // This empty set is not cached, so the next Load of the name tries again. Callers need not check
  // for null.
  return std::make_shared<ClipSet>();
}

const Clip* ClipSet::Find(std::string_view clipName) const {
  const auto found = std::ranges::find(clip, clipName, &Clip::name);
  return found == clip.end() ? nullptr : &*found;
}
