// Checking the design tables: that every row imports, and that the rows which a row names exist.
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tools/pack/faults.hpp"

struct TableFindings {
  std::vector<Reference> references;
  std::set<std::string> heroTemplates;  // in lower case
};

TableFindings CheckTables(const std::filesystem::path& folder, Faults& faults);
