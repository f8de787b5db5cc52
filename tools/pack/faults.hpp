// What is wrong with the content.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.hpp"
#include "engine/assets/element.hpp"

// An asset or term, as a field or a row names it.
struct Reference {
  AssetKind kind;
  std::string name;
  Origin origin;
};

class Faults {
 public:
  void Add(std::string fault);
  void Add(const Origin& origin, std::string_view problem);
  void AddUnknown(const Reference& reference);
  // Notes what the action throws. False when it threw.
  bool Try(const std::function<void()>& action);

  // The unknown names come last, with those of one file and kind on one line.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> faults;
  std::map<std::pair<std::string, AssetKind>, std::vector<Reference>> unknown;
};
