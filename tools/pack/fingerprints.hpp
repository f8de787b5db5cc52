// Telling, without expanding or building an asset, whether doing so again could give anything new.
#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/assets/expansion.hpp"

class Fingerprints {
 public:
  explicit Fingerprints(const Vocabulary& vocabulary) : vocabulary(vocabulary) {}

  // Sums up the element and every part and constant that it may use: any whose name is one of its words.
  std::string Of(const Element& authored);

  // Sums up what templates are checked against: the fields, handlers and required children of all components.
  static std::string OfComponents();

 private:
  struct Summary {
    std::string hash;
    std::set<std::string_view> uses;
  };

  Summary Summarise(std::string_view text) const;
  const Summary& OfDeclaration(std::string_view name);

  const Vocabulary& vocabulary;
  std::map<std::string_view, Summary> declarations;
};
