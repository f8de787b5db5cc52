// Pictures in memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Four bytes a pixel (red, green, blue, straight alpha), the top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;

  // These throw when they fail.
  std::string ToPng() const;
  void SavePng(const std::filesystem::path& file) const;
};
