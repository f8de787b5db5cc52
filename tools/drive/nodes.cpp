/*
 * Turns selectors into shown nodes, nodes into points to tap, and the scene into text. Select
 * narrows a set of nodes name by name, and SelectLabels filters its result by what PlainText reads
 * from the labels. AimAt computes a node's point on the canvas, then asks the engine's own hit
 * test what a tap there would reach, so a covered button is reported with the node in its way.
 * Nothing is kept between calls: each one walks the scene as it is at that moment, so an answer
 * may be outdated once a frame has run.
 */
#include "tools/drive/nodes.hpp"

#include <fmt/format.h>

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

namespace {

using Nodes = std::vector<Ref<Node>>;

// The tops may lie within one another, and a node below two of them is still listed once. The walk
// visits the top itself too; a caller that doesn't want it must refuse it in `isWanted`.
Nodes ShownBelow(const Nodes& tops, const std::function<bool(const Node& node, const Node& top)>& isWanted) {
  Nodes found;
  for (const Ref<Node>& top : tops) {
    top->Walk(Among::Shown, [&](Node& node) {
      if (isWanted(node, *top) && std::ranges::find(found, Ref<Node>(node)) == found.end()) found.emplace_back(node);
    });
  }
  return found;
}

bool TakesPointer(const Node& node) {
  bool takes = false;
  ForEachWidget(node, [&](const Widget& widget) { takes |= widget.TakesPointer(); });
  return takes;
}

// A label or an icon is tapped through the button that it lies on. Only the engine makes nodes, and never copies one,
// so the node that comes back is no temporary.
const Node& Receiver(const Node& node) {
  // A node that takes the pointer itself, or through a shown part below it, is its own receiver.
  // Otherwise the nearest node above that takes it is, and failing that the node again.
  bool takesItself = false;
  node.Walk(Among::Shown, [&](const Node& part) { takesItself |= TakesPointer(part); });
  for (const Node* above = &node; above && !takesItself; above = above->rawParent()) {
    if (TakesPointer(*above)) return *above;
  }
  return node;  // NOLINT(bugprone-return-const-ref-from-parameter)
}

// On a screen canvas, world positions already are canvas positions. Anything else is projected by
// the main camera, and has no point if there is no camera or if it lies behind it (z not above 0).
std::optional<Vec2> CanvasPoint(const Node& node) {
  const Ref<Rect> rect = node.Get<Rect>();
  const Vec3 center = rect ? node.ToWorld(Vec3(rect->bounds().center(), 0)) : node.position();
  const Ref<Canvas> canvas = node.GetAbove<Canvas>();
  if (canvas && canvas->space == Canvas::Space::Screen) return Vec2(center);
  const Ref<Camera> camera = Camera::Main();
  const Vec3 seen = camera ? camera->WorldToScreen(center) : Vec3(0);
  return seen.z > 0 ? std::optional(Vec2(seen)) : std::nullopt;
}

// Empty for a node with neither button nor text, which DescribeScreen uses to leave it out.
// Otherwise it begins with a space, as in ` [button] "Open"`, to follow a name directly.
std::string Remark(const Node& node) {
  const Ref<Pressable> button = node.Get<Pressable>();
  const std::string kind = !button ? "" : button->interactable ? " [button]" : " [greyed button]";
  const std::string text = PlainText(node);
  return text.empty() ? kind : fmt::format("{} \"{}\"", kind, text);
}

void DescribeTree(const Node& node, int depth, std::string& lines) {
  if (!node.IsShown()) return;
  const std::string line = node.name + Remark(node);
  // The depth grows only when a line is written, so the children of a nameless, silent node move
  // up to its place.
  if (!line.empty()) lines += std::string(size_t{2} * depth++, ' ') + line + '\n';
  for (const Ref<Node>& child : node.Children()) DescribeTree(*child, depth, lines);
}

}  // namespace

bool Holds(std::string_view text, std::string_view pattern) {
  // Each piece is sought after the end of the one before: "Level*30" is held by "Level 12 of 30",
  // but "30*Level" isn't. Neither end is anchored, and an empty pattern is held by every text.
  for (const std::string_view piece : Split(pattern, '*')) {
    const size_t start = text.find(piece);
    if (start == text.npos) return false;
    text.remove_prefix(start + piece.size());
  }
  return true;
}

Nodes Select(std::string_view selector) {
  // Empty parts are skipped, so an empty selector yields the root itself.
  Nodes found{World::Root()};
  for (const std::string_view part : Split(selector, '/')) {
    if (part.empty()) continue;
    const size_t bracket = part.ends_with(']') ? part.rfind('[') : part.npos;
    const std::string_view name = part.substr(0, bracket);
    // The walk begins at the top, which must not match its own name again: "Row/Row" needs one Row
    // inside another.
    found = ShownBelow(found, [&](const Node& node, const Node& top) { return node.name == name && &node != &top; });
    if (bracket == part.npos) continue;
    // The index counts from zero across all matches so far, not per parent: with two lists of
    // three rows, "Row[3]" is the second list's first. An unreadable index becomes -1, which
    // selects nothing.
    const int index = ParseNumber<int>(part.substr(bracket + 1, part.size() - bracket - 2)).value_or(-1);
    found = HasIndex(found, index) ? Nodes{found[index]} : Nodes{};
  }
  return found;
}

Nodes SelectLabels(std::string_view selector, std::string_view pattern) {
  Nodes found = ShownBelow(Select(selector), [&](const Node& node, const Node&) {
    const std::string text = PlainText(node);
    return !text.empty() && Holds(text, pattern);
  });
  const auto isPartial = [&](const Ref<Node>& node) { return PlainText(*node) != pattern; };
  // If at least one label says exactly the pattern, those that merely hold it go: "Open" then
  // finds "Open" and not "Open all". A '*' counts as a plain character in this comparison.
  if (!std::ranges::all_of(found, isPartial)) std::erase_if(found, isPartial);
  return found;
}

std::string PlainText(const Node& node) {
  const Ref<Label> label = node.rawComponents().empty() ? nullptr : node.Get<Label>();
  if (!label || !label->IsEnabled()) return {};
  std::string text = ReplaceAll(label->text(), "\n", " ");
  for (const char* tag : {"<color=", "</color", "<size=", "</size", "<b>", "</b>"}) {
    // Each round erases from the tag's start to the next '>', so "<color=red>Hi</color>" becomes
    // "Hi". A tag that is never closed ends the loop and stays in the text.
    for (size_t start = 0, end = 0;
         (start = text.find(tag)) != text.npos && (end = text.find('>', start)) != text.npos;) {
      text.erase(start, end + 1 - start);
    }
  }
  return text;
}

Aim AimAt(const Node& node) {
  const auto point = CanvasPoint(node);
  if (!point || !Area::Around(Vec2(0), canvasSize).Contains(*point)) return {{}, node.Path() + " is off the screen"};
  const Ref<Node> hit = Pointer::HitTest(*point);
  // A tap on a label counts when it lands on the button around it, or on anything below that. If
  // nothing is hit, only a node without a Rect counts as reached, since it isn't part of the UI
  // layout.
  if (hit ? hit->IsAtOrBelow(Receiver(node)) : !node.Get<Rect>()) return {*point};
  return {*point, fmt::format("a tap on {} reaches {}", node.Path(), hit ? hit->Path() : "nothing")};
}

std::string DescribeTree(const Node& top) {
  std::string lines;
  DescribeTree(top, 0, lines);
  return lines;
}

std::string DescribeScreen() {
  std::string lines;
  World::Root().Walk(Among::Shown, [&](const Node& node) {
    if (const std::string remark = Remark(node); !remark.empty()) lines += "  " + node.Path() + remark + '\n';
  });
  return lines;
}
