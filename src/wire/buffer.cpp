/*
 * Copies bytes, texts and dates into and out of a shared array. Positions count from the view's
 * offset, and Range turns them into a checked span before Copy touches memory. Appending writes
 * behind the data first and moves the count afterwards, so a write that throws leaves the count
 * alone.
 */
#include "wire/buffer.hpp"

#include <cstring>
#include <utility>

#include "base/date_time.hpp"
#include "base/utf16.hpp"

namespace Nexo {
namespace {

int Narrow(int64_t number) {
  if (!std::in_range<int>(number)) throw WireError("a buffer position is out of range");
  return static_cast<int>(number);
}

// The two may overlap, since views share their array.
void Copy(const void* source, std::span<uint8_t> target) {
  // An empty source may have a null pointer, which memmove does not accept even for zero bytes.
  if (!target.empty()) std::memmove(target.data(), source, target.size());
}

}  // namespace

// The count reads m_Buffer, not the moved-from parameter, and relies on m_Buffer being declared
// before it.
buffer::buffer(std::vector<uint8_t> bytes)
    : m_Buffer(std::make_shared<std::vector<uint8_t>>(std::move(bytes))), m_iCount(Narrow(std::ssize(*m_Buffer))) {}

void buffer::alloc(int size) {
  if (size < 0) throw WireError("a buffer cannot have a negative size");
  *this = buffer(std::make_shared<std::vector<uint8_t>>(size), 0, 0);
}

void buffer::set_buffer(Array array, int offset, int length) {
  // Checked on a temporary, so a bad range throws before this view changes.
  buffer view(std::move(array), offset, length);
  view.Range(offset, length);
  *this = std::move(view);
}

void buffer::set_buffer(const Array& array, int offset) {
  // With a length of 0, what remains is all that follows the offset: 10 bytes from offset 4 give
  // 6.
  set_buffer(array, offset, buffer(array, offset, 0).remained());
}

buffer buffer::clone() const {
  return {m_Buffer ? std::make_shared<std::vector<uint8_t>>(*m_Buffer) : nullptr, m_iOffset, m_iCount};
}

buffer::Array buffer::clear() { return std::exchange(*this, buffer()).m_Buffer; }

int buffer::remained() const { return Narrow(int64_t{capacity()} - m_iOffset - m_iCount); }

void buffer::append(const buffer& other) {
  set_front_array(other.data(), m_iCount);
  append_skip(other.m_iCount);
}

void buffer::append(const DateTime& moment) {
  constexpr uint32_t kHalfWord = 65536;
  constexpr uint32_t kByte = 256;
  // The year fills the low half and the month the high half: March 2024 is 2024 + 3 * 65536 =
  // 198632.
  append(static_cast<uint32_t>(moment.Year() + (moment.Month() * kHalfWord)));
  append(static_cast<uint32_t>(moment.Day() + (moment.Hour() * kByte) + (moment.Minute() * kHalfWord) +
                               (moment.Second() * kHalfWord * kByte)));
  append(int32_t{moment.Millisecond()});
}

void buffer::append_text(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  // Two bytes for each UTF-16 unit, so "ab" takes 4.
  const int size = Narrow(std::ssize(units) * int64_t{sizeof(char16_t)});
  Copy(units.data(), Range(int64_t{m_iOffset} + m_iCount, size));
  append_skip(size);
}

// One by one, so that the texts that fitted stay when the room runs out.
void buffer::append_text(std::span<const std::string> texts) {
  for (const std::string& text : texts) append_text(text);
}

// Moves the end without looking at the array; a count that reaches too far is caught at the next
// access.
void buffer::append_skip(int amount) { m_iCount = Narrow(int64_t{m_iCount} + amount); }

void buffer::get_front_array(std::span<uint8_t> target, int position) const {
  Copy(Range(int64_t{m_iOffset} + position, std::ssize(target)).data(), target);
}

void buffer::get_front_buffer(const buffer& target, int position) const {
  get_front_array(target.Range(target.m_iOffset, target.m_iCount), position);
}

void buffer::set_front_array(std::span<const uint8_t> source, int position) {
  Copy(source.data(), Range(int64_t{m_iOffset} + position, std::ssize(source)));
}

buffer buffer::Advanced(int64_t amount) const {
  // Both ends of the sum shift together, so the data's end stays put: offset 2 and count 8,
  // advanced by 3, become 5 and 5.
  return {m_Buffer, Narrow(m_iOffset + amount), Narrow(m_iCount - amount)};
}

buffer buffer::Bytes(int position, int count) const {
  const int64_t start = int64_t{m_iOffset} + position;
  Range(start, count);
  return {m_Buffer, static_cast<int>(start), count};
}

std::span<uint8_t> buffer::Range(int64_t start, int64_t count) const {
  // In 64 bits, so that adding two int positions cannot wrap around and pass the check.
  if (start < 0 || count < 0 || start + count > capacity()) throw WireError("the bytes lie outside the buffer's array");
  return m_Buffer ? std::span(*m_Buffer).subspan(start, count) : std::span<uint8_t>();
}

std::span<uint8_t> buffer::Room() const { return Range(m_iOffset + std::ssize(data()), remained()); }

}  // namespace Nexo
