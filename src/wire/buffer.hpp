// The byte buffer through which every message is written and read.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "wire/values.hpp"

// A value that does not fit, or bytes that do not spell the value asked for.
struct WireError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class DateTime;

namespace Nexo {

// The integers whose range a conversion can check: not bool, nor the character types.
template <class T>
concept IsCheckedInteger =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char8_t> &&
    !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

// A character of the wire is a UTF-16 unit, also where only its low byte travels.
template <class T>
concept IsWireCharacter = std::is_same_v<T, char> || std::is_same_v<T, char16_t>;

// A view on a shared array: a copy sees the same bytes, but moves its own ends. Writing extends the data and reading
// consumes it from the front. The ends can be set to anything, so every access checks them against the array; what
// fails throws WireError and leaves them as they were.
class buffer {
 public:
  using Array = std::shared_ptr<std::vector<uint8_t>>;

  static constexpr uint32_t SIZE_OF_CRC = 4;

  buffer() = default;
  buffer(Array array, int offset, int count) : m_Buffer(std::move(array)), m_iOffset(offset), m_iCount(count) {}
  // Room for `size` bytes, and no data yet.
  explicit buffer(int size) { alloc(size); }
  // Takes these bytes as its data.
  explicit buffer(std::vector<uint8_t> bytes);
  explicit buffer(std::span<const uint8_t> bytes) : buffer(std::vector<uint8_t>(bytes.begin(), bytes.end())) {}

  void alloc(int size);
  void set_buffer(Array array, int offset, int length);
  void set_buffer(const Array& array, int offset);
  // A view on a copy of the whole array.
  buffer clone() const;
  // Gives the array up.
  Array clear();

  // Whether there is no array at all.
  bool empty() const { return !m_Buffer; }
  int capacity() const { return m_Buffer ? static_cast<int>(m_Buffer->size()) : 0; }
  int remained() const;
  int offset() const { return m_iOffset; }
  int len() const { return m_iCount; }
  std::span<const uint8_t> data() const { return Range(m_iOffset, m_iCount); }

  // The view without its first `amount` bytes, and the way back.
  buffer operator+(int amount) const { return Advanced(amount); }
  buffer operator-(int amount) const { return Advanced(-int64_t{amount}); }

  // These two are compiled once, in wire/catalogue.cpp, for numbers, texts, dates, records and messages. For any other
  // type include wire/codec.hpp.
  template <class T>
  void append(const T& value);
  template <class T>
  T extract();

  template <class T>
  void append() {
    append(T{});
  }
  void append(const buffer& other);
  // Its two words and its milliseconds, one by one: when the room runs out, the words that fitted stay.
  void append(const DateTime& moment);
  // Bare UTF-16 units, without count or terminator.
  void append_text(std::string_view text);
  void append_text(std::span<const std::string> texts);
  void append_skip(int amount);
  // Only reserves the room: the protocol computes no checksum.
  void append_CRC() { append_skip(SIZE_OF_CRC); }

  int8_t extract_sbyte() { return extract<int8_t>(); }
  uint8_t extract_byte() { return extract<uint8_t>(); }
  int16_t extract_short() { return extract<int16_t>(); }
  uint16_t extract_ushort() { return extract<uint16_t>(); }
  char16_t extract_char() { return extract<char16_t>(); }
  int32_t extract_int() { return extract<int32_t>(); }
  uint32_t extract_uint() { return extract<uint32_t>(); }
  int64_t extract_long() { return extract<int64_t>(); }
  uint64_t extract_ulong() { return extract<uint64_t>(); }
  float extract_float() { return extract<float>(); }
  double extract_double() { return extract<double>(); }
  WireText extract_string() { return extract<WireText>(); }
  void extract_skip(int amount) { *this = *this + amount; }

  // Front access reads or patches at a position, and moves neither end. This one decodes a value from the data that
  // starts there, so it stops where the data ends.
  template <class T>
  T get_front(int position = 0) const {
    return (*this + position).template extract<T>();
  }
  // Reads an X; T is the type that the caller meant, and must be as wide.
  template <class T, class X>
    requires std::is_arithmetic_v<X>
  void get_front(X& value, int position) const {
    static_assert(sizeof(T) == sizeof(X), "[Nexo.buffer] parameter is different with T (Must be casted as T)");
    value = FrontNumber<X>(position);
  }
  int8_t get_front_sbyte(int position) const { return FrontNumber<int8_t>(position); }
  uint8_t get_front_byte(int position) const { return FrontNumber<uint8_t>(position); }
  int16_t get_front_short(int position) const { return FrontNumber<int16_t>(position); }
  uint16_t get_front_ushort(int position) const { return FrontNumber<uint16_t>(position); }
  char16_t get_front_char(int position) const { return FrontNumber<char16_t>(position); }
  int32_t get_front_int(int position) const { return FrontNumber<int32_t>(position); }
  uint32_t get_front_uint(int position) const { return FrontNumber<uint32_t>(position); }
  int64_t get_front_long(int position) const { return FrontNumber<int64_t>(position); }
  uint64_t get_front_ulong(int position) const { return FrontNumber<uint64_t>(position); }
  float get_front_float(int position) const { return FrontNumber<float>(position); }
  double get_front_double(int position) const { return FrontNumber<double>(position); }

  // Given a type, the value is first converted to it, and a number that the type cannot hold is refused:
  // set_front<uint32_t>(len(), 0) writes a message's length.
  struct AsGiven;
  template <class T = AsGiven, class V>
  void set_front(const V& value, int position) {
    using Target = std::conditional_t<std::is_same_v<T, AsGiven>, V, T>;
    buffer(m_Buffer, (*this + position).m_iOffset, 0).template append<Target>(Converted<Target>(value));
  }
  // The data bytes of another buffer.
  void set_front(const buffer& source, int position) { set_front_array(source.data(), position); }
  void get_front_array(std::span<uint8_t> target, int position) const;
  void get_front_buffer(const buffer& target, int position) const;
  void set_front_array(std::span<const uint8_t> source, int position);
  uint32_t get_front_CRC() const { return 0; }

  Array m_Buffer;
  int m_iOffset = 0;
  int m_iCount = 0;

 private:
  template <class Target, class V>
  static Target Converted(const V& value);

  buffer Advanced(int64_t amount) const;
  // A view whose data is the `count` bytes at this position, which must lie in the array.
  buffer Bytes(int position, int count) const;
  // The reads of one number, like the patches, reach anywhere in the array, also past the data written so far.
  template <class X>
  X FrontNumber(int position) const {
    return Bytes(position, sizeof(X)).template extract<X>();
  }
  std::span<uint8_t> Range(int64_t start, int64_t count) const;
  // The free bytes behind the data.
  std::span<uint8_t> Room() const;
};

template <class Target, class V>
Target buffer::Converted(const V& value) {
  if constexpr (std::is_same_v<Target, V>) {
    return value;
  } else {
    using Integer = typename std::conditional_t<std::is_enum_v<Target>, std::underlying_type<Target>,
                                                std::type_identity<Target>>::type;
    using Number = std::conditional_t<IsWireCharacter<Integer>, uint16_t, Integer>;
    if constexpr (IsCheckedInteger<V> && IsCheckedInteger<Number>) {
      if (!std::in_range<Number>(value)) throw WireError("the number does not fit the type it is written as");
    }
    return static_cast<Target>(value);
  }
}

}  // namespace Nexo
