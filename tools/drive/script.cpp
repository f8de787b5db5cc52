/*
 * Turns a journey file into one flat list of steps. Append walks the lines, splits them with
 * WordsOf, applies `as` and recurses for `include`, so the caller sees neither the nesting nor the
 * prefix. The words stay text until a command asks for a number, a switch or an enumerator, and a
 * wrong word throws Failure at that moment.
 */
#include "tools/drive/script.hpp"

#include <fmt/format.h>

#include <iomanip>
#include <sstream>

#include "base/files.hpp"
#include "base/strings.hpp"

namespace {

constexpr int deepestInclude = 8;

// A `#` starts a comment only where a word could begin: `say "two words" # hi` gives two words,
// while `a#b` stays one. std::quoted reads a bare word as well as a quoted one, and fails when the
// closing quote is missing.
std::vector<std::string> WordsOf(std::string_view line, const std::string& place) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(line)};
  while (!(stream >> std::ws).eof() && stream.peek() != '#') {
    if (!(stream >> std::quoted(words.emplace_back()))) throw Failure(place + ": a quote is not closed");
  }
  return words;
}

void Append(std::vector<Step>& steps, const std::filesystem::path& file, const std::string& player, int depth) {
  const auto text = ReadFile(file);
  if (!text) throw Failure("cannot read " + file.string());
  // The script itself has depth 0, so includes may nest eight deep and the ninth throws. This is
  // what ends a cycle.
  if (depth > deepestInclude) throw Failure(file.string() + " includes itself");
  int line = 0;
  for (const std::string_view source : Split(*text, '\n')) {
    // Blank and comment lines are counted too, so that the place matches the file.
    Step step{fmt::format("{}:{}", file.string(), ++line), player};
    step.words = WordsOf(source, step.place);
    if (step.words.empty()) continue;
    // `as bob tap door` becomes the words `tap door` for player bob. With fewer than two arguments
    // there is no command to hand over, and the line stays as it is.
    if (step.command() == "as" && step.count() >= 2) {
      step.player = step[1];
      step.words.erase(step.words.begin(), step.words.begin() + 2);
    }
    if (step.command() == "include" && step.count() == 1) {
      // The path is relative to the file that includes it. The player goes along as the default,
      // so `as bob include x` makes bob act in lines of x without an `as` of their own.
      Append(steps, file.parent_path() / step[1], step.player, depth + 1);
    } else {
      steps.push_back(std::move(step));
    }
  }
}

template <class Number>
Number NumberOf(const std::string& word) {
  const auto number = ParseNumber<Number>(word);
  if (!number) throw Failure(fmt::format("\"{}\" is not a {}number", word, std::integral<Number> ? "whole " : ""));
  return *number;
}

}  // namespace

float Step::Number(size_t index, float whenAbsent) const {
  return index > count() ? whenAbsent : NumberOf<float>(words[index]);
}

int Step::Integer(size_t index, int whenAbsent) const {
  return index > count() ? whenAbsent : NumberOf<int>(words[index]);
}

bool Step::Switch(size_t index) const {
  if (words.at(index) != "on" && words[index] != "off") throw Failure(command() + " takes on or off");
  return words[index] == "on";
}

// Matches without regard to case. The value comes back as a plain integer, which the template in
// the header casts to its enum.
int64_t Step::Enumerator(size_t index, const EnumTable& names) const {
  for (const auto& [name, value] : names.entries) {
    if (ToLower(name) == ToLower(words.at(index))) return value;
  }
  throw Failure(fmt::format("\"{}\" is not a name that {} knows", words.at(index), command()));
}

std::vector<Step> ReadScript(const std::filesystem::path& file) {
  std::vector<Step> steps;
  Append(steps, file, {}, 0);
  return steps;
}
