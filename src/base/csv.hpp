// Reading comma-separated text, as spreadsheets write it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reads as "file:line:column: problem". Lines and columns count from 1, and a column is a cell, not a character.
class CsvError : public std::runtime_error {
 public:
  CsvError(std::string_view file, int line, int column, std::string_view problem);
};

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

struct CsvFile {
  std::string name;
  std::vector<std::string> header;
  std::vector<CsvRow> rows;
};

// The first row is the header, and every other row must be as wide. A cell in double quotes may hold commas, line
// ends and doubled quotes. Blank lines and lines that start with '#' are skipped. Throws CsvError.
CsvFile ParseCsv(std::string_view name, std::string_view text);
