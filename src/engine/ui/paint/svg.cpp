/*
 * Rewrites an SVG element tree into standard SVG and rasterises it. `RenderSvg` walks the tree
 * through `ExpandShorthands`, which splits hex colours into colour and opacity attributes and
 * replaces gradient calls by references. The gradients it makes gather in a `defs` element, which
 * joins the tree after the walk, just before it is written out as XML.
 */
#include "engine/ui/paint/svg.hpp"

#include <fmt/format.h>

#include "base/strings.hpp"

namespace {

Color ReadColor(std::string_view text, const Origin& origin) {
  const auto color = Color::Parse(text);
  if (!color) throw ContentError(origin, fmt::format("\"{}\" is not a colour", text));
  return *color;
}

// SVG keeps a colour's alpha in an attribute of its own.
void SetColor(Element& element, const std::string& name, const std::string& opacityName, Color color) {
  const auto byte = [](float channel) { return std::lround(channel * 255); };
  element.Set({name, fmt::format("#{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b))});
  // An opaque colour writes no opacity, so one that the element already has stays in force.
  if (color.a < 1) element.Set({opacityName, fmt::format("{:.3f}", color.a)});
}

// "down(#A, #B 40, #C)", "across(...)" or "radial(...)": colours, each perhaps with its place in percent.
std::optional<Element> ReadGradient(std::string_view paint, const Origin& origin) {
  // Without a parenthesis, `kind` becomes the whole text. The next test turns that away, as it
  // does `none` or `url(#a)`, and the paint is left as it was.
  const std::string_view kind = paint.substr(0, paint.find('('));
  if (!paint.ends_with(')') || (kind != "down" && kind != "across" && kind != "radial")) return {};

  Element gradient{"radialGradient"};
  if (kind != "radial") {
    gradient = {"linearGradient", {{"x2", kind == "across" ? "1" : "0"}, {"y2", kind == "down" ? "1" : "0"}}};
  }
  // Drops the kind and both parentheses: "down(#A, #B)" has 12 characters, so 6 are taken from
  // position 5, "#A, #B".
  const auto stops = Split(paint.substr(kind.size() + 1, paint.size() - kind.size() - 2), ',');
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto words = Words(stops[i]);
    // In whole percent: four stops fall at 0, 33, 66 and 100. A place given for one stop does not
    // shift the others, and `max` avoids dividing by zero for a single stop.
    const size_t evenPlace = 100 * i / std::max<size_t>(1, stops.size() - 1);
    Element& stop = gradient.children.emplace_back(Element{"stop"});
    stop.Set({"offset", words.size() > 1 ? fmt::format("{}%", words[1]) : fmt::format("{}%", evenPlace)});
    SetColor(stop, "stop-color", "stop-opacity", ReadColor(words.empty() ? "" : words[0], origin));
  }
  return gradient;
}

// The rasteriser takes a gradient's places as fractions of its shape only when they are percentages.
void SpellPlacesInPercent(Element& gradient) {
  // Such places are coordinates, not fractions, so they must not be scaled.
  if (gradient.Get("gradientUnits") == "userSpaceOnUse") return;
  using Defaults = std::vector<std::pair<std::string, std::string>>;
  const Defaults places = gradient.name == "linearGradient"
                              ? Defaults{{"x1", "0"}, {"y1", "0"}, {"x2", "1"}, {"y2", "0"}}
                              : Defaults{{"cx", "0.5"}, {"cy", "0.5"}, {"r", "0.5"}};
  for (const auto& [name, fallback] : places) {
    if (const auto fraction = ParseNumber<float>(gradient.Get(name, fallback))) {
      gradient.Set({name, fmt::format("{}%", *fraction * 100)});
    }
  }
}

void ExpandShorthands(Element& element, std::vector<Element>& gradients) {
  if (element.name.ends_with("Gradient")) SpellPlacesInPercent(element);
  for (const std::string name : {"fill", "stroke"}) {
    const std::string paint = element.Get(name);
    if (paint.starts_with('#')) {
      SetColor(element, name, name + "-opacity", ReadColor(paint, element.origin));
    } else if (auto gradient = ReadGradient(paint, element.origin)) {
      const std::string id = fmt::format("shorthand{}", gradients.size());
      gradient->Set({"id", id});
      // New gradients are kept outside the tree that is being walked, so the call at the top of
      // this function never reaches them.
      SpellPlacesInPercent(*gradient);
      gradients.push_back(std::move(*gradient));
      element.Set({name, "url(#" + id + ")"});
    }
  }
  for (Element& child : element.children) ExpandShorthands(child, gradients);
}

}  // namespace

Bitmap RenderSvg(Element svg, Vec2 size, int width, int height) {
  Element definitions{"defs"};
  ExpandShorthands(svg, definitions.children);
  svg.children.insert(svg.children.begin(), std::move(definitions));
  if (!svg.Find("viewBox")) svg.Set({"viewBox", fmt::format("0 0 {} {}", size.x, size.y)});
  svg.Set({"width", std::to_string(width)});
  svg.Set({"height", std::to_string(height)});
  // Lets both axes scale separately to fill the bitmap: 100 by 50 units drawn at 200 by 200 are
  // stretched by 2 and by 4.
  svg.Set({"preserveAspectRatio", "none"});

  Bitmap bitmap = Bitmap::FromSvg(WriteXml(svg));
  if (bitmap.IsEmpty()) throw ContentError(svg.origin, "this SVG cannot be drawn");
  return bitmap;
}
