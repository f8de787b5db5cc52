/*
 * Collects faults as finished lines, without repeats, and unknown names in groups that are put
 * into words only when Lines is called.
 */
#include "tools/pack/faults.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/strings.hpp"

void Faults::Add(std::string fault) {
  if (std::ranges::find(faults, fault) == faults.end()) faults.push_back(std::move(fault));
}

void Faults::Add(const Origin& origin, std::string_view problem) { Add(ContentError(origin, problem).what()); }

void Faults::AddUnknown(const Reference& reference) {
  // Grouping by file and kind lets Lines give one line to many names.
  auto& group = unknown[{reference.origin.file ? *reference.origin.file : "", reference.kind}];
  if (std::ranges::find(group, reference.name, &Reference::name) == group.end()) group.push_back(reference);
}

bool Faults::Try(const std::function<void()>& action) {
  try {
    action();
    return true;
  } catch (const std::exception& fault) {
    // The message alone is kept, so it must already say where the fault is.
    Add(fault.what());
    return false;
  }
}

std::vector<std::string> Faults::Lines() const {
  std::vector<std::string> lines = faults;
  for (const auto& [key, group] : unknown) {
    // A group is never empty, as AddUnknown creates it and fills it at once.
    const Reference& first = group.front();
    std::string& line = lines.emplace_back(
        fmt::format("{}: unknown {} \"{}\"", first.origin.ToString(), ToLower(EnumName(first.kind)), first.name));
    // Later names add just their line, as in `, "gem" (9)`.
    for (size_t i = 1; i < group.size(); ++i) line += fmt::format(", \"{}\" ({})", group[i].name, group[i].origin.line);
  }
  return lines;
}
