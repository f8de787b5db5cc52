// Fills the numbered placeholders of a pattern that comes from content: "{0}", "{1:n0}", "{2:00}", "{3:F2}".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/enum.hpp"

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One argument with its type erased. It refers to the caller's text, so it must not outlive the call.
class FormatArg {
 public:
  // An absent argument, which prints as nothing.
  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(const char* text) : text_(text ? text : "") {}
  FormatArg(const std::string& text) : text_(text) {}
  FormatArg(std::string_view text) : text_(text) {}
  FormatArg(const char& letter) : text_(&letter, 1) {}
  FormatArg(float number) : kind_(Kind::Float), real_(number) {}
  FormatArg(double number) : kind_(Kind::Double), real_(number) {}
  template <std::same_as<bool> Bool>
  FormatArg(Bool flag) : text_(flag ? "True" : "False") {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  FormatArg(Integer number)
      : kind_(std::signed_integral<Integer> ? Kind::Signed : Kind::Unsigned), whole_(static_cast<int64_t>(number)) {}
  template <NamedEnum E>
  FormatArg(E value) : kind_(Kind::Enum), whole_(static_cast<int64_t>(value)), names_(&EnumTable::Of<E>()) {}

  // `style` is what follows the colon of a placeholder. Only numbers heed it.
  std::string ToString(std::string_view style = {}) const;

 private:
  enum class Kind { Text, Signed, Unsigned, Float, Double, Enum };

  std::string PlainDigits() const;

  Kind kind_ = Kind::Text;
  std::string_view text_;
  int64_t whole_ = 0;
  double real_ = 0;
  const EnumTable* names_ = nullptr;
};

// Nothing for a malformed placeholder or an index past the arguments. "{{" and "}}" stand for braces.
std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> args);
// Throws FormatError instead.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::optional<std::string> TryFormat(std::string_view pattern, const Args&... args) {
  return TryFormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  return FormatList(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

// One value as a placeholder would show it: ToText(0.1f) is "0.1", ToText(1500, "n0") is "1,500".
inline std::string ToText(FormatArg value, std::string_view style = {}) { return value.ToString(style); }
