// What the driver and its clients all see at once: a small file that each of them maps.
#pragma once

#include <atomic>
#include <filesystem>

#include "base/date_time.hpp"

struct SharedState {
  // For the life of the process. A new file holds zeros.
  static SharedState& Map(const std::filesystem::path& journeyFolder);

  // The wall clock of clients and sandbox alike. It advances only with a client's frames.
  DateTime UtcNow() const { return DateTime(utcTicks.load()); }

  std::atomic<int64_t> utcTicks;
  std::atomic<bool> isStalled;
  // How often the sandbox has cut every connection at once.
  std::atomic<int64_t> cuts;
};
