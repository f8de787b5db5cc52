// A journey as it is written: a command a line. See docs/journeys.md.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/enum.hpp"

// The journey cannot go on.
class Failure : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

struct Step {
  std::string place;   // "file:line"
  std::string player;  // empty for the first
  std::vector<std::string> words;

  const std::string& command() const { return words.front(); }
  // Arguments count from 1. These throw `Failure` for one of the wrong kind.
  size_t count() const { return words.size() - 1; }
  const std::string& operator[](size_t index) const { return words.at(index); }
  const std::string& last() const { return words.back(); }
  float Number(size_t index, float whenAbsent = 0) const;
  int Integer(size_t index, int whenAbsent = 0) const;
  bool Switch(size_t index) const;  // "on" or "off"

  template <NamedEnum E>
  E Enum(size_t index) const {
    return static_cast<E>(Enumerator(index, EnumTable::Of<E>()));
  }

 private:
  int64_t Enumerator(size_t index, const EnumTable& names) const;
};

// With `include` and `as` resolved. Throws `Failure`.
std::vector<Step> ReadScript(const std::filesystem::path& file);
