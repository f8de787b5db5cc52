/*
 * Changes values of nodes over time. The factories wrap their effect in a begin function and put a
 * State into the world's Tweens system, which owns it and advances it in the Motion phase; the
 * Tween handle holds it weakly, so the chained setters do nothing once it is gone. After the
 * delay, begin reads the starting value and returns apply, which then runs each frame with the
 * eased progress. Cancelling only marks a State as ended, and the next Motion step erases it.
 */
#include "engine/time/tween.hpp"

#include <cmath>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/tintable.hpp"
#include "engine/scene/world.hpp"

struct Tween::State {
  using Apply = std::function<void(float progress)>;

  void Advance();

  Ref<Node> node;
  float seconds = 0;
  // Reads the starting value once the delay is over, and returns what moves it.
  std::function<Apply(Node&)> begin;
  Apply apply;
  std::function<void()> completion;
  Ease ease = Ease::Linear;
  double elapsed = 0;
  float delay = 0;
  // One leg is one pass of the given seconds, so a round trip takes two.
  int legs = 1;
  bool pingPong = false;
  bool realTime = false;
  bool ended = false;
};

void Tween::State::Advance() {
  constexpr double tolerance = 1e-5;
  const float delta = realTime ? Time::realDelta : Time::Delta();
  elapsed += delta;
  const double time = elapsed - delay + tolerance;
  if (time < 0) return;
  if (!apply) apply = begin(*node);

  // A length of zero ends here even when it repeats forever, which also keeps it away from the
  // divisions below.
  const bool finished = seconds <= 0 || (legs != forever && time >= double{seconds} * legs);
  if (finished) {
    // Given 0 or 1 directly, so the final value does not depend on the easing curve. A ping-pong
    // ends where it began.
    apply(pingPong ? 0 : 1);
    // Marked before the call, so a completion finds its own tween over. If apply has just
    // cancelled the tween, the completion is skipped.
    if (!std::exchange(ended, true) && completion) completion();
    return;
  }
  // With 2 seconds and a time of 3.5, leg is 1 and progress 0.75; a ping-pong runs odd legs
  // backwards and so eases 0.25.
  const double leg = std::floor(time / seconds);
  const auto progress = static_cast<float>(time / seconds - leg);
  apply(::Eased(ease, pingPong && std::fmod(leg, 2) == 1 ? 1 - progress : progress));
}

namespace {

class Tweens : public System {
 public:
  void Step(Phase phase) override {
    if (phase != Phase::Motion) return;
    // Those that a completion starts take their first step next frame.
    for (size_t i = 0, count = states.size(); i < count; ++i) {
      // A completion may start tweens and so make the list move its pointers, but the State itself
      // stays where it is on the heap.
      Tween::State& state = *states[i];
      if (state.ended || !state.node) continue;
      // Cleared only when Advance gets to its end, so a tween that fails is ended instead of being
      // run again next frame.
      bool failed = true;
      Guarded("A tween", [&] {
        state.Advance();
        failed = false;
      });
      state.ended |= failed;
    }
    std::erase_if(states, [](const auto& state) { return state->ended || !state->node; });
  }

  std::vector<std::shared_ptr<Tween::State>> states;
};

using Apply = Tween::State::Apply;

std::weak_ptr<Tween::State> Launch(Ref<Node> node, float seconds, std::function<Apply(Node&)> begin) {
  return World::Use<Tweens>().states.emplace_back(std::make_shared<Tween::State>(
      Tween::State{.node = std::move(node), .seconds = seconds, .begin = std::move(begin)}));
}

// Easings overshoot, so this is not kept between the ends; it is exact at both.
template <class Value>
Value Between(Value from, Value to, float progress) {
  return from * (1 - progress) + to * progress;
}

struct Property {
  Vec3 (Node::*get)() const;
  void (Node::*set)(Vec3);
};

constexpr Property position{&Node::position, &Node::SetPosition};
constexpr Property localPosition{&Node::localPosition, &Node::SetLocalPosition};
constexpr Property localScale{&Node::localScale, &Node::SetLocalScale};
constexpr Property localAngles{&Node::localAngles, &Node::SetLocalAngles};

auto Towards(Property property, Vec3 to) {
  // The outer function runs once, after the delay, to capture the starting value. The inner one
  // keeps a plain reference to the node, which holds because Tweens skips a State whose node is
  // gone.
  return [=](Node& node) -> Apply {
    return [=, &node, from = (node.*property.get)()](float t) { (node.*property.set)(Between(from, to, t)); };
  };
}

auto Towards(Property property, Tween::Along axis, float to) {
  return [=](Node& node) -> Apply {
    return [=, &node, from = (node.*property.get)()[axis]](float t) {
      // Read afresh each time, so the other two axes keep what something else, such as a second
      // tween on another axis, has given them.
      Vec3 value = (node.*property.get)();
      value[axis] = Between(from, to, t);
      (node.*property.set)(value);
    };
  };
}

struct Tinted {
  Ref<Component> owner;
  Tintable* tintable;
  Color from;
};

void CollectTinted(const Node& node, std::vector<Tinted>& found) {
  const size_t firstOwn = found.size();
  for (const auto& component : node.rawComponents()) {
    auto* tintable = dynamic_cast<Tintable*>(component.get());
    if (!tintable) continue;
    // A component that tints its children stands for the whole subtree: what this node has given
    // so far is dropped and the children are not visited, or they would be tinted twice.
    if (tintable->TintsChildren()) found.resize(firstOwn);
    found.push_back({*component, tintable, tintable->tint()});
    if (tintable->TintsChildren()) return;
  }
  for (const auto& child : node.rawChildren()) CollectTinted(*child, found);
}

auto Tinting(std::function<Color(Color from, Color current, float progress)> blend) {
  return [=](Node& node) -> Apply {
    std::vector<Tinted> all;
    CollectTinted(node, all);
    return [=](float t) {
      for (const auto& [owner, tintable, from] : all) {
        if (owner) tintable->SetTint(blend(from, tintable->tint(), t));
      }
    };
  };
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
  return Tween(Launch(node, seconds, Towards(position, to)));
}

Tween Tween::Move(Ref<Node> node, Along axis, float to, float seconds) {
  return Tween(Launch(node, seconds, Towards(position, axis, to)));
}

Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
  return Tween(Launch(node, seconds, Towards(localPosition, to)));
}

Tween Tween::MoveLocal(Ref<Node> node, Along axis, float to, float seconds) {
  return Tween(Launch(node, seconds, Towards(localPosition, axis, to)));
}

Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
  return Tween(Launch(node, seconds, Towards(localScale, to)));
}

Tween Tween::Turn(Ref<Node> node, Vec3 toAngles, float seconds) {
  return Tween(Launch(node, seconds, Towards(localAngles, toAngles)));
}

Tween Tween::Tint(Ref<Node> node, Color to, float seconds) {
  return Tween(Launch(node, seconds, Tinting([=](Color from, Color, float t) { return Lerp(from, to, t); })));
}

Tween Tween::Fade(Ref<Node> node, float toAlpha, float seconds) {
  return Tween(Launch(node, seconds, Tinting([=](Color from, Color current, float t) {
                        // Only the alpha comes from the starting value, so a colour that is set
                        // while the fade runs is kept.
                        return current.WithAlpha(Lerp(from.a, toAlpha, t));
                      })));
}

Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> apply) {
  return Tween(Launch(node, seconds, [=](Node&) -> Apply { return [=](float t) { apply(Between(from, to, t)); }; }));
}

Tween Tween::After(Ref<Node> node, float seconds, std::function<void()> call) {
  return Value(node, 0, 1, seconds, [](float) {}).Then(std::move(call));
}

void Tween::CancelAll() {
  for (const auto& state : World::Use<Tweens>().states) state->ended = true;
}

void Tween::CancelAll(const Node& node) {
  for (const auto& state : World::Use<Tweens>().states) state->ended |= state->node == &node;
}

Tween Tween::Eased(Ease ease) const {
  if (const auto own = state.lock()) own->ease = ease;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (const auto own = state.lock()) own->delay = seconds;
  return *this;
}

Tween Tween::PingPong(int roundTrips) const {
  if (const auto own = state.lock()) own->pingPong = true;
  // Forever is -1 and must not be doubled: -2 legs would count as a finite number that has already
  // passed, and the tween would end on its first step.
  return Repeat(roundTrips == forever ? forever : 2 * roundTrips);
}

Tween Tween::Repeat(int times) const {
  if (const auto own = state.lock()) own->legs = times;
  return *this;
}

Tween Tween::InRealTime() const {
  if (const auto own = state.lock()) own->realTime = true;
  return *this;
}

Tween Tween::Then(std::function<void()> completion) const {
  if (const auto own = state.lock()) own->completion = std::move(completion);
  return *this;
}

void Tween::Cancel() const {
  if (const auto own = state.lock()) own->ended = true;
}

bool Tween::IsRunning() const {
  const auto own = state.lock();
  return own && !own->ended && own->node;
}
