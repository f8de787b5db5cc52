/*
 * Turns the cells of one row into typed values and throws CsvError when one does not fit. The
 * ReadField overloads get their text through NextCell, which alone advances cellsRead, so the
 * order of the calls decides which column a field gets. ExpectEnd belongs after the last read,
 * where it rejects columns that no field took.
 */
#include "content/tables/row_reader.hpp"

#include <fmt/format.h>

#include <cmath>

#include "base/numbers.hpp"
#include "base/strings.hpp"

void RowReader::ExpectEnd() const {
  if (cellsRead == CountOf(row.cells)) return;
  throw CsvError(file.name, row.line, cellsRead + 1, fmt::format("the table has only {} columns", cellsRead));
}

void RowReader::ReadField(std::string& field) { field = NextCell(); }

void RowReader::ReadField(bool& field) {
  const std::string cell = ToLower(Trim(NextCell()));
  field = cell == "true";
  // The field is already false for anything but "true", so this tells a real false from a typo.
  if (!field && cell != "false" && !cell.empty()) RefuseCell("true or false");
}

void RowReader::ReadField(int16_t& field) { field = NextNumber<int16_t>("a 16-bit integer"); }

void RowReader::ReadField(int& field) { field = NextNumber<int>("an integer"); }

void RowReader::ReadField(float& field) { field = NextNumber<float>("a number"); }

const std::string& RowReader::NextCell() {
  // Errors count columns from 1, hence the added one.
  if (!HasIndex(row.cells, cellsRead)) throw CsvError(file.name, row.line, cellsRead + 1, "a column is missing");
  return row.cells[cellsRead++];
}

template <class Number>
Number RowReader::NextNumber(std::string_view expected) {
  const std::string_view cell = Trim(NextCell());
  if (cell.empty()) return 0;
  const auto number = ParseNumber<Number>(cell);
  // Text such as "nan" or "inf" can be a valid float but is no usable table value.
  if (!number || !std::isfinite(*number)) RefuseCell(expected);
  return *number;
}

int64_t RowReader::NextEnumerator(const EnumTable& names) {
  const std::string_view cell = Trim(NextCell());
  if (cell.empty()) return 0;
  if (const auto value = names.Value(cell)) return *value;

  std::string choices;
  for (const auto& entry : names.entries) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", entry.name);
  RefuseCell("one of " + choices);
}

void RowReader::RefuseCell(std::string_view expected) const {
  // NextCell has already moved on: after the third cell, cellsRead is 3, the column to report, and
  // the index is 2.
  const int index = cellsRead - 1;
  throw CsvError(file.name, row.line, cellsRead,
                 fmt::format("{} must be {}, not \"{}\"", file.header[index], expected, row.cells[index]));
}
