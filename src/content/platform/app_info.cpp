/*
 * Reads a text of keys and values into a map that the world holds, on the first question or on
 * request, and can write the map back in the same layout.
 */
#include "content/platform/app_info.hpp"

#include "base/files.hpp"
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "base/ordered_map.hpp"
#include "base/strings.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"

namespace GlobalMethod {
namespace {

struct AppInfo : System {
  OrderedMap<std::string, std::string> appInfoitems;
};

auto& Items() { return World::Use<AppInfo>().appInfoitems; }

}  // namespace

std::string GetAppInfo(const std::string& key) {
  if (Items().empty()) ReadAppInfo();
  return ValueOr(Items(), key);
}

bool GetAppInfoBool(const std::string& key, bool defaultValue) {
  const std::string value = ToLower(GetAppInfo(key));
  // Only the two words decide, in upper or lower case; an absent key or another value, such as
  // "1", gives the default.
  return value == "true" || (value != "false" && defaultValue);
}

void ReadAppInfo() {
  const auto text = Assets::Load(AssetKind::Text, "App_info");
  if (!text) return;
  Items().clear();
  const auto lines = Split(text->bytes, '\n');
  const int count = ParseNumber<int>(lines.front()).value_or(0);
  for (int i = 0; i < count && HasIndex(lines, 2 * i + 2); ++i) {
    Items().emplace(Trim(lines[2 * i + 1]), Trim(lines[2 * i + 2]));
  }
}

void WriteAppInfo(const std::filesystem::path& folder) {
  std::string text = Format("{0}\n", Items().size());
  for (const auto& [key, value] : Items()) text += Format("{0}\n{1}\n", key, value);
  ReplaceFile(folder / "App_info.txt", text);
}

}  // namespace GlobalMethod
