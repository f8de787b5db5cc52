/*
 * Checks the design tables against lists of rules that say what each column names. `CheckTables`
 * first imports all tables, which yields the heroes' templates, and then applies the rules one by
 * one, each in its own `Try`, so that a failing rule does not stop the rest. Names of assets and
 * terms are only collected, for the packer to look up; ids, circles, first rows and repeated keys
 * are judged here. The rules share one `TableChecker`, which keeps the parsed tables and their
 * sets of keys.
 */
#include "tools/pack/table_check.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <span>

#include "base/csv.hpp"
#include "base/files.hpp"
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "wire/definition/modes.hpp"

namespace {

// A '#' in a column's name stands for any number.
struct AssetColumn {
  std::string_view table;
  std::string_view column;
  AssetKind kind;
  // Put before the cell to make the full name: in the monsters' "name" column, "Archer" stands for
  // the term "Hero/Archer".
  std::string_view prefix;
};

// The cell is compared with the target's keys by `KeyOf`, so blanks around an id do not matter.
struct IdColumn {
  std::string_view table;
  std::string_view column;
  std::string_view target;  // the table whose first column holds the ids
};

using enum AssetKind;

// A rule that matches no header is itself a fault, so a column renamed in a table must be renamed
// here too. Without a prefix, the cell alone is the name.
constexpr AssetColumn assetColumns[] = {
    {"monsters", "name", Term, "Hero/"},
    {"monsters", "prefabName", Template},
    {"monsters", "iconName", Sprite},
    {"monsters", "attack#Icon", Sprite},
    {"items", "iconName", Sprite},
    {"runes", "iconName", Sprite},
    {"stages", "fileName", Scene},
    {"stages", "bossIcon", Sprite},
    {"stages", "bubbleIcon", Sprite},
    {"raids", "fileName", Scene},
    {"raids", "rewardIconName", Sprite},
    {"guild_dungeons", "mapName", Scene},
    {"defending_champions", "sceneFileName", Scene},
    {"mines", "fileName", Scene},
    {"guild_war_tiles", "iconName", Sprite},
    {"guild_war_tiles", "sceneName", Scene},
    {"flags", "iconName", Sprite},
    {"arena_grades", "iconName", Sprite},
    {"lucky_boxes", "iconName", Sprite},
    {"lucky_boxes", "imageName", Sprite},
    {"cash_products", "iconName", Sprite},
    {"tutorial", "image", Sprite},
    {"tutorial", "infoImage", Sprite},
    {"tutorial", "sentence", Term, "Tutorial/"},
};

// A table may be its own target, as with quests and the tutorial; those columns are also in
// `chainColumns`, because an id that exists can still lead in a circle.
constexpr IdColumn idColumns[] = {
    {"stages", "monster#", "monsters"},
    {"stages", "boss", "monsters"},
    {"stages", "firstClearDropItem", "items"},
    {"stages", "rewardItemGroupID", "item_groups"},
    {"item_groups", "item#ID", "items"},
    {"raids", "monster#", "monsters"},
    {"raids", "bossID", "monsters"},
    {"raids", "rewardItemGroupID", "item_groups"},
    {"guild_dungeons", "bossID", "monsters"},
    {"defending_champions", "bossID", "monsters"},
    {"defending_champions", "rewardItemGroupID", "item_groups"},
    {"defender_stages", "monsterSpawnListID", "spawn_lists"},
    {"defender_stages", "rewardItemGroupID", "item_groups"},
    {"guild_war_tiles", "monsterListID", "spawn_lists"},
    {"spawn_lists", "monsterID", "monsters"},
    {"lucky_boxes", "rewardGroupID", "item_groups"},
    {"lucky_boxes", "keyID", "items"},
    {"cash_products", "addItemID", "items"},
    {"achievements", "prevQuestID", "achievements"},
    {"day_quests", "prevQuestID", "day_quests"},
    {"tutorial", "next", "tutorial"},
};

// The type in a row's cell, and the table whose row its other cell then names.
using TypedTarget = std::pair<std::string_view, std::string_view>;

// For a type that is not listed, the id beside it is not looked up.
constexpr TypedTarget rewardTargets[] = {{"Item", "items"}, {"Rune", "runes"}};
constexpr TypedTarget heroOfSoulStone[] = {{"SoulStone", "monsters"}};
// Several types may lead to the same table; `Check` takes the first pair whose type equals the
// trimmed cell.
constexpr TypedTarget questTargets[] = {{"MonsterKill", "monsters"},
                                        {"GetHero", "monsters"},
                                        {"ArenaGradeUp", "arena_grades"},
                                        {"EliteArenaGradeUp", "arena_grades"}};

// A column that names a row of another table only for some types. A '#' stands for the same number in both columns.
struct TypedIdColumns {
  // With "reward#_Type" and "reward#_ID", the type in "reward2_Type" decides what the id in
  // "reward2_ID" names.
  std::string_view table;
  std::string_view typeColumn;
  std::string_view idColumn;
  // A view of one of the constant arrays above, which last as long as the program.
  std::span<const TypedTarget> targets;
};

// If the type column has a '#', the id column needs one too, since `TwinOf` puts the number in its
// place. Several rules may read the same table for different pairs of columns.
constexpr TypedIdColumns typedIdColumns[] = {
    {"achievements", "reward#_Type", "reward#_ID", rewardTargets},
    {"day_quests", "reward#_Type", "reward#_ID", rewardTargets},
    {"arena_grades", "rewardType", "rewardID", rewardTargets},
    {"guild_dungeons", "rewardType", "rewardID", rewardTargets},
    {"guild_war_tiles", "rewardType", "rewardID", rewardTargets},
    {"recommend_rewards", "rewardType", "rewardID", rewardTargets},
    {"items", "itemType", "value1", heroOfSoulStone},
    {"achievements", "actionType", "targetKey1", questTargets},
    {"day_quests", "actionType", "targetKey1", questTargets},
};

// Rows that lead to another row of their own table, which must not lead back.
constexpr IdColumn chainColumns[] = {
    {"achievements", "prevQuestID", "achievements"},
    {"day_quests", "prevQuestID", "day_quests"},
    {"tutorial", "next", "tutorial"},
};

// The game looks rows up by their first column, so it must tell them apart. These tables are only walked.
constexpr std::string_view unkeyedTables[] = {"spawn_lists", "recommend_rewards"};

// A table whose first row answers for the ids that it lacks, which must stay the first.
struct FirstRow {
  // The name without ".csv", as in the other rules; `Table` adds the ending.
  std::string_view table;
  int id;
};

constexpr FirstRow firstRows[] = {{"stages", Definition::TUTORIAL_STAGE1_ID}};

// The key as the game compares it: numbers by value, texts without the blanks around them.
std::string KeyOf(std::string_view cell) {
  const std::string_view key = Trim(cell);
  const auto number = ParseNumber<int64_t>(key);
  return number ? std::to_string(*number) : std::string(key);
}

// "attack#Icon" matches "attack2Icon", as "2" is left between the halves. "attackIcon" leaves
// nothing that is a number and does not match. Without a '#', the names must be equal.
bool Matches(std::string_view header, std::string_view column) {
  const auto halves = Split(column, '#');
  if (halves.size() == 1) return header == column;
  if (!header.starts_with(halves[0]) || !header.ends_with(halves[1])) return false;
  header.remove_prefix(halves[0].size());
  return ParseNumber<int>(header.substr(0, header.size() - halves[1].size())).has_value();
}

// The column of `twin`'s pattern with the number that `header` has in the place of `pattern`'s '#'.
std::string TwinOf(std::string_view header, std::string_view pattern, std::string_view twin) {
  const size_t mark = pattern.find('#');
  std::string column(twin);
  if (mark == pattern.npos) return column;
  const std::string_view number = header.substr(mark, header.size() + 1 - pattern.size());
  column.replace(column.find('#'), 1, number);
  return column;
}

class TableChecker {
 public:
  TableChecker(const std::filesystem::path& folder, Faults& faults) : folder(folder), faults(faults) {}

  // Every table is read, so that a fault in one hides none in another.
  void Import(TableFindings& findings) {
    // Faults in the tables are reported through this callback, with the folder put before the
    // message.
    const auto report = [&](const CsvError& fault) { faults.Add((folder / "").string() + fault.what()); };
    for (const MonsterAttribute& row : DesignTables::Load(TablesInFolder(folder), report).monsterAttributes) {
      // In lower case because `Packer::BundleOf` looks up the lowered name of an asset.
      if (row.heroType == Definition::HeroType::Hero) findings.heroTemplates.insert(ToLower(row.prefabName));
    }
  }

  // Whether the asset exists is not asked here; the origin goes along so that the packer can
  // report the cell's row later.
  void Collect(const AssetColumn& rule, TableFindings& findings) {
    ForEachCell(rule.table, rule.column, [&](const std::string& cell, const Origin& origin) {
      findings.references.push_back({rule.kind, std::string(rule.prefix) + cell, origin});
    });
  }

  void CheckKeys(std::string_view table) {
    const CsvFile& file = Table(table);
    const auto fileName = std::make_shared<const std::string>(file.name);
    std::map<std::string, int> lineOfKey;
    for (const CsvRow& row : file.rows) {
      const auto [first, isNew] = lineOfKey.emplace(KeyOf(row.cells.front()), row.line);
      if (isNew) continue;
      faults.Add({fileName, row.line}, fmt::format("{} {} is also at {}", file.header.front(), Trim(row.cells.front()),
                                                   Origin{fileName, first->second}.ToString()));
    }
  }

  // Reports each circle once, at the row whose link closes it.
  void CheckChain(const IdColumn& rule) {
    const CsvFile& file = Table(rule.table);
    const auto column = std::ranges::find(file.header, rule.column);
    // Nothing is reported here: the chain columns are also in `idColumns`, whose check names a
    // missing column.
    if (column == file.header.end()) return;
    const size_t index = column - file.header.begin();
    std::map<std::string, const CsvRow*> rowOfKey;
    // If a key is repeated, links lead to its first row.
    for (const CsvRow& row : file.rows) rowOfKey.emplace(KeyOf(row.cells.front()), &row);

    const auto fileName = std::make_shared<const std::string>(file.name);
    // Shared by all starts: a walk that reaches a row from an earlier one stops, since everything
    // beyond has been followed. This keeps a circle from being reported again, and visits each key
    // once.
    std::set<std::string> walked;
    for (const CsvRow& start : file.rows) {
      std::vector<std::string> path;
      for (const CsvRow* row = &start; row && !walked.contains(KeyOf(row->cells.front()));) {
        // The row joins the path before its link is examined, so that a row which names itself is
        // found as well.
        path.push_back(KeyOf(row->cells.front()));
        walked.insert(path.back());
        const std::string link = KeyOf(row->cells[index]);
        // With links 1 to 2, 2 to 3 and 3 to 2, the path is 1, 2, 3 when the link 2 turns up in
        // it. The fault is placed at row 3 and lists "2, 3, 2", without the 1 that merely leads
        // in.
        if (const auto loop = std::ranges::find(path, link); loop != path.end()) {
          faults.Add({fileName, row->line}, fmt::format("{} leads round in a circle: {}, {}", rule.column,
                                                        fmt::join(loop, path.end(), ", "), link));
          break;
        }
        // A link without a row ends the chain quietly; `CheckId` reports it if it is neither empty
        // nor 0.
        const auto next = rowOfKey.find(link);
        row = next == rowOfKey.end() ? nullptr : next->second;
      }
    }
  }

  void CheckFirstRow(const FirstRow& rule) {
    const CsvFile& file = Table(rule.table);
    // An empty table passes.
    if (file.rows.empty() || KeyOf(file.rows.front().cells.front()) == std::to_string(rule.id)) return;
    faults.Add({std::make_shared<const std::string>(file.name), file.rows.front().line},
               fmt::format("the first row must be {}, which answers for the ids that the table lacks", rule.id));
  }

  void Check(const IdColumn& rule) {
    ForEachCell(rule.table, rule.column,
                [&](const std::string& cell, const Origin& origin) { CheckId(cell, rule.target, origin); });
  }

  // Goes through the type columns and finds the partner of each. A missing partner is reported
  // once, at the header, and the other pairs are still checked.
  void Check(const TypedIdColumns& rule) {
    const CsvFile& file = Table(rule.table);
    const auto fileName = std::make_shared<const std::string>(file.name);
    for (size_t type = 0; type < file.header.size(); ++type) {
      if (!Matches(file.header[type], rule.typeColumn)) continue;
      const std::string idColumn = TwinOf(file.header[type], rule.typeColumn, rule.idColumn);
      const auto id = std::ranges::find(file.header, idColumn);
      if (id == file.header.end()) {
        faults.Add({fileName, 1}, fmt::format("no column {}", idColumn));
        continue;
      }
      for (const CsvRow& row : file.rows) {
        const auto target = std::ranges::find(rule.targets, Trim(row.cells[type]), &TypedTarget::first);
        if (target == rule.targets.end()) continue;
        // The column found in the header gives the cell's index in the row.
        CheckId(row.cells[id - file.header.begin()], target->second, {fileName, row.line});
      }
    }
  }

 private:
  // Parses a table on first use. The references stay valid while other tables are loaded, because
  // a `std::map` does not move its entries; `CheckId` relies on that when it opens a target in the
  // middle of a loop over another table. If parsing throws, nothing is stored, and the next rule
  // that needs the table parses it again.
  const CsvFile& Table(std::string_view name) {
    if (const auto known = tables.find(name); known != tables.end()) return known->second;
    const std::string fileName = std::string(name) + ".csv";
    return tables.emplace(name, ParseCsv((folder / fileName).string(), TablesInFolder(folder)(fileName))).first->second;
  }

  void CheckId(const std::string& cell, std::string_view target, const Origin& origin) {
    auto& ids = idsOf[std::string(target)];
    // The set is filled on first use. For a target without rows it stays empty, and is looked
    // through again on each call.
    if (ids.empty()) {
      for (const CsvRow& row : Table(target).rows) ids.insert(KeyOf(row.cells.front()));
    }
    const std::string id = KeyOf(cell);
    // Tested again after `KeyOf`, since `ForEachCell` compares the cell as it is written: " 0"
    // gets past it but names nothing either.
    if (id.empty() || id == "0" || ids.contains(id)) return;
    faults.Add(origin, fmt::format("{}.csv has no row {}", target, cell));
  }

  // An empty cell or a 0 names nothing.
  void ForEachCell(std::string_view table, std::string_view column, const auto& visit) {
    const CsvFile& file = Table(table);
    const auto fileName = std::make_shared<const std::string>(file.name);
    const auto isWanted = [&](const std::string& header) { return Matches(header, column); };
    if (std::ranges::none_of(file.header, isWanted)) faults.Add({fileName, 1}, fmt::format("no column {}", column));
    // A pattern may match several columns, and the cells of each are visited.
    for (size_t i = 0; i < file.header.size(); ++i) {
      if (!isWanted(file.header[i])) continue;
      for (const CsvRow& row : file.rows) {
        if (!row.cells[i].empty() && row.cells[i] != "0") visit(row.cells[i], Origin{fileName, row.line});
      }
    }
  }

  std::filesystem::path folder;
  Faults& faults;
  std::map<std::string, CsvFile, std::less<>> tables;
  std::map<std::string, std::set<std::string>> idsOf;  // the keys of each table
};

}  // namespace

// The findings are returned even after faults, with whatever could be collected.
TableFindings CheckTables(const std::filesystem::path& folder, Faults& faults) {
  TableFindings findings;
  TableChecker checker(folder, faults);
  faults.Try([&] { checker.Import(findings); });
  for (const AssetColumn& rule : assetColumns) faults.Try([&] { checker.Collect(rule, findings); });
  for (const IdColumn& rule : idColumns) faults.Try([&] { checker.Check(rule); });
  for (const TypedIdColumns& rule : typedIdColumns) faults.Try([&] { checker.Check(rule); });
  for (const IdColumn& rule : chainColumns) faults.Try([&] { checker.CheckChain(rule); });
  for (const FirstRow& rule : firstRows) faults.Try([&] { checker.CheckFirstRow(rule); });
  // Goes by the files in the folder and not by the rules, so tables that no rule mentions have
  // their keys checked too.
  for (const auto& file : FilesBelow(folder)) {
    const std::string table = file.stem().string();
    if (file.extension() != ".csv" || std::ranges::find(unkeyedTables, table) != std::end(unkeyedTables)) continue;
    faults.Try([&] { checker.CheckKeys(table); });
  }
  return findings;
}
