// Buffers spelled as hexadecimal text, so that a test shows the bytes it means.
#pragma once

#include <fmt/format.h>

#include "base/strings.hpp"
#include "wire/buffer.hpp"

// Blanks are ignored.
inline Nexo::buffer FromHex(std::string_view text) {
  const std::string digits = ReplaceAll(text, " ", "");
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
  return Nexo::buffer(std::move(bytes));
}

inline std::string Hex(const Nexo::buffer& buffer) { return fmt::format("{:02X}", fmt::join(buffer.data(), " ")); }

inline std::string Hex(std::string_view text) { return Hex(FromHex(text)); }

template <class T>
std::string Encoded(const T& value) {
  Nexo::buffer buffer(1024);
  buffer.append(value);
  return Hex(buffer);
}
