#include "engine/services/preferences.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>

#include "base/files.hpp"
#include "base/log.hpp"
#include "base/numbers.hpp"
#include "base/strings.hpp"

namespace Preferences {
namespace {

using Json = nlohmann::json;

// How many damaged files are kept side by side before the newest is left where it lies.
constexpr int kMostDamagedCopies = 100;

Json values = Json::object();
// What the file holds, as far as this run knows.
Json stored = Json::object();
std::filesystem::path openFile;
std::optional<std::filesystem::path> damagedFile;
// Off while a damaged file could not be moved aside, so that it is never written over.
bool mayWrite = true;

// Saves are written, synced, on a thread of their own, so that no frame waits for the disk and a power cut just after a
// settings save cannot take the device id with the file. Saves made while one is under way wait their turn as one.
struct Writer {
  std::mutex mutex;
  std::condition_variable idle;
  bool isWriting = false;
  std::filesystem::path file;
  // The newest values that are waiting for the thread.
  std::optional<Json> due;
  // What the thread reports back: the newest values that the disk has, and why a save failed.
  std::optional<Json> written;
  std::string failure;
};
Writer writer;
std::future<void> writerThread;

const Json& ValueIn(const Json& object, const std::string& key) {
  static const Json absent;
  const auto entry = object.find(key);
  return entry == object.end() ? absent : *entry;
}

const Json& Value(const std::string& key) { return ValueIn(values, key); }

Json ParseSettings(std::string_view line) {
  if (line.ends_with(',')) line.remove_suffix(1);
  return Json::parse("{" + std::string(line) + "}", nullptr, /*allow_exceptions=*/false);
}

// Our file has one setting a line, so every line that is still whole reads on its own. A file of one line, as written
// by hand, has its braces on that line.
Json WholeLines(const std::string& text) {
  Json kept = Json::object();
  for (std::string_view line : Split(text, '\n')) {
    line = Trim(line);
    Json pair = ParseSettings(line);
    if (!pair.is_object() && line.starts_with('{')) line.remove_prefix(1);
    if (!pair.is_object() && line.ends_with('}')) line.remove_suffix(1);
    if (!pair.is_object()) pair = ParseSettings(line);
    if (pair.is_object()) kept.update(pair);
  }
  return kept;
}

// A link fails where the name is taken, so no earlier copy is ever written over. The damaged file keeps its own name
// too until a sound one is renamed over it: a save that fails leaves it where the next start reads it again.
std::optional<std::filesystem::path> LinkAside(const std::filesystem::path& file) {
  for (int copy = 0; copy < kMostDamagedCopies; ++copy) {
    std::filesystem::path aside = file.string() + (copy == 0 ? ".damaged" : fmt::format(".damaged-{}", copy));
    if (link(file.c_str(), aside.c_str()) == 0) return aside;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

std::string TextOf(const Json& settings) { return settings.dump(2, ' ', false, Json::error_handler_t::replace) + '\n'; }

std::string Text() { return TextOf(values); }

void WriteWhatIsDue() {
  std::unique_lock lock(writer.mutex);
  while (writer.due) {
    Json settings = std::move(*writer.due);
    writer.due.reset();
    const std::filesystem::path file = writer.file;
    lock.unlock();
    std::string failure;
    try {
      ReplaceFile(file, TextOf(settings), FileAccess::OwnerOnly, Durability::Synced);
    } catch (const std::system_error& error) {
      failure = error.what();
    }
    lock.lock();
    if (failure.empty()) writer.written = std::move(settings);
    if (!failure.empty()) writer.failure = std::move(failure);
  }
  writer.isWriting = false;
  writer.idle.notify_all();
}

// Takes in what the thread has reported, without waiting for it.
void Collect() {
  const std::lock_guard lock(writer.mutex);
  if (auto written = std::exchange(writer.written, std::nullopt)) stored = std::move(*written);
  if (!writer.failure.empty()) Log::Warning("cannot save the preferences: {}", std::exchange(writer.failure, {}));
}

// Waits for the saves under way, so that saves reach the file in the order they were made.
void FinishWriting() {
  {
    std::unique_lock lock(writer.mutex);
    writer.idle.wait(lock, [] { return !writer.isWriting; });
  }
  if (writerThread.valid()) writerThread.get();
  Collect();
}

void Forget() {
  openFile.clear();
  values = Json::object();
  stored = Json::object();
  damagedFile.reset();
  mayWrite = true;
}

// Until the damaged file is out of the way, nothing is written over it.
bool SetAside() {
  std::error_code unknown;
  if (!std::filesystem::exists(openFile, unknown) && !unknown) return mayWrite = true;
  const std::optional<std::filesystem::path> aside = LinkAside(openFile);
  if (aside) damagedFile = aside;
  mayWrite = aside.has_value();
  return mayWrite;
}

// What was read from whole lines is on the disk already, and stays there whatever becomes of the save below: a damaged
// file keeps its name until a sound one replaces it.
void KeepWhatIsWhole(const std::filesystem::path& file, const std::string& text) {
  values = WholeLines(text);
  stored = values;
  damagedFile = file;
  SetAside();
  Log::Warning("{} is damaged; {} of its settings were whole, and it is kept as {}", file.string(), values.size(),
               damagedFile->string());
  // Until this lasts, the id is only in the copy set aside, which no start reads.
  Save(Durability::Synced);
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
  FinishWriting();
  const std::string text = ReadFileIfPresent(file).value_or("");
  Forget();
  openFile = file;
  if (Trim(text).empty()) return;
  values = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!values.is_object()) return KeepWhatIsWhole(file, text);
  stored = values;
}

const std::optional<std::filesystem::path>& DamagedFile() { return damagedFile; }
const std::filesystem::path& File() { return openFile; }

bool Save(Durability durability) {
  FinishWriting();
  if (openFile.empty()) return true;
  if (!mayWrite && !SetAside()) return false;
  try {
    ReplaceFile(openFile, Text(), FileAccess::OwnerOnly, durability);
    stored = values;
    return true;
  } catch (const std::system_error& failure) {
    Log::Warning("cannot save the preferences: {}", failure.what());
    return false;
  }
}

void SaveInBackground() {
  Collect();
  if (openFile.empty() || (!mayWrite && !SetAside())) return;
  const std::lock_guard lock(writer.mutex);
  writer.due = values;
  writer.file = openFile;
  if (std::exchange(writer.isWriting, true)) return;
  // The last thread has said that it is done, and only returns.
  if (writerThread.valid()) writerThread.get();
  writerThread = std::async(std::launch::async, WriteWhatIsDue);
}

bool IsSaving() {
  Collect();
  const std::lock_guard lock(writer.mutex);
  return writer.isWriting;
}

bool IsSaved(const std::string& key) {
  FinishWriting();
  return openFile.empty() || ValueIn(stored, key) == Value(key);
}

void Close() {
  Save(Durability::Synced);
  Forget();
}

}  // namespace Preferences
