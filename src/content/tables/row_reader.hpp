// Takes the cells of one spreadsheet row, from left to right, into typed fields.
#pragma once

#include <array>
#include <string>

#include "base/csv.hpp"
#include "base/enum.hpp"

// An enum is written as its name. An empty cell reads as 0 or false. Anything malformed throws CsvError.
class RowReader {
 public:
  RowReader(const CsvFile& file, const CsvRow& row) : file(file), row(row) {}

  void Read(auto&... fields) { (ReadField(fields), ...); }
  void ExpectEnd() const;

 private:
  void ReadField(std::string& field);
  void ReadField(bool& field);
  void ReadField(int16_t& field);
  void ReadField(int& field);
  void ReadField(float& field);

  template <NamedEnum E>
  void ReadField(E& field) {
    field = static_cast<E>(NextEnumerator(EnumTable::Of<E>()));
  }

  template <class T, size_t count>
  void ReadField(std::array<T, count>& fields) {
    for (T& field : fields) ReadField(field);
  }

  const std::string& NextCell();
  template <class Number>
  Number NextNumber(std::string_view expected);
  int64_t NextEnumerator(const EnumTable& names);
  [[noreturn]] void RefuseCell(std::string_view expected) const;

  const CsvFile& file;
  const CsvRow& row;
  int cellsRead = 0;
};
