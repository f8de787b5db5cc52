/*
 * Does the work behind the writer and the reader that needs no template: dates, texts, counts and
 * the copying of raw bytes. Writes end in Put and reads in Take, which check the room or the data
 * left before they move the position. Whatever cannot be encoded or decoded is logged and thrown
 * as WireError.
 */
#include "wire/codec.hpp"

#include <algorithm>
#include <utility>

#include "base/log.hpp"
#include "base/utf16.hpp"

namespace Wire {
namespace {

// A DateTime as it travels.
struct WireDate {
  uint16_t year = 0;
  uint16_t month = 0;
  uint8_t day = 0;
  uint8_t hour = 0;
  uint8_t minute = 0;
  uint8_t second = 0;
  int32_t millisecond = 0;

  // The order here is the order on the wire. The fields take 2 + 2 + 4 * 1 + 4 = 12 bytes, which
  // kDateSize in LeastSize has to match.
  WIRE_FIELDS(year, month, day, hour, minute, second, millisecond)
};

}  // namespace

void Writer::Write(const DateTime& moment) {
  Write(WireDate(moment.Year(), moment.Month(), moment.Day(), moment.Hour(), moment.Minute(), moment.Second(),
                 moment.Millisecond()));
}

// UTF-16 units and a zero, which the count includes.
void Writer::Write(const std::string& text) {
  // "Hi" becomes three units and so takes 2 + 3 * 2 = 8 bytes. An empty text still has a count of
  // 1 and its zero.
  const std::u16string units = ToUtf16(text) + u'\0';
  WriteCount(units.size());
  Put(units.data(), units.size() * sizeof(char16_t));
}

void Writer::WriteCount(size_t count) {
  // The cast below would wrap a larger size: 65535 would become -1 and read as absent.
  if (!std::in_range<Count>(count)) Fail("a text, list or map is too long for its count");
  Write(static_cast<Count>(count));
}

void Writer::Put(const void* bytes, size_t size) {
  // Has to come before the checks of room, as a counting writer has none.
  if (counts_) {
    written_ += size;
    return;
  }
  if (grown_ && size > room_.size() - written_) {
    // Doubling keeps regrowth rare, and the second size serves an empty vector or a long value:
    // with 4 bytes, all written, 12 more give max(8, 16) = 16. The resize may move the bytes, so
    // room_ is taken anew.
    grown_->resize(std::max(2 * grown_->size(), written_ + size));
    room_ = *grown_;
  }
  if (size > room_.size() - written_) Fail("the value does not fit in the buffer");
  std::memcpy(room_.data() + written_, bytes, size);
  written_ += size;
}

void Writer::Fail(const char* reason) {
  Log::Warning("Nexo.buffer extract<T>(ICollection<string>): {}", reason);
  throw WireError(reason);
}

void Reader::Read(DateTime& moment) {
  const auto [year, month, day, hour, minute, second, millisecond] = Next<WireDate>();
  // Checked before the assignment, so a bad date leaves `moment` as it was.
  if (!DateTime::IsValid(year, month, day, hour, minute, second, millisecond)) Fail("no such date");
  moment = DateTime(year, month, day, hour, minute, second, millisecond);
}

void Reader::Fill(std::string& text, Count count) {
  // Plausible runs before the allocation, so a false count cannot claim memory that the data does
  // not back. A count of 0, or one below -1, gives no units and fails at the terminator check.
  std::u16string units(Plausible(count, sizeof(char16_t)), u'\0');
  const size_t size = units.size() * sizeof(char16_t);
  std::memcpy(units.data(), Take(size), size);
  if (!units.ends_with(u'\0')) Fail("a text lacks its terminator");
  units.pop_back();
  text = loneSurrogates_ == LoneSurrogates::Keep ? ToUtf8KeepingLoneSurrogates(units) : ToUtf8(units);
}

size_t Reader::Plausible(Count count, size_t leastItemSize) const {
  const size_t items = count > 0 ? count : 0;
  // Take never moves consumed_ past the end, so the subtraction cannot wrap. For example, 100
  // items of at least 4 bytes fail when 300 bytes are left.
  if (items * leastItemSize > data_.size() - consumed_) Fail("a count exceeds the bytes left");
  return items;
}

const uint8_t* Reader::Take(size_t size) {
  if (size > data_.size() - consumed_) Fail("the data ends inside a value");
  // The exchange yields the old position, so the pointer is to the start of the value while
  // consumed_ is already past it.
  return data_.data() + std::exchange(consumed_, consumed_ + size);
}

void Reader::Fail(const char* reason) {
  Log::Warning("Nexo.buffer extract<T>(): {}", reason);
  throw WireError(reason);
}

}  // namespace Wire
