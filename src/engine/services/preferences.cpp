#include "engine/services/preferences.hpp"

#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/numbers.hpp"

namespace Preferences {
namespace {

using Json = nlohmann::json;

Json values = Json::object();
std::filesystem::path openFile;

const Json& Value(const std::string& key) {
  static const Json absent;
  const auto entry = values.find(key);
  return entry == values.end() ? absent : *entry;
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
  return Value(key).is_number_integer() ? Truncate(Value(key).get<double>()) : fallback;
}

float GetFloat(const std::string& key, float fallback) {
  return Value(key).is_number_float() ? Value(key).get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
  return Value(key).is_string() ? Value(key).get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { values[key] = value; }
void SetFloat(const std::string& key, float value) { values[key] = value; }
void SetString(const std::string& key, const std::string& value) { values[key] = value; }
bool HasKey(const std::string& key) { return values.contains(key); }
void DeleteKey(const std::string& key) { values.erase(key); }

std::string Export() { return values.dump(-1, ' ', false, Json::error_handler_t::replace); }

void Import(const std::string& text) {
  values = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) values = Json::object();
}

void Open(const std::filesystem::path& file) {
  openFile = file;
  values = Json::parse(ReadFile(file).value_or("{}"), nullptr, /*allow_exceptions=*/false);
  if (values.is_object()) return;
  Log::Warning("{} is damaged; using the defaults", file.string());
  values = Json::object();
}

void Save() {
  if (openFile.empty()) return;
  try {
    ReplaceFile(openFile, values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n', FileAccess::OwnerOnly);
  } catch (const std::system_error& failure) {
    Log::Warning("cannot save the preferences: {}", failure.what());
  }
}

void Close() {
  Save();
  openFile.clear();
  values = Json::object();
}

}  // namespace Preferences
