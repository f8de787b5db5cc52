/*
 * Numbers layers in the order in which they are first named, and turns lists of names into bit
 * masks.
 */
#include "engine/scene/layer.hpp"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "base/strings.hpp"

namespace {

std::deque<std::string>& Names() {
  // A deque does not move its elements as it grows at the end, so views from Layer::name stay
  // valid.
  static std::deque<std::string> names{"Default"};
  return names;
}

uint32_t BitOf(std::string_view name) { return 1u << Layer(name).index(); }

}  // namespace

Layer::Layer(std::string_view name) {
  auto& names = Names();
  number = static_cast<int>(std::ranges::find(names, name) - names.begin());
  // Reached when the name is new and 32 are taken.
  if (number == limit) throw std::length_error("no room for the layer " + std::string(name));
  if (number == std::ssize(names)) names.emplace_back(name);
}

std::string_view Layer::name() const { return Names()[number]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask{0};
  for (const std::string_view name : names) mask.bits |= BitOf(name);
  return mask;
}

// Words apply from left to right: "* -Water" leaves Water out, while "-Water *" has every layer.
LayerMask LayerMask::Parse(std::string_view text) {
  LayerMask mask{0};
  for (const std::string_view word : Words(text)) {
    if (word == "*") {
      mask = {};
    } else if (word.starts_with('-')) {
      mask.bits &= ~BitOf(word.substr(1));
    } else {
      mask.bits |= BitOf(word);
    }
  }
  return mask;
}
