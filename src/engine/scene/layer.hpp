// Layers sort nodes for cameras, rays and triggers.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

// A layer comes into being when it is first named; there can be 32.
class Layer {
 public:
  static constexpr int limit = 32;

  Layer() = default;  // "Default"
  explicit Layer(std::string_view name);

  int index() const { return number; }
  std::string_view name() const;
  bool operator==(const Layer&) const = default;

 private:
  int number = 0;
};

struct LayerMask {
  uint32_t bits = ~0u;  // every layer

  static LayerMask Of(std::initializer_list<std::string_view> names);
  // Names between blanks. "*" is every layer, and "-Name" takes one out.
  static LayerMask Parse(std::string_view text);

  bool Has(Layer layer) const { return (bits >> layer.index() & 1) != 0; }
};
