// Keyframed clips, as <clips> assets hold them.
#pragma once

#include <memory>
#include <optional>

#include "engine/math/color.hpp"
#include "engine/math/easing.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/reflect/schema.hpp"

// Written "0: 0 0 0, 0.4: 90 0 0 OutQuad, 1: 0": the share of the clip's length, the value, and the ease toward it.
struct Curve {
  struct Key {
    float at;
    Vec3 value;
    std::optional<Ease> ease;
  };

  explicit operator bool() const { return !keys.empty(); }
  // Holds the first value before the first key, and the last after the last.
  Vec3 At(float progress, Ease usualEase) const;

  std::vector<Key> keys;
};

void Parse(Curve& field, std::string_view text, ReadContext& context);

// Moves one node, relative to how it was authored.
struct Track {
  VYR_RECORD(Track, node, pos, rot, scale, color, alpha, ease);

  std::string node;  // a name at any depth, or a path; empty for the animator's own
  Curve pos, rot, scale, color, alpha;
  Ease ease = Ease::InOutSine;
  size_t joint = 0;  // its place in the set's joints
};

struct ClipEvent {
  VYR_RECORD(ClipEvent, at, call);

  float at = 1;
  std::string call;  // a handler of a component on the animator's node
};

struct Clip {
  VYR_RECORD(Clip, name, length, loop, next, track, event);

  std::string name;
  float length = 1;
  bool loop = false;
  std::string next;
  std::vector<Track> track;
  std::vector<ClipEvent> event;
};

struct ClipSet {
  VYR_RECORD(ClipSet, name, bundle, clip);

  // A node that some clip moves, and how.
  struct Joint {
    std::string node;
    bool moves = false, turns = false, scales = false;
  };

  // A later clip replaces an earlier one of its name. Throws `ContentError`.
  static ClipSet Read(const Element& asset);
  // Shared for as long as the world lasts. One that is missing or malformed is logged, and empty.
  static std::shared_ptr<const ClipSet> Load(const std::string& name);

  const Clip* Find(std::string_view clipName) const;

  std::string name;
  std::string bundle;
  std::vector<Clip> clip;
  std::vector<Joint> joints;
};
