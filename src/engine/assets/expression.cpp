/*
 * Replaces $name and ${...} in a text by their values. Substitute copies the plain stretches and
 * gives each braced piece to an Evaluator, which computes while it parses: comparison, sum,
 * product and operand each call the next tighter level and eat from the front of one shared view.
 * Each level returns text, so a lone name or a quoted text passes through unchanged, and numbers
 * appear only where an operator or function needs them.
 */
#include "engine/assets/expression.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "base/strings.hpp"

namespace {

[[noreturn]] void Fail(const std::string& problem) { throw std::invalid_argument(problem); }

std::string_view TakeWhile(std::string_view& text, bool (*belongs)(char)) {
  const std::string_view taken(text.begin(), std::ranges::find_if_not(text, belongs));
  text.remove_prefix(taken.size());
  return taken;
}

bool IsNumeral(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool IsLetterOrDigit(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

const std::string& ValueOf(std::string_view name, const NameLookup& lookup) {
  const std::string* value = lookup(name);
  if (!value) Fail(fmt::format("${} is no parameter or constant", name));
  return *value;
}

double Number(const std::string& text) {
  const auto number = ParseNumber<double>(text);
  if (!number) Fail(fmt::format("\"{}\" is not a number", text));
  return *number;
}

double Divisor(const std::string& text) {
  const double divisor = Number(text);
  if (divisor == 0) Fail("division by zero");
  return divisor;
}

// Rounded, so that cos(90) is a plain 0.
std::string Text(double number) { return fmt::format("{:.15g}", std::round(number * 1e6) / 1e6 + 0.0); }

double Noise(double x) {
  // Hashes the bits of x, so the same x gives the same result. The shift by 11 leaves 53 bits,
  // which a double holds exactly, and the scaling brings them to at least 0 and below 1.
  uint64_t bits = std::bit_cast<uint64_t>(x) + 0x9E3779B97F4A7C15;
  for (int round = 0; round < 3; ++round) bits = (bits ^ bits >> 31) * 0xBF58476D1CE4E5B9;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

double Call(std::string_view function, double x) {
  // Angles are given in degrees: sin(30) is 0.5.
  constexpr double degree = std::numbers::pi / 180;
  if (function == "sin") return std::sin(x * degree);
  if (function == "cos") return std::cos(x * degree);
  if (function == "floor") return std::floor(x);
  if (function == "abs") return std::abs(x);
  if (function == "noise") return Noise(x);
  Fail(fmt::format("there is no function {}", function));
}

// Values are texts, read as numbers where an operator needs them.
class Evaluator {
 public:
  Evaluator(std::string_view expression, const NameLookup& lookup) : rest(expression), lookup(lookup) {}

  std::string Whole() {
    std::string value = Comparison();
    // Only one comparison is read, so in 1 < 2 < 3 the second sign is left over and fails here.
    if (!Trim(rest).empty()) Fail(fmt::format("cannot make sense of \"{}\"", rest));
    return value;
  }

 private:
  bool Take(std::string_view token) {
    // Blanks go even if the token does not follow; Operand relies on that when it looks at the
    // first character.
    rest = Trim(rest);
    if (!rest.starts_with(token)) return false;
    rest.remove_prefix(token.size());
    return true;
  }

  std::string Comparison() {
    std::string left = Sum();
    // Equality compares texts: 1.0 == 1 gives 0, but 1.0 + 0 == 1 gives 1, because arithmetic
    // writes its result anew.
    if (Take("==")) return Text(left == Sum());
    if (Take("!=")) return Text(left != Sum());
    // The two-character signs are tried first, or "<" would match and leave the "=" behind.
    if (Take("<=")) return Text(Number(left) <= Number(Sum()));
    if (Take(">=")) return Text(Number(left) >= Number(Sum()));
    if (Take("<")) return Text(Number(left) < Number(Sum()));
    if (Take(">")) return Text(Number(left) > Number(Sum()));
    return left;
  }

  std::string Sum() {
    // The loop groups from the left: 7 - 2 - 1 is 4.
    for (std::string value = Product();;) {
      if (Take("+")) {
        value = Text(Number(value) + Number(Product()));
      } else if (Take("-")) {
        value = Text(Number(value) - Number(Product()));
      } else {
        return value;
      }
    }
  }

  std::string Product() {
    // Each step passes through Text and is rounded to six decimal places, so 1 / 3 * 3 gives
    // 0.999999 and 1 * 3 / 3 gives 1.
    for (std::string value = Operand();;) {
      if (Take("*")) {
        value = Text(Number(value) * Number(Operand()));
      } else if (Take("/")) {
        value = Text(Number(value) / Divisor(Operand()));
      } else if (Take("%")) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = Text(std::fmod(Number(value), Divisor(Operand())));
      } else {
        return value;
      }
    }
  }

  std::string Operand() {
    if (Take("-")) return Text(-Number(Operand()));
    if (Take("(")) return Closed(Comparison(), ")");
    if (Take("'")) return Closed(std::string(TakeWhile(rest, [](char c) { return c != '\''; })), "'");
    if (!rest.empty() && IsNumeral(rest.front())) return std::string(TakeWhile(rest, IsNumeral));
    // The dollar sign is optional inside braces: ${$n + 1} equals ${n + 1}.
    Take("$");
    const std::string_view name = TakeWhile(rest, IsLetterOrDigit);
    if (Take("(")) return Text(Call(name, Number(Closed(Comparison(), ")"))));
    return ValueOf(name, lookup);
  }

  std::string Closed(std::string value, std::string_view closer) {
    if (!Take(closer)) Fail(fmt::format("a closing {} is missing", closer));
    return value;
  }

  std::string_view rest;
  const NameLookup& lookup;
};

}  // namespace

std::string Substitute(std::string_view text, const NameLookup& lookup) {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    // Only the remaining text is searched, so a dollar sign inside an inserted value stays as it
    // is.
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('$')) {
      result += '$';
      text.remove_prefix(1);
    } else if (text.starts_with('{')) {
      const size_t close = text.find('}');
      if (close == std::string_view::npos) Fail("a closing } is missing");
      // In "{n+1}px" the brace closes at 4, and the 3 characters from 1 on are the expression.
      result += Evaluator(text.substr(1, close - 1), lookup).Whole();
      text.remove_prefix(close + 1);
    } else {
      // The name runs as far as it can: $sizepx looks up sizepx, while ${size}px ends the name at
      // size.
      result += ValueOf(TakeWhile(text, IsLetterOrDigit), lookup);
    }
  }
  return result += text;
}
