// The developer log: lines on standard error, which tests can listen to. Safe on any thread.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view text);

// Sends the lines elsewhere, and returns the sink that had them so far.
Sink SetSink(Sink sink);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Info, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Warning, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

// For faults of the program or its content. An error fails any test or journey that did not expect it.
template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
  Write(Level::Error, fmt::vformat(pattern, fmt::make_format_args(args...)));
}

}  // namespace Log
