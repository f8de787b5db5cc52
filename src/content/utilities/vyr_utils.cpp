/*
 * Reads length-prefixed text through a bounded copy that stops where the stream does.
 */
#include "content/utilities/vyr_utils.hpp"

#include <algorithm>
#include <array>
#include <sstream>

#include "base/utf16.hpp"

namespace VyrUtils {

std::string ReadCustomString(std::istream& reader) {
  std::array<char, sizeof(uint32_t)> prefix{};
  reader.read(prefix.data(), prefix.size());
  uint32_t length = 0;
  // The cast keeps a byte of 0x80 or more from spreading a sign over the higher ones. Bytes 2, 1,
  // 0, 0 give 258.
  for (size_t i = 0; i < prefix.size(); ++i) length |= uint32_t{static_cast<uint8_t>(prefix[i])} << (8 * i);

  // The count is not trusted with an allocation.
  std::array<char, 4096> buffer{};
  std::ostringstream bytes;
  CopyToStream(reader, bytes, buffer, length);
  return ToUtf8(ToUtf16(bytes.str()));
}

void CopyToStream(std::istream& src, std::ostream& dst, std::span<char> buffer, int64_t numBytes) {
  while (numBytes > 0) {
    const std::streamsize count = src.read(buffer.data(), std::min<int64_t>(std::ssize(buffer), numBytes)).gcount();
    // Nothing read means that the stream has ended or failed; without this return the loop would
    // not finish.
    if (count == 0) return;
    dst.write(buffer.data(), count);
    numBytes -= count;
  }
}

}  // namespace VyrUtils
