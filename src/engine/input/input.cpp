/*
 * Turns injected events into the input state that the game reads. The `Inject` functions put small
 * closures into a queue; the input phase clears what lasts one frame and runs closures in order
 * until one of them ends the frame. The query functions read the result. Axes and the typing flag
 * bypass the queue and change at once.
 */
#include "engine/input/input.hpp"

#include <deque>
#include <map>
#include <set>

#include "engine/scene/world.hpp"

namespace {

// What lasts for one frame only.
struct Happenings {
  bool pressed = false;
  bool released = false;
  float wheel = 0;
  std::set<Key> keys;
  std::string typed;
};

struct InputState : System {
  struct Event {
    std::function<void(InputState&)> apply;
    bool endsFrame;
  };

  void Step(Phase phase) override {
    if (phase != Phase::Input) return;
    // Cleared even when nothing is pending, or a press would be seen again in the next frame.
    frame = {};
    while (!pending.empty()) {
      const Event event = std::move(pending.front());
      pending.pop_front();
      event.apply(*this);
      // The rest waits for the next step. A down and an up queued together give one frame with
      // `pressed` and a second with `released`.
      if (event.endsFrame) return;
    }
  }

  std::deque<Event> pending;
  Happenings frame;
  Vec2 pointer{0};
  bool pointerDown = false;
  std::set<Key> keysDown;
  std::string composition;
  bool typing = false;
  // `std::less<>` lets `AxisValue` search by string view without building a string.
  std::map<std::string, float, std::less<>> axes;
};

InputState& State() { return World::Use<InputState>(); }

void Queue(std::function<void(InputState&)> apply) { State().pending.push_back({std::move(apply), false}); }
void QueueLast(std::function<void(InputState&)> apply) { State().pending.push_back({std::move(apply), true}); }

float Either(Key a, Key b) { return Input::IsKeyDown(a) || Input::IsKeyDown(b) ? 1 : 0; }

}  // namespace

namespace Input {

Vec2 PointerPosition() { return State().pointer; }
bool IsPointerDown() { return State().pointerDown; }
bool WasPointerPressed() { return State().frame.pressed; }
bool WasPointerReleased() { return State().frame.released; }
float Wheel() { return State().frame.wheel; }

bool IsKeyDown(Key key) { return State().keysDown.contains(key); }
bool WasKeyPressed(Key key) { return State().frame.keys.contains(key); }

// Opposite keys cancel, and D with the right arrow counts once. W and D together give about (0.71,
// 0.71), so diagonals are no faster.
Vec2 KeyDirection() {
  if (IsTyping()) return {};
  return Normalized(
      {Either(Key::D, Key::Right) - Either(Key::A, Key::Left), Either(Key::W, Key::Up) - Either(Key::S, Key::Down), 0});
}

const std::string& TypedText() { return State().frame.typed; }
const std::string& Composition() { return State().composition; }
bool IsTyping() { return State().typing; }

void SetTyping(bool typing) {
  State().typing = typing;
  // Cleared both ways, so that a half-made syllable does not carry over to another text input.
  State().composition.clear();
}

void SetAxis(std::string_view name, float value) { State().axes[std::string(name)] = std::clamp(value, -1.f, 1.f); }
void RemoveAxis(std::string_view name) { State().axes.erase(std::string(name)); }
float AxisValue(std::string_view name) {
  const auto axis = State().axes.find(name);
  return axis != State().axes.end() ? axis->second : 0;
}

void Inject::PointerMove(Vec2 position) {
  Queue([=](InputState& state) { state.pointer = position; });
}

void Inject::PointerDown(Vec2 position) {
  QueueLast([=](InputState& state) {
    state.pointer = position;
    // A second down without an up between them is no new press, since the old value was already
    // true.
    state.frame.pressed = !std::exchange(state.pointerDown, true);
  });
}

void Inject::PointerUp(Vec2 position) {
  QueueLast([=](InputState& state) {
    state.pointer = position;
    state.frame.released = std::exchange(state.pointerDown, false);
  });
}

void Inject::Wheel(float notches) {
  Queue([=](InputState& state) { state.frame.wheel += notches; });
}

void Inject::KeyDown(Key key) {
  QueueLast([=](InputState& state) {
    state.keysDown.insert(key);
    // Inserted even if the key is already held, which is how repeats count as presses.
    state.frame.keys.insert(key);
  });
}

void Inject::KeyUp(Key key) {
  // Need not end the frame: the key's own down event did, so the key was held for a frame before
  // this runs.
  Queue([=](InputState& state) { state.keysDown.erase(key); });
}

void Inject::Text(std::string text) {
  Queue([text = std::move(text)](InputState& state) {
    state.frame.typed += text;
    // Text that arrives replaces the syllable in the making.
    state.composition.clear();
  });
}

void Inject::Composition(std::string text) {
  Queue([text = std::move(text)](InputState& state) { state.composition = text; });
}

bool Inject::IsPending() { return !State().pending.empty(); }

}  // namespace Input
