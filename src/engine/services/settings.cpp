#include "engine/services/settings.hpp"

#include <map>

#include "base/strings.hpp"
#include "engine/assets/assets.hpp"

namespace Settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Values overrides;

bool IsComment(std::string_view line) { return Trim(line).empty() || Trim(line).starts_with('#'); }

Values Parse(std::string_view lines) {
  Values values;
  for (const std::string_view line : Split(lines, '\n')) {
    const size_t equals = line.find('=');
    if (equals == line.npos || IsComment(line)) continue;
    values[std::string(Trim(line.substr(0, equals)))] = Trim(line.substr(equals + 1));
  }
  return values;
}

}  // namespace

std::vector<int> MalformedLines(std::string_view lines) {
  std::vector<int> malformed;
  int number = 0;
  for (const std::string_view line : Split(lines, '\n')) {
    ++number;
    if (!IsComment(line) && (line.find('=') == line.npos || Trim(line).starts_with('='))) malformed.push_back(number);
  }
  return malformed;
}

std::string Get(std::string_view key) {
  if (const auto entry = overrides.find(key); entry != overrides.end()) return entry->second;
  const auto file = Assets::Load(AssetKind::Text, "Settings");
  return file ? Parse(file->bytes)[std::string(key)] : std::string();
}

void Override(std::string_view key, std::string_view value) { overrides[std::string(key)] = value; }

void OverrideFromText(std::string_view lines) {
  for (const auto& [key, value] : Parse(lines)) Override(key, value);
}

void ClearOverrides() { overrides.clear(); }

}  // namespace Settings
