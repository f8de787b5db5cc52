/*
 * Passes each line to one replaceable sink, under a lock that also guards its replacement.
 */
#include "base/log.hpp"

#include <mutex>
#include <utility>

namespace Log {
namespace {

void Print(Level level, std::string_view text) {
  const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
  fmt::print(stderr, "{}{}\n", prefix, text);
}

// Recursive because the sink runs with the lock held, and one that logs would otherwise deadlock.
std::recursive_mutex mutex;

Sink& CurrentSink() {
  static Sink sink = Print;
  return sink;
}

}  // namespace

void Write(Level level, std::string_view text) {
  const std::scoped_lock lock(mutex);
  CurrentSink()(level, text);
}

Sink SetSink(Sink sink) {
  const std::scoped_lock lock(mutex);
  return std::exchange(CurrentSink(), std::move(sink));
}

}  // namespace Log
