// What a player does with the pointer and the keys.
#include "engine/input/input.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text_input.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

namespace {

namespace Inject = Input::Inject;
using Finder = std::function<std::vector<Ref<Node>>()>;

// A drag by 120 units moves 10 in each frame, and the twelfth move lands exactly on the end point.
constexpr int dragFrames = 12;
constexpr float restingDrift = 2;  // canvas units a frame

struct Target {
  Ref<Node> node;
  Vec2 point{0};
};

// Runs at least one frame, and more until the game has taken in all the injected events, so the
// callers need not count frames.
void Deliver(Client& client) {
  do {
    client.RunFrame();
  } while (Inject::IsPending());
}

// Waits for the first of the nodes that a tap would reach, and for a widget to come to rest.
Target Reach(Client& client, const std::string& wanted, const Finder& find) {
  Target target;
  client.Await([&]() -> std::string {
    // This runs again for each look, and `target` carries the last look's find over to the next.
    // Clearing it means that a look without a reachable node starts the wait for rest anew.
    const Target before = std::exchange(target, {});
    std::string obstacle;
    for (const Ref<Node>& node : find()) {
      const Aim aim = AimAt(*node);
      if (aim.obstacle.empty()) {
        target = {node, aim.point};
        // Takes two looks in a row at the same node, so the first one never passes. A move from
        // 100 to 101 counts as rest, one from 100 to 105 does not. A node without a Rect is exempt
        // and is taken at once.
        const bool rests = before.node == node && glm::distance(before.point, aim.point) < restingDrift;
        return rests || !node->Get<Rect>() ? "" : node->Path() + " keeps moving";
      }
      // When no node can be reached, the failure tells what stood in the way of the first.
      if (obstacle.empty()) obstacle = aim.obstacle;
    }
    return obstacle.empty() ? '"' + wanted + "\" is not shown" : obstacle;
  });
  return target;
}

Target Reach(Client& client, const std::string& selector) {
  return Reach(client, selector, [&] { return Select(selector); });
}

void Press(Client& client, Vec2 point) {
  Inject::PointerMove(point);
  Inject::PointerDown(point);
  Deliver(client);
}

void Release(Client& client) {
  // Lets go wherever the last move left the pointer, which is how a drag ends at its end point.
  Inject::PointerUp(Input::PointerPosition());
  Deliver(client);
}

void Tap(Client& client, Vec2 point, float seconds = 0) {
  Press(client, point);
  client.RunSeconds(seconds);
  Release(client);
}

// `by` is the way to go, not the destination. The pointer stays down at the end for `heldSeconds`
// before it lifts.
void Drag(Client& client, Vec2 from, Vec2 by, float heldSeconds) {
  Press(client, from);
  for (int frame = 1; frame <= dragFrames; ++frame) {
    Inject::PointerMove(from + by * (static_cast<float>(frame) / dragFrames));
    Deliver(client);
  }
  client.RunSeconds(heldSeconds);
  Release(client);
}

void Strike(Client& client, Key key, float seconds = 0) {
  Inject::KeyDown(key);
  Deliver(client);
  client.RunSeconds(seconds);
  Inject::KeyUp(key);
  Deliver(client);
}

void TapText(Client& client, const Step& step) {
  // With a single argument, that is the text and the search has no bounds; with two, the first is
  // the node to search within.
  const std::string within = step.count() == 2 ? step[1] : "";
  Tap(client, Reach(client, step.last(), [&] { return SelectLabels(within, step.last()); }).point);
}

void Type(Client& client, const Step& step) {
  const Target target = Reach(client, step[1]);
  const Ref<TextInput> field = target.node->GetBelow<TextInput>();
  Tap(client, target.point);
  // Checked only after the tap, since the tap is what gives a field the focus.
  if (!field || !field->IsFocused()) throw Failure(step[1] + " does not take the keyboard");
  Strike(client, Key::End);
  // The size at the start limits the strokes, so a field that refuses to become empty cannot keep
  // the step going forever.
  for (size_t left = field->text().size(); left > 0 && !field->text().empty(); --left) Strike(client, Key::Backspace);
  Inject::Text(step[2]);
  Deliver(client);
}

// Turns the wheel over the list around the node, until that can be tapped.
void ScrollTo(Client& client, const Step& step) {
  constexpr float notchesPerFrame = 0.25f;
  client.Await([&]() -> std::string {
    const auto nodes = Select(step[1]);
    const Ref<ScrollView> list = nodes.empty() ? nullptr : nodes.front()->GetAbove<ScrollView>();
    if (!list) return '"' + step[1] + "\" is not shown in a list";
    const Aim aim = AimAt(*nodes.front());
    if (aim.obstacle.empty()) return {};
    const Vec2 middle = list->Get<Rect>()->WorldBounds().center();
    const Vec2 offset = Vec2(nodes.front()->position()) - middle;
    // Only the sign is used. In a sideways list, a node 300 to the right of the middle gives -300,
    // and so a wheel turn of -0.25.
    const float back = list->vertical ? offset.y : -offset.x;
    Inject::PointerMove(middle);
    Inject::Wheel(std::copysign(notchesPerFrame, back));
    // A text that is not empty makes Await run another frame, in which the wheel turns. The list
    // may still be gliding when the step ends; a later tap waits for rest in Reach.
    return aim.obstacle;
  });
}

Vec2 Pair(const Step& step, size_t first) { return {step.Number(first), step.Number(first + 1)}; }

}  // namespace

ClientCommands InputCommands() {
  using S = const Step&;
  return {
      {"tap NODE [SECONDS]", [](Client& client, S step) { Tap(client, Reach(client, step[1]).point, step.Number(2)); }},
      {"tap-text [NODE] TEXT", TapText},
      {"tap-at X Y [SECONDS]", [](Client& client, S step) { Tap(client, Pair(step, 1), step.Number(3)); }},
      {"press NODE", [](Client& client, S step) { Press(client, Reach(client, step[1]).point); }},
      {"release", [](Client& client, S) { Release(client); }},
      {"drag NODE DX DY [SECONDS]",
       [](Client& client, S step) { Drag(client, Reach(client, step[1]).point, Pair(step, 2), step.Number(4)); }},
      {"drag-at X Y DX DY [SECONDS]",
       [](Client& client, S step) { Drag(client, Pair(step, 1), Pair(step, 3), step.Number(5)); }},
      {"scroll-to NODE", ScrollTo},
      {"type NODE TEXT", Type},
      {"key KEY [SECONDS]", [](Client& client, S step) { Strike(client, step.Enum<Key>(1), step.Number(2)); }},
  };
}
