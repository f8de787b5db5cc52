/*
 * Rewrites an authored element into the plain elements it stands for. Expand is the recursive
 * centre: it drops what a condition excludes, works out the values, and then runs a loop, passes a
 * group's children through, puts a part's body in place of its use, or keeps the element. The
 * children of a use are expanded in the user's scope and the part's body in a fresh one; only then
 * does Host place the children in the body. Names are looked up from the innermost value outwards
 * and then among the constants. Limits on depth, size and repeats bound the work.
 */
#include "engine/assets/expansion.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

#include "base/strings.hpp"
#include "engine/assets/expression.hpp"

namespace {

constexpr int deepestPart = 40;
// Far beyond any asset, and small enough to refuse at once a loop that would run for ever.
constexpr int mostRepeats = 10'000;
constexpr size_t mostElements = 200'000;
// Values of constants and parameters that use each other twice over grow twofold at every step.
constexpr size_t longestValue = 1 << 20;

using Elements = std::vector<Element>;

// A value that a part's use gives, or a loop. It remembers where it was written, if that was at a use.
struct ScopeValue {
  std::string name;
  std::string value;
  Origin origin;
};

struct Scope {
  std::vector<ScopeValue> values;  // a later one hides an earlier one
  bool dashedPartsOnly = false;    // where elements are fields or SVG, whose names may clash
  // How many parts and constants were entered to get here; loops and plain elements do not count.
  int depth = 0;
};

// Needs a name that is not empty. Head refuses a component whose type comes out empty.
bool IsComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.name.front())); }

// Comparisons in expressions give "1" or "0", which fits here. Other texts count as true, even
// "no" or "0.0".
bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

void Append(Elements& to, Elements more) { std::ranges::move(more, std::back_inserter(to)); }

// Puts the guests where the part's slots are. What is put there is not searched: its slots belong to an outer part.
void FillSlots(Elements& elements, const std::map<std::string, Elements>& guests, std::set<std::string>& seated) {
  Elements filled;
  for (Element& element : elements) {
    if (element.name != "slot") {
      FillSlots(element.children, guests, seated);
      filled.push_back(std::move(element));
    } else if (const auto invited = guests.find(element.Get("name")); invited != guests.end()) {
      // Copied rather than moved, so a second slot of the same name gets the same guests.
      Append(filled, invited->second);
      seated.insert(invited->first);
    } else {
      // Without guests, what is written inside the slot stands as its default content.
      Append(filled, std::move(element.children));
    }
  }
  elements = std::move(filled);
}

// Searches depth first. A nameless node is looked through without using up a step, so "arm/hand"
// also finds a hand inside a nameless node inside arm. A branch that fails does not end the
// search: the next sibling of the same name is tried.
Element* NodeAt(Element& start, std::span<const std::string_view> path) {
  if (path.empty()) return &start;
  for (Element& child : start.children) {
    const std::string name = child.Get("name");
    if (child.name != "node" || (!name.empty() && name != path.front())) continue;
    if (Element* found = NodeAt(child, path.subspan(name.empty() ? 0 : 1))) return found;
  }
  return nullptr;
}

void Amend(Element& root, Element amendment) {
  const std::string path = amendment.Get("path");
  Element* node = NodeAt(root, Split(path, '/'));
  if (!node) throw ContentError(amendment.origin, fmt::format("the part has no node \"{}\"", path));
  // Otherwise the path would be set on the node as an attribute of its own.
  amendment.Erase("path");
  for (auto& attribute : amendment.attributes) node->Set(std::move(attribute));
  Append(node->children, std::move(amendment.children));
}

// Hands the children of a part's use to the part's expanded body.
void Host(Elements& body, Elements children) {
  Elements components, amendments;
  std::map<std::string, Elements> guests;
  for (Element& child : children) {
    const std::string slot = child.Get("slot");
    child.Erase("slot");
    // Components without a slot go straight onto the body's first element, and the rest wait under
    // their slot's name, where an empty name means the slot without one.
    Elements& group = child.name == "at" ? amendments : IsComponent(child) && slot.empty() ? components : guests[slot];
    group.push_back(std::move(child));
  }
  std::set<std::string> seated;
  FillSlots(body, guests, seated);
  // There is no element left to take the remaining children, so they are dropped, and a slot that
  // does not exist goes unreported.
  if (body.empty()) return;

  for (auto& [slot, left] : guests) {
    if (seated.contains(slot)) continue;
    if (!slot.empty()) throw ContentError(left.front().origin, fmt::format("the part has no slot \"{}\"", slot));
    // A body without a nameless slot takes such guests at the end of its first element.
    Append(body.front().children, std::move(left));
  }
  Append(body.front().children, std::move(components));
  // Amendments come last and in order, so they can reach nodes that guests or earlier amendments
  // brought in. If one renames a node, those after it have to use the new name.
  for (Element& amendment : amendments) Amend(body.front(), std::move(amendment));
}

// Serves one call of the free function Expand: the element count and the finished constants are
// shared by the whole asset and start afresh with the next. The vocabulary is only referred to and
// must outlive the expander.
class Expander {
 public:
  explicit Expander(const Vocabulary& vocabulary) : vocabulary(vocabulary) {}

  Elements ExpandAsset(const Element& element) const {
    Elements out;
    Expand(element, {}, out);
    return out;
  }

 private:
  // `written` becomes the place of the first value that came from a part's use.
  std::string Value(const std::string& text, const Origin& origin, const Scope& scope,
                    Origin* written = nullptr) const {
    if (text.find('$') == std::string::npos) return text;
    try {
      std::string value = Substitute(text, [&](std::string_view name) -> const std::string* {
        for (const ScopeValue& known : scope.values | std::views::reverse) {
          if (known.name != name) continue;
          if (written && known.origin.file) {
            *written = known.origin;
            written = nullptr;  // the first one counts
          }
          return &known.value;
        }
        const auto found = vocabulary.constants.find(name);
        if (found == vocabulary.constants.end()) return nullptr;
        if (const auto known = constantValues.find(name); known != constantValues.end()) return &known->second;
        // The fresh scope holds no values, so a constant can use other constants but no parameter
        // or loop variable. The result is stored only once it is finished, so a constant that uses
        // itself runs into the depth limit.
        std::string value = Value(found->second, origin, Deeper(scope, origin));
        // A std::map keeps its entries in place, so this pointer stays good while further
        // constants are added.
        return &constantValues.emplace(name, std::move(value)).first->second;
      });
      if (value.size() > longestValue) {
        throw ContentError(origin, fmt::format("the value comes out longer than {} bytes", longestValue));
      }
      return value;
    } catch (const std::invalid_argument& problem) {
      // Only faults in the expression arrive here. A ContentError from a constant inside is a
      // runtime_error and passes through as it is.
      throw ContentError(origin, problem.what());
    }
  }

  // The fresh scope of a part's body or a constant's value.
  static Scope Deeper(const Scope& scope, const Origin& origin) {
    // The asset is at depth 0, so 40 levels fit and the step to the 41st throws. Without this, a
    // cycle would recurse until the stack ran out.
    if (scope.depth == deepestPart) throw ContentError(origin, "a part or constant uses itself");
    // The outer values stay behind, so a part sees its own parameters and not those of its user.
    return {.dashedPartsOnly = scope.dashedPartsOnly, .depth = scope.depth + 1};
  }

  bool IsWanted(const Element& element, const Scope& scope) const {
    const auto* condition = element.Find("if");
    const auto* exception = element.Find("unless");
    return (!condition || IsTrue(Value(condition->value, condition->origin, scope))) &&
           (!exception || !IsTrue(Value(exception->value, exception->origin, scope)));
  }

  // The element with its values worked out, and without its children.
  Element Head(const Element& element, const Scope& scope) const {
    Element head{.name = element.name, .text = Value(element.text, element.origin, scope), .origin = element.origin};
    for (const auto& [name, written, origin] : element.attributes) {
      if (name == "if" || name == "unless") continue;
      Origin place = origin;
      std::string value = Value(written, origin, scope, &place);
      // An attribute that comes out empty is left out unless it was written empty. So tag="$tag"
      // with an empty $tag leaves an inner part's fallback in force, while tag="" replaces it with
      // nothing.
      if (!value.empty() || written.empty()) head.attributes.push_back({name, std::move(value), place});
    }
    // From here on the element is treated as if its type had been written as its name, which lets
    // an expression choose the component.
    if (head.name == "component") {
      head.name = head.Get("type");
      if (head.name.empty()) throw ContentError(head.origin, "a component needs a type");
      head.Erase("type");
    }
    return head;
  }

  void ExpandChildren(const Element& element, const Scope& scope, Elements& out) const {
    for (const Element& child : element.children) Expand(child, scope, out);
  }

  void Expand(const Element& element, const Scope& scope, Elements& out) const {
    // Tested before the other values are worked out, so an element that is switched off may use
    // names that are unknown here.
    if (!IsWanted(element, scope)) return;
    ++made;
    Element head = Head(element, scope);
    if (head.name == "group") return ExpandChildren(element, scope, out);
    if (head.name == "repeat") return Repeat(element, head, scope, out);
    if (head.name == "each") return Each(element, head, scope, out);

    if (!scope.dashedPartsOnly && (IsComponent(head) || head.name == "svg")) {
      // Below a component or an svg, only a name with a dash is taken for a part: a plain line
      // stays a line even if a part has that name.
      Scope inside = scope;
      inside.dashedPartsOnly = true;
      ExpandChildren(element, inside, head.children);
    } else {
      ExpandChildren(element, scope, head.children);
    }

    // The head already holds its expanded children, so the part receives finished elements. A part
    // is looked for before an asset's "from" is considered.
    if (const Element* part = PartNamed(head.name, scope)) return Append(out, Use(*part, std::move(head), scope));
    if (!scope.dashedPartsOnly && KindOfElement(head.name) && head.Find("from")) head = Derive(std::move(head), scope);
    out.push_back(std::move(head));
  }

  void Repeat(const Element& element, const Element& head, Scope scope, Elements& out) const {
    const auto count = ParseNumber<int>(head.Get("count"));
    const auto first = ParseNumber<int>(head.Get("from", "0"));
    if (!count || !first) throw ContentError(head.origin, "repeat needs whole numbers for count and from");
    if (*count > mostRepeats) throw ContentError(head.origin, fmt::format("repeat counts at most to {}", mostRepeats));
    // One entry is rewritten at each turn, in a copy of the caller's scope. A count of 3 from 5
    // gives $i the values 5, 6 and 7; a count of 0 or less makes nothing.
    scope.values.push_back({head.Get("as", "i")});
    for (int i = 0; i < *count; ++i) {
      CheckSize(head);
      scope.values.back().value = std::to_string(int64_t{*first} + i);  // past the top of an int, too
      ExpandChildren(element, scope, out);
    }
  }

  void CheckSize(const Element& loop) const {
    // The limit on repeats holds for a single loop. Nested loops multiply, so the running total is
    // checked at each turn as well.
    if (made > mostElements) {
      throw ContentError(loop.origin, fmt::format("the loop makes more than {} elements", mostElements));
    }
  }

  void Each(const Element& element, const Element& head, const Scope& scope, Elements& out) const {
    // The items and names below are views into this string and the next, so both must live as long
    // as the loop.
    const std::string list = ReplaceAll(head.Get("of"), ";", ",");
    const std::string as = head.Get("as", "x");
    const auto names = Words(as);
    // With as="x y", the list "1 2; 3 4" runs with x=1 y=2 and then x=3 y=4. With a single name,
    // "a b" gives two items, but "big red, blue" gives "big red" and "blue".
    const bool separated = names.size() > 1 || list.find(',') != std::string::npos;
    for (const std::string_view item : separated ? Split(list, ',') : Words(list)) {
      // Lets a list end in a separator.
      if (Trim(item).empty()) continue;
      const auto values = names.size() > 1 ? Words(item) : std::vector{Trim(item)};
      if (values.size() != names.size()) {
        throw ContentError(head.origin, fmt::format("\"{}\" does not match \"{}\"", Trim(item), as));
      }
      CheckSize(head);
      Scope inside = scope;
      for (size_t i = 0; i < names.size(); ++i)
        inside.values.push_back({std::string(names[i]), std::string(values[i])});
      ExpandChildren(element, inside, out);
    }
  }

  const Element* PartNamed(std::string_view name, const Scope& scope) const {
    if (scope.dashedPartsOnly && name.find('-') == std::string_view::npos) return nullptr;
    const auto part = vocabulary.parts.find(name);
    return part == vocabulary.parts.end() ? nullptr : &part->second;
  }

  Elements Use(const Element& part, Element use, const Scope& outside) const {
    // Parts that use each other twice over multiply without a loop.
    if (made > mostElements) {
      throw ContentError(use.origin, fmt::format("the part makes more than {} elements", mostElements));
    }
    Scope scope = Deeper(outside, use.origin);
    const auto* useName = use.Find("name");
    // A body can read $name even if the use gives none; it is empty then. Unlike declared
    // parameters, the name stays on the use and so reaches the body's first element below.
    scope.values.push_back({"name", use.Get("name"), useName ? useName->origin : Origin()});
    for (const auto& [name, fallback, origin] : part.attributes) {
      if (name == "name") continue;
      const auto* given = use.Find(name);
      Origin written;
      // A given value was worked out in the user's scope. A fallback is worked out in the new one,
      // where it can use $name and the parameters declared before it: with w="2" h="$w", giving
      // w="5" makes h 5 too.
      std::string value = given ? given->value : Value(fallback, origin, scope, &written);
      scope.values.push_back({name, std::move(value), given ? given->origin : written});
      // What is left on the use after the loop is no parameter and is set on the body's first
      // element.
      use.Erase(name);
    }

    Elements body;
    ExpandChildren(part, scope, body);
    const std::string slot = use.Get("slot");
    Host(body, std::move(use.children));
    if (body.empty()) return body;
    for (auto& attribute : use.attributes) body.front().Set(std::move(attribute));
    if (!slot.empty()) {
      // The body replaces the use, so each of its elements must go to the slot the use was meant
      // for.
      for (Element& element : body) element.Set({"slot", slot, use.origin});
    }
    return body;
  }

  // An asset whose root is the node of a part.
  Element Derive(Element asset, const Scope& scope) const {
    const std::string kind = asset.name, partName = asset.Get("from");
    const Origin origin = asset.origin;
    const Element* part = PartNamed(partName, scope);
    if (!part) throw ContentError(origin, fmt::format("there is no part \"{}\"", partName));
    // Use would otherwise set it on the root, unless the part declares a parameter of that name.
    asset.Erase("from");
    Elements body = Use(*part, std::move(asset), scope);
    if (body.size() != 1) throw ContentError(origin, fmt::format("the part \"{}\" is not one element", partName));
    // The root keeps the part's content but takes the asset's element name, so a node becomes,
    // say, a template.
    body.front().name = kind;
    body.front().origin = origin;
    return std::move(body.front());
  }

  const Vocabulary& vocabulary;
  mutable size_t made = 0;  // elements expanded so far
  // A constant's value depends on no scope, and constants that use each other twice over would take twice as long at
  // every step.
  mutable std::map<std::string, std::string, std::less<>> constantValues;
};

}  // namespace

std::optional<AssetKind> KindOfElement(std::string_view name) {
  static constexpr std::pair<std::string_view, AssetKind> kinds[] = {
      {"template", AssetKind::Template}, {"scene", AssetKind::Scene}, {"sprite", AssetKind::Sprite},
      {"sound", AssetKind::Sound},       {"clips", AssetKind::Clips}, {"shape", AssetKind::Shape}};
  for (const auto& [element, kind] : kinds) {
    if (element == name) return kind;
  }
  return std::nullopt;
}

std::vector<Element> Expand(const Element& element, const Vocabulary& vocabulary) {
  return Expander(vocabulary).ExpandAsset(element);
}
