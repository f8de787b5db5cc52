// Expanding the constants, parts, loops and arithmetic of authored XML.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/element.hpp"

// What the libraries declare for each other.
struct Vocabulary {
  std::map<std::string, std::string, std::less<>> constants;
  std::map<std::string, Element, std::less<>> parts;
};

// What the element stands for: any number of plain elements. Throws `ContentError`.
std::vector<Element> Expand(const Element& element, const Vocabulary& vocabulary);

// The kind of asset that an element of this name declares.
std::optional<AssetKind> KindOfElement(std::string_view name);
