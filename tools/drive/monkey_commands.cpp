// A player without a plan, and the checks that the game is none the worse for it.
#include <random>

#include "engine/input/input.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/pointer.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

namespace {

namespace Inject = Input::Inject;

// No frame runs in here. The caller must run some afterwards for the game to react, as Monkey does
// with Pause and GoHome with RunSeconds.
void Tap(Vec2 point) {
  Inject::PointerDown(point);
  Inject::PointerUp(point);
}

void Strike(Key key) {
  Inject::KeyDown(key);
  Inject::KeyUp(key);
}

// It has dice of its own, so that the game's draws stay the game's.
class Monkey {
 public:
  // The dice start from the client's seed, so the same seed rolls the same numbers again.
  explicit Monkey(Client& client) : client(client), dice(client.options.seed) {}

  // One roll of 0 to 99 picks the act. Without a text field in use, 70 in 100 tap a control, 8 tap
  // anywhere, 8 drag, 7 walk and 7 press Escape. While typing, rolls below 60 type instead, which
  // leaves 60 to 69 for controls.
  void Act() {
    const int choice = Below(100);
    if (Input::IsTyping() && choice < 60) {
      Type();
    } else if (choice < 70) {
      Tap(SomeControl());
    } else if (choice < 78) {
      Tap(Anywhere());
    } else if (choice < 86) {
      // Rolls 78 to 85 get here, four even and four odd, so half of the drags begin on a control.
      Drag(choice % 2 == 0 ? SomeControl() : Anywhere());
    } else if (choice < 93) {
      Walk();
    } else {
      Strike(Key::Escape);
    }
    // One act in four is followed by at most 4 frames, so that the next one can fall into the
    // middle of what it began; the others get up to 40.
    Pause(Below(4) == 0 ? 4 : 40);
    // An act may have asked the game to quit. Taking that back lets the run go on to its last
    // frame.
    Application::CancelQuit();
  }

 private:
  // The limit must not be zero. The plain remainder gives the same numbers with every standard
  // library, which std::uniform_int_distribution doesn't promise.
  int Below(size_t limit) { return static_cast<int>(dice() % limit); }

  void Pause(int mostFrames) {
    // Runs at least one frame, and goes on past the drawn number for as long as injected input is
    // still waiting.
    for (int left = 1 + Below(mostFrames); left > 0 || Inject::IsPending(); --left) client.RunFrame();
  }

  // The canvas has its origin in the middle: x runs from -640 to 639 and y from -360 to 359.
  Vec2 Anywhere() { return {Below(1280) - 640, Below(720) - 360}; }

  Vec2 SomeControl() {
    std::vector<Ref<Component>> controls = World::Root().GetAllBelow<Component>();
    std::erase_if(controls, [](const auto& component) { return !dynamic_cast<PressListener*>(component.get()); });
    // Draws without putting back: the pick is swapped to the end and dropped if a tap wouldn't
    // reach it, so no control is tried twice and the loop ends.
    while (!controls.empty()) {
      std::swap(controls[Below(controls.size())], controls.back());
      if (const Aim aim = AimAt(controls.back()->node()); aim.obstacle.empty()) return aim.point;
      controls.pop_back();
    }
    return Anywhere();
  }

  void Drag(Vec2 from) {
    const Vec2 to = Anywhere();
    Inject::PointerDown(from);
    // Frames run between the moves, so the game sees a path and not a jump. The last share is 1,
    // so the pointer is already at `to` when it is released.
    for (const float share : {0.3f, 0.6f, 1.f}) {
      Inject::PointerMove(glm::mix(from, to, share));
      Pause(15);
    }
    Inject::PointerUp(to);
  }

  void Walk() {
    // D fills three of the six places, so half of the walks go that way.
    constexpr Key directions[] = {Key::W, Key::A, Key::S, Key::D, Key::D, Key::D};
    const Key key = directions[Below(std::size(directions))];
    Inject::KeyDown(key);
    Pause(150);
    Inject::KeyUp(key);
  }

  void Type() {
    // Among them are a number too large for 32 bits, a negative one, an unclosed rich-text tag,
    // format placeholders, a lone space and characters beyond ASCII.
    constexpr const char* words[] = {"1",           "99999999999", "-3",    "Pip", "용사",
                                     "<color=red>", "{0}{",        "%s'\\", " ",   "🙂"};
    Inject::Text(words[Below(std::size(words))]);
    if (Below(3) == 0) Strike(Key::Enter);
  }

  Client& client;
  std::mt19937 dice;
};

void RunMonkey(Client& client, const Step& step) {
  Monkey monkey(client);
  // The end is checked only between acts, so the last act may run some frames past it.
  const auto end = Time::Frame() + static_cast<int64_t>(step.Number(1));
  while (Time::Frame() < end) monkey.Act();
}

// Matches that something covers or that are off the screen are passed over, so a hidden first
// match doesn't mask a reachable second one.
std::optional<Vec2> Reachable(std::string_view selector) {
  for (const Ref<Node>& node : Select(selector)) {
    if (const Aim aim = AimAt(*node); aim.obstacle.empty()) return aim.point;
  }
  return std::nullopt;
}

// Takes whichever way out the screen offers. Only the question whether to give up is answered with Yes. A prompt for
// a text is cancelled: confirming it empty may only ask again.
void StepBack() {
  // While MenuWindow is shown, a ConfirmBox is taken for the question whether to give up; at any
  // other time BtnNo is tried instead. The names are tried in order and the first reachable one is
  // tapped, so one call takes one step.
  const bool isPaused = !Select("MenuWindow").empty();
  for (const char* exit : {isPaused ? "ConfirmBox/BtnYes" : "BtnNo", "InputBox/BtnClose", "BtnGiveUp", "BtnHome",
                           "BtnFailedConfirm", "BtnConfirm", "ConfirmBtn", "BtnClose", "BtnPlayGame"}) {
    if (const auto point = Reachable(exit)) return Tap(*point);
  }
  Strike(Key::Escape);
}

void GoHome(Client& client, const Step&) {
  constexpr int mostSteps = 120;
  // A reachable BtnHunter is the sign of the lobby, so a player who is there already taps nothing.
  // Each step gets a second for the screen to change before the next look.
  for (int steps = 0; !Reachable("BtnHunter"); ++steps) {
    if (steps == mostSteps) throw Failure("no way leads back to the lobby");
    StepBack();
    client.RunSeconds(1);
  }
}

}  // namespace

ClientCommands MonkeyCommands() { return {{"monkey FRAMES", RunMonkey}, {"go-home", GoHome}}; }
