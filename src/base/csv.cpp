/*
 * Parses CSV text into a header and rows of equal width. ParseCsv alternates FindRow, which skips
 * to the next row, with ReadRow, which consumes it; both advance one scanner over the text. Any
 * malformed input throws CsvError with its line and column.
 */
#include "base/csv.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.hpp"
#include "base/utf16.hpp"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

class CsvScanner {
 public:
  CsvScanner(std::string_view name, std::string_view text) : name(name), rest(text) { Take(byteOrderMark); }

  // Moves to the next row, if there is one.
  bool FindRow() {
    // Skips blank lines and lines that start with #, so a first cell that starts with # must be
    // quoted.
    do {
      if (rest.starts_with('#')) TakeUntil("\r\n");
    } while (TakeLineEnd());
    return !rest.empty();
  }

  CsvRow ReadRow() {
    CsvRow row{.line = line};
    do {
      // Columns count cells, not characters.
      column = CountOf(row.cells) + 1;
      row.cells.push_back(Take("\"") ? ReadQuotedCell() : std::string(TakeUntil(",\r\n")));
      if (FindInvalidUtf8(row.cells.back()) != std::string::npos)
        throw CsvError(name, line, column, "the cell is not UTF-8");
    } while (Take(","));
    // An unquoted cell stops only at a comma, a line end or the end of the text, so other text
    // here follows a quoted one.
    if (!rest.empty() && !TakeLineEnd()) throw CsvError(name, line, column, "text follows the closing quote");
    return row;
  }

 private:
  std::string ReadQuotedCell() {
    std::string cell;
    while (true) {
      cell += TakeUntil("\"");
      if (!Take("\"")) throw CsvError(name, line, column, "the quote is never closed");
      // A doubled quote stands for one: "a""b" reads as a"b.
      if (!Take("\"")) break;
      cell += '"';
    }
    // Counted after the loop, so an unclosed quote is reported at the line where its cell starts.
    line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  bool Take(std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops));
    rest.remove_prefix(taken.size());
    return taken;
  }

  bool TakeLineEnd() {
    // The pair is tried first, so that it counts as one line.
    if (!Take("\r\n") && !Take("\n") && !Take("\r")) return false;
    ++line;
    return true;
  }

  std::string_view name;
  std::string_view rest;
  int line = 1;
  int column = 1;
};

}  // namespace

CsvError::CsvError(std::string_view file, int line, int column, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}:{}: {}", file, line, column, problem)) {}

CsvFile ParseCsv(std::string_view name, std::string_view text) {
  CsvScanner scanner(name, text);
  if (!scanner.FindRow()) throw CsvError(name, 1, 1, "the header is missing");

  CsvFile file{.name = std::string(name), .header = scanner.ReadRow().cells};
  const int width = CountOf(file.header);
  while (scanner.FindRow()) {
    CsvRow row = scanner.ReadRow();
    const int found = CountOf(row.cells);
    if (found != width) {
      // Points at the first missing or surplus cell: under a header of 3, a row of 2 gives column
      // 3 and a row of 5 gives column 4.
      throw CsvError(name, row.line, std::min(found, width) + 1,
                     fmt::format("the row has {} columns, the header {}", found, width));
    }
    file.rows.push_back(std::move(row));
  }
  return file;
}
