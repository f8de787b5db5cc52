// The one writer and the one reader, which walk the fields that WIRE_FIELDS names. Only code that encodes types of its
// own needs this header: see Nexo::buffer::append.
//
// All is little-endian and unpadded. A bool takes four bytes and an enum those of its integer. A text, list or map
// opens with a 16-bit count, which is -1 when it is absent.
#pragma once

#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

#include "base/date_time.hpp"
#include "wire/buffer.hpp"

namespace Wire {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

using Count = int16_t;
inline constexpr Count kAbsent = -1;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

struct AnyVisitor {
  void operator()(const auto&...) const {}
};

template <class T>
concept Record = requires(const T& record) { record.VisitFields(AnyVisitor()); };

class Writer {
 public:
  explicit Writer(std::span<uint8_t> room) : room_(room) {}
  // Writes nothing, and counts the bytes that it would write, so that a value gets room of its size.
  static Writer Counting() {
    Writer writer({});
    writer.counts_ = true;
    return writer;
  }
  // Writes from the start of the bytes, which grow to take what is written: they may end in room that was not
  // written, past written().
  static Writer Growing(std::vector<uint8_t>& bytes) {
    Writer writer(bytes);
    writer.grown_ = &bytes;
    return writer;
  }

  int written() const { return static_cast<int>(written_); }

  template <class... Fields>
  void operator()(const Fields&... fields) {
    (Write(fields), ...);
  }

 private:
  template <Scalar T>
  void Write(T value) {
    Put(&value, sizeof value);
  }

  void Write(bool flag) { Write(uint32_t{flag}); }
  void Write(const DateTime& moment);
  void Write(const std::string& text);

  template <class Container>
  void Write(const MaybeAbsent<Container>& value) {
    if (value.IsAbsent()) return Write(kAbsent);
    Write(static_cast<const Container&>(value));
  }

  template <class Item>
  void Write(const std::vector<Item>& list) {
    WriteCount(list.size());
    for (const Item& item : list) Write(item);
  }

  template <class Key, class Value>
  void Write(const OrderedMap<Key, Value>& map) {
    WriteCount(map.size());
    for (const auto& [key, value] : map) (*this)(key, value);
  }

  template <Record T>
  void Write(const T& record) {
    if constexpr (requires { record.VisitHead(*this); }) record.VisitHead(*this);
    record.VisitFields(*this);
  }

  void WriteCount(size_t count);
  void Put(const void* bytes, size_t size);
  [[noreturn]] static void Fail(const char* reason);

  std::span<uint8_t> room_;
  std::vector<uint8_t>* grown_ = nullptr;
  size_t written_ = 0;
  bool counts_ = false;
};

// Adds up the fewest bytes that values of the visited types can take.
struct LeastSize {
  template <class T>
  static size_t Of() {
    static const size_t size = [] {
      LeastSize sum;
      sum(T{});
      return sum.bytes;
    }();
    return size;
  }

  template <class... Fields>
  void operator()(const Fields&... fields) {
    (Add(fields), ...);
  }

  template <class T>
  void Add(const T& value) {
    constexpr size_t kDateSize = 12;
    if constexpr (Record<T>) {
      value.VisitFields(*this);
    } else if constexpr (std::same_as<T, bool>) {
      bytes += sizeof(uint32_t);
    } else if constexpr (Scalar<T>) {
      bytes += sizeof(T);
    } else {
      bytes += std::same_as<T, DateTime> ? kDateSize : sizeof(Count);
    }
  }

  size_t bytes = 0;
};

class Reader {
 public:
  // What a text's lone surrogate becomes: U+FFFD, or bytes of its own (see ToUtf8KeepingLoneSurrogates), for a reader
  // that must not take it for the replacement character.
  enum class LoneSurrogates { Replace, Keep };

  explicit Reader(std::span<const uint8_t> data, LoneSurrogates loneSurrogates = LoneSurrogates::Replace)
      : data_(data), loneSurrogates_(loneSurrogates) {}

  int consumed() const { return static_cast<int>(consumed_); }

  template <class... Fields>
  void operator()(Fields&... fields) {
    (Read(fields), ...);
  }

 private:
  template <class T>
  T Next() {
    T value{};
    Read(value);
    return value;
  }

  template <Scalar T>
  void Read(T& value) {
    std::memcpy(&value, Take(sizeof value), sizeof value);
  }

  // Only the first of its bytes counts.
  void Read(bool& flag) { flag = *Take(sizeof(uint32_t)) != 0; }
  void Read(DateTime& moment);

  template <class Container>
  void Read(MaybeAbsent<Container>& value) {
    const auto count = Next<Count>();
    if (count == kAbsent) {
      value = {};
      return;
    }
    value.clear();
    Fill(value, count);
  }

  // A plain container cannot be absent, and is left empty instead.
  template <class Container>
    requires(!Scalar<Container> && !Record<Container>)
  void Read(Container& value) {
    value = Next<MaybeAbsent<Container>>();
  }

  template <Record T>
  void Read(T& record) {
    if constexpr (requires { record.VisitHead(*this); }) record.VisitHead(*this);
    record.VisitFields(*this);
  }

  void Fill(std::string& text, Count count);

  template <class Item>
  void Fill(std::vector<Item>& list, Count count) {
    const size_t size = Plausible(count, LeastSize::Of<Item>());
    list.reserve(size);
    while (list.size() < size) list.push_back(Next<Item>());
  }

  template <class Key, class Value>
  void Fill(OrderedMap<Key, Value>& map, Count count) {
    const size_t size = Plausible(count, LeastSize::Of<Key>() + LeastSize::Of<Value>());
    map.reserve(size);
    while (map.size() < size) {
      auto [entry, isNew] = map.try_emplace(Next<Key>());
      if (!isNew) Fail("a map repeats a key");
      Read(entry.value());
    }
  }

  // The number of items to read, once it is clear that the bytes left can hold them. A negative count means none.
  size_t Plausible(Count count, size_t leastItemSize) const;
  const uint8_t* Take(size_t size);
  [[noreturn]] static void Fail(const char* reason);

  std::span<const uint8_t> data_;
  size_t consumed_ = 0;
  LoneSurrogates loneSurrogates_;
};

}  // namespace Wire

template <class T>
void Nexo::buffer::append(const T& value) {
  Wire::Writer write(Room());
  write(value);
  m_iCount += write.written();
}

template <class T>
T Nexo::buffer::extract() {
  Wire::Reader read(data());
  T value{};
  read(value);
  extract_skip(read.consumed());
  return value;
}
