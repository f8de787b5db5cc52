// Reading from and copying between byte streams.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>

namespace VyrUtils {

// A little-endian 32-bit byte count and then UTF-8. A stream that ends early gives what it had.
std::string ReadCustomString(std::istream& reader);
// Copies at most so many bytes, a buffer at a time.
void CopyToStream(std::istream& src, std::ostream& dst, std::span<char> buffer, int64_t numBytes);

}  // namespace VyrUtils
