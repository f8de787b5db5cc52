/*
 * Reads the term files and returns the keys they declare. `CheckTerms` passes one map through all
 * files, so a key repeated in another file is found as well. A wrong header gives up that file,
 * while a bad row is reported and the rest are still read.
 */
#include "tools/pack/term_check.hpp"

#include "base/csv.hpp"
#include "base/files.hpp"

namespace {

// The order counts: the header is compared as a whole, and `CheckFile` takes the first cell as the
// key.
const std::vector<std::string> columns{"key", "English", "Korean"};

void CheckFile(const std::filesystem::path& path, std::map<std::string, Origin>& declared, Faults& faults) {
  const CsvFile file = ParseCsv(path.string(), ReadFile(path).value_or(""));
  if (file.header != columns) throw CsvError(file.name, 1, 1, "the header must be key,English,Korean");
  const auto fileName = std::make_shared<const std::string>(file.name);
  for (const CsvRow& row : file.rows) {
    const Origin origin{fileName, row.line};
    // The first declaration stays, and later ones are reported against it.
    const auto [first, isNew] = declared.emplace(row.cells.front(), origin);
    if (!isNew) faults.Add(origin, "the term \"" + first->first + "\" is also at " + first->second.ToString());
    if (std::ranges::any_of(row.cells, &std::string::empty))
      faults.Add(origin, "a term needs a key and both languages");
  }
}

}  // namespace

std::set<std::string> CheckTerms(const std::filesystem::path& folder, Faults& faults) {
  std::map<std::string, Origin> declared;
  for (const auto& path : FilesBelow(folder)) {
    if (path.extension() == ".csv") faults.Try([&] { CheckFile(path, declared, faults); });
  }
  std::set<std::string> keys;
  // The map is already sorted, so the end is the right hint for each insertion.
  for (const auto& [key, origin] : declared) keys.insert(keys.end(), key);
  return keys;
}
