#include "sandbox/store.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "base/log.hpp"
#include "base/strings.hpp"

namespace Sandbox {
namespace {

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database));
}

// The fewest characters that an index of parts finds a text by.
constexpr size_t trigramLength = 3;

size_t CharactersIn(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (static_cast<uint8_t>(byte) & 0xC0) != 0x80; });
}

// As SQL quotes a name, or a phrase of a full-text search.
std::string Quoted(const std::string& text) { return '"' + ReplaceAll(text, "\"", "\"\"") + '"'; }

// The index of a field's parts holds no copy of the texts, which the field's own rows have for taking one out again,
// nor their lengths, which only ranking would ask for.
constexpr char partsTablePrefix[] = "field parts ";
// An older sandbox named an index of parts for its kind and field, and kept the texts in it.
constexpr char olderPartsTablePrefix[] = "parts of ";
constexpr char olderPartsTableSeparator[] = ": ";

constexpr auto AsValue = [](const auto& held) -> Store::Value {
  if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Store::SearchedText>) {
    return held.text;
  } else {
    return held;
  }
};

// Half the pages of SQLite's own size: a table, an index and each index of parts take at least one page, and most of
// them are small, while the records are under a kilobyte and fill these as well as the larger ones.
constexpr int pageSize = 2048;

// Most numbers are 0, and no look-up asks for it.
bool IsLeftUnfiled(const Store::Value& value) { return value == Store::Value(int64_t{0}); }

}  // namespace

// A prepared statement of the store's, bound to its arguments, and made ready again for the next use when it goes.
class Store::Statement {
 public:
  Statement(sqlite3* database, Prepared* cached)
      : database(database), statement(cached->statement.get()), cached(cached) {
    cached->isInUse = true;
  }
  // One of its own, for a statement whose cached twin is in use.
  Statement(sqlite3* database, sqlite3_stmt* owned) : database(database), statement(owned) {}
  Statement(Statement&& other) noexcept
      : database(other.database),
        statement(std::exchange(other.statement, nullptr)),
        cached(std::exchange(other.cached, nullptr)) {}
  Statement& operator=(Statement&&) = delete;
  ~Statement() {
    if (!statement) return;
    if (!cached) {
      sqlite3_finalize(statement);
      return;
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    cached->isInUse = false;
  }

  // The arguments must outlive the statement.
  Statement& Bind(const auto&... arguments) {
    int index = 0;
    (Check(database, BindOne(++index, arguments)), ...);
    return *this;
  }

  // Whether it gave another row.
  bool Step() {
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
  }

  int64_t Integer(int column = 0) const { return sqlite3_column_int64(statement, column); }

  std::string Text(int column = 0) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
  }

  bool IsNull(int column = 0) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }

  Value ValueAt(int column) const {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return Integer(column);
    return Text(column);
  }

  Bytes Blob() const {
    const auto* start = static_cast<const uint8_t*>(sqlite3_column_blob(statement, 0));
    return Bytes(start, start + sqlite3_column_bytes(statement, 0));
  }

 private:
  int BindOne(int index, int64_t number) { return sqlite3_bind_int64(statement, index, number); }
  // By its length: a text may hold a NUL.
  int BindOne(int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int BindOne(int index, const Bytes& bytes) {
    return sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }
  int BindOne(int index, const Value& value) {
    return std::visit([&](const auto& held) { return BindOne(index, held); }, value);
  }

  sqlite3* database;
  sqlite3_stmt* statement;
  Prepared* cached = nullptr;
};

namespace {

std::vector<int64_t> IdsOf(auto&& query) {
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Integer());
  return ids;
}

}  // namespace

Store::Store(const std::filesystem::path& folder) : database(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(folder.empty() ? ":memory:" : (folder / "sandbox.db").c_str(), &opened);
  database.reset(opened);
  Check(opened, result);
  // The size of its pages is chosen once, before its first table; a store of another size is converted.
  Execute(fmt::format("PRAGMA page_size = {}", pageSize).c_str());
  // A field's rows carry its number, and its kind and name are written once, in field_names. The primary key finds a
  // record's fields together, and the index finds records by a field's value. A value is a number or a text, as SQLite
  // keeps either in a column without a type.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS records (kind TEXT, id INTEGER, bytes BLOB, PRIMARY KEY (kind, id));"
      "CREATE TABLE IF NOT EXISTS field_names (number INTEGER PRIMARY KEY, kind TEXT, name TEXT, UNIQUE (kind, name));"
      "CREATE TABLE IF NOT EXISTS filed (id INTEGER, field INTEGER, value, PRIMARY KEY (id, field)) WITHOUT ROWID;"
      "CREATE INDEX IF NOT EXISTS filed_by_value ON filed (field, value)");
  LoadFields();
  if (!ConvertOlderLayout()) ConvertPageSize();
}

Store::~Store() = default;

Store::Statement Store::Prepare(const std::string& sql) const {
  auto [place, isNew] = statements.try_emplace(sql, Prepared{{nullptr, sqlite3_finalize}});
  Prepared& prepared = place->second;
  const auto prepare = [&] {
    sqlite3_stmt* made = nullptr;
    Check(database.get(), sqlite3_prepare_v3(database.get(), sql.c_str(), static_cast<int>(sql.size()),
                                             SQLITE_PREPARE_PERSISTENT, &made, nullptr));
    return made;
  };
  if (prepared.isInUse) return {database.get(), prepare()};
  if (!prepared.statement) {
    try {
      prepared.statement.reset(prepare());
    } catch (...) {
      statements.erase(place);
      throw;
    }
  }
  return {database.get(), &prepared};
}

void Store::LoadFields() {
  fields.clear();
  std::map<int64_t, Field*> byNumber;
  Statement names = Prepare("SELECT number, kind, name FROM field_names");
  while (names.Step()) {
    Field& field = fields[names.Text(1)][names.Text(2)];
    field.number = names.Integer();
    byNumber[field.number] = &field;
  }
  Statement tables = Prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE ?");
  const std::string pattern = std::string(partsTablePrefix) + "%";
  tables.Bind(pattern);
  while (tables.Step()) {
    const std::string name = tables.Text();
    const auto field = byNumber.find(std::strtoll(name.c_str() + std::strlen(partsTablePrefix), nullptr, 10));
    if (field != byNumber.end() && name == partsTablePrefix + std::to_string(field->first)) {
      field->second->partsTable = Quoted(name);
    }
  }
}

// The layout before field_names kept each field's kind and name as text in every row and in both of its indexes, and
// a copy of each searched text in the index of its parts: half of the store.
bool Store::ConvertOlderLayout() {
  if (!Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'fields'").Step()) return false;
  Log::Info("sandbox: the store's index of fields is in an older layout; converting it, once");
  Execute(
      "BEGIN;"
      "INSERT OR IGNORE INTO field_names (kind, name) SELECT DISTINCT kind, field FROM fields;"
      "INSERT OR REPLACE INTO filed SELECT fields.id, number, value FROM fields"
      " JOIN field_names ON field_names.kind = fields.kind AND field_names.name = fields.field"
      " WHERE NOT (typeof(value) = 'integer' AND value = 0);"
      "DROP TABLE fields");
  LoadFields();
  std::vector<std::string> olderTables;
  Statement tables = Prepare("SELECT name FROM sqlite_master WHERE sql LIKE 'CREATE VIRTUAL TABLE%' AND name LIKE ?");
  const std::string pattern = std::string(olderPartsTablePrefix) + "%";
  tables.Bind(pattern);
  while (tables.Step()) olderTables.push_back(tables.Text());
  for (const std::string& table : olderTables) {
    Execute(("DROP TABLE " + Quoted(table)).c_str());
    const std::string_view named = std::string_view(table).substr(std::strlen(olderPartsTablePrefix));
    const size_t separator = named.find(olderPartsTableSeparator);
    if (separator == std::string_view::npos) continue;
    const auto kind = fields.find(named.substr(0, separator));
    if (kind == fields.end()) continue;
    const auto field = kind->second.find(named.substr(separator + std::strlen(olderPartsTableSeparator)));
    if (field != kind->second.end()) MakePartsTable(field->second);
  }
  Execute("COMMIT");
  haveFieldsChanged = false;
  // The rows of the older layout leave their pages free, which only this gives back.
  Rewrite();
  Log::Info("sandbox: the store's index of fields is converted");
  return true;
}

void Store::ConvertPageSize() {
  const int64_t was = PageSize();
  if (was == pageSize) return;
  Log::Info("sandbox: the store's pages are of {} bytes; rewriting it in pages of {}, once", was, pageSize);
  if (Rewrite()) Log::Info("sandbox: the store is rewritten");
}

int64_t Store::PageSize() const {
  Statement size = Prepare("PRAGMA page_size");
  size.Step();
  return size.Integer();
}

// Copies the store into one in pages of the size that it is to have, and leaves out the free ones. A store in
// write-ahead mode keeps the size of its pages, so the copy goes through the rollback journal, which keeps the store as
// it was until the copy is whole: a crash leaves one or the other. The store serves as well in the pages that it has,
// so a rewrite that cannot be made now leaves it as it was, and the next start tries again.
bool Store::Rewrite() {
  const int64_t was = PageSize();
  const double megabytes = [&] {
    Statement pages = Prepare("PRAGMA page_count");
    pages.Step();
    return static_cast<double>(pages.Integer() * was) / 1e6;
  }();
  try {
    Execute(fmt::format("PRAGMA journal_mode = DELETE; PRAGMA page_size = {}; VACUUM", pageSize).c_str());
  } catch (const std::runtime_error& failure) {
    Log::Warning(
        "sandbox: the store stays whole, in its pages of {} bytes, and is rewritten at a later start: the rewrite "
        "failed ({}). It needs the store to itself, and room on the disk for two copies of its {:.0f} MB",
        was, failure.what(), megabytes);
  }
  Execute("PRAGMA journal_mode = WAL");
  return PageSize() == pageSize;
}

namespace {

template <class Fields>
auto FindIn(Fields& fields, const std::string& kind, const std::string& field)
    -> decltype(&fields.begin()->second.begin()->second) {
  const auto ofKind = fields.find(kind);
  if (ofKind == fields.end()) return nullptr;
  const auto found = ofKind->second.find(field);
  return found == ofKind->second.end() ? nullptr : &found->second;
}

}  // namespace

const Store::Field* Store::FindField(const std::string& kind, const std::string& field) const {
  return FindIn(fields, kind, field);
}

Store::Field* Store::FindField(const std::string& kind, const std::string& field) {
  return FindIn(fields, kind, field);
}

Store::Field& Store::MakeField(const std::string& kind, const std::string& name) {
  Field& field = fields[kind][name];
  if (field.number != 0) return field;
  Prepare("INSERT INTO field_names (kind, name) VALUES (?, ?)").Bind(kind, name).Step();
  field.number = sqlite3_last_insert_rowid(database.get());
  haveFieldsChanged = true;
  return field;
}

// Made with the texts that are filed under the field already.
const std::string& Store::MakePartsTable(Field& field) {
  if (field.partsTable) return *field.partsTable;
  const std::string table = Quoted(partsTablePrefix + std::to_string(field.number));
  Execute(("CREATE VIRTUAL TABLE " + table + " USING fts5(value, tokenize = 'trigram', content = '', columnsize = 0)")
              .c_str());
  Prepare("INSERT INTO " + table + " (rowid, value) SELECT id, value FROM filed WHERE field = ?")
      .Bind(field.number)
      .Step();
  haveFieldsChanged = true;
  return *(field.partsTable = table);
}

std::optional<Bytes> Store::Read(const Key& key) const {
  ++reads;
  Statement query = Prepare("SELECT bytes FROM records WHERE kind = ? AND id = ?");
  query.Bind(key.kind, key.id);
  return query.Step() ? std::optional(query.Blob()) : std::nullopt;
}

std::vector<int64_t> Store::Ids(const std::string& kind) const {
  return IdsOf(Prepare("SELECT id FROM records WHERE kind = ? ORDER BY id").Bind(kind));
}

std::vector<int64_t> Store::IdsWhere(const std::string& kind, const std::string& field, const Value& value) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return {};
  return IdsOf(Prepare("SELECT id FROM filed WHERE field = ? AND value = ? ORDER BY id").Bind(filed->number, value));
}

std::vector<int64_t> Store::IdsContaining(const std::string& kind, const std::string& field, const std::string& part,
                                          int limit) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return {};
  const int64_t most = limit;
  // A phrase of the index ends at a NUL, so a part that holds one is looked for in every text.
  if (!filed->partsTable || CharactersIn(part) < trigramLength || part.find('\0') != std::string::npos) {
    return IdsOf(Prepare("SELECT id FROM filed WHERE field = ? AND instr(value, ?) > 0 ORDER BY id LIMIT ?")
                     .Bind(filed->number, part, most));
  }
  // A phrase in quotes matches its trigrams in a row: the part, anywhere in the text.
  const std::string phrase = Quoted(part);
  const std::string& table = *filed->partsTable;
  return IdsOf(
      Prepare("SELECT rowid FROM " + table + " WHERE " + table + " MATCH ? ORDER BY rowid LIMIT ?").Bind(phrase, most));
}

std::vector<int64_t> Store::IdsDescending(const std::string& kind, const std::string& field, int64_t floor,
                                          int limit) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return {};
  const int64_t most = limit;
  return IdsOf(Prepare("SELECT id FROM filed WHERE field = ? AND value > ? ORDER BY value DESC, id LIMIT ?")
                   .Bind(filed->number, floor, most));
}

// Each value below the ceiling gives its lowest ids, as many as are asked for: a walk of the index as long as the
// number of values, however many records hold them.
std::vector<int64_t> Store::IdsBelow(const std::string& kind, const std::string& field, int64_t ceiling,
                                     int limit) const {
  const Field* filed = FindField(kind, field);
  if (!filed || limit <= 0) return {};
  const int64_t most = limit;
  std::set<int64_t> found;
  int64_t value = std::numeric_limits<int64_t>::min();
  while (true) {
    Statement next = Prepare("SELECT min(value) FROM filed WHERE field = ? AND value > ? AND value < ?");
    next.Bind(filed->number, value, ceiling).Step();
    if (next.IsNull()) break;
    value = next.Integer();
    Statement ids = Prepare("SELECT id FROM filed WHERE field = ? AND value = ? ORDER BY id LIMIT ?");
    ids.Bind(filed->number, value, most);
    while (ids.Step()) found.insert(ids.Integer());
    while (std::ssize(found) > most) found.erase(std::prev(found.end()));
  }
  return {found.begin(), found.end()};
}

std::vector<int64_t> Store::IdsNearest(const std::string& kind, const std::string& field, int64_t number,
                                       int count) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return {};
  // The closest of each side, one side up the index and the other down it, hold the closest of all.
  const int64_t most = count;
  Statement above = Prepare("SELECT id, value FROM filed WHERE field = ? AND value >= ? ORDER BY value, id LIMIT ?");
  above.Bind(filed->number, number, most);
  Statement below =
      Prepare("SELECT id, value FROM filed WHERE field = ? AND value < ? ORDER BY value DESC, id LIMIT ?");
  below.Bind(filed->number, number, most);
  std::vector<std::pair<int64_t, int64_t>> found;  // distance and id
  for (Statement* side : {&above, &below}) {
    while (side->Step()) found.emplace_back(std::abs(side->Integer(1) - number), side->Integer());
  }
  std::ranges::sort(found);
  found.resize(std::min(found.size(), static_cast<size_t>(std::max(count, 0))));
  std::vector<int64_t> ids;
  ids.reserve(found.size());
  for (const auto& [distance, id] : found) ids.push_back(id);
  return ids;
}

int64_t Store::CountWhere(const std::string& kind, const std::string& field, const Value& value) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return 0;
  Statement query = Prepare("SELECT count(*) FROM filed WHERE field = ? AND value = ?");
  query.Bind(filed->number, value).Step();
  return query.Integer();
}

int64_t Store::CountAhead(const std::string& kind, const std::string& field, int64_t number, int64_t id) const {
  const Field* filed = FindField(kind, field);
  if (!filed) return 0;
  Statement query = Prepare(
      "SELECT (SELECT count(*) FROM filed WHERE field = ?1 AND value > ?2)"
      " + (SELECT count(*) FROM filed WHERE field = ?1 AND value = ?2 AND id < ?3)");
  query.Bind(filed->number, number, id).Step();
  return query.Integer();
}

std::vector<int64_t> Store::IdsUnfiled(const std::string& kind) const {
  const auto ofKind = fields.find(kind);
  if (ofKind == fields.end()) return Ids(kind);
  std::string numbers;
  for (const auto& [name, field] : ofKind->second)
    numbers += (numbers.empty() ? "" : ", ") + std::to_string(field.number);
  return IdsOf(Prepare("SELECT id FROM records WHERE kind = ? AND NOT EXISTS"
                       " (SELECT 1 FROM filed WHERE filed.id = records.id AND field IN (" +
                       numbers + ")) ORDER BY id")
                   .Bind(kind));
}

std::optional<Store::Value> Store::FiledUnder(const Key& key, const std::string& field) const {
  const Field* filed = FindField(key.kind, field);
  if (!filed) return std::nullopt;
  Statement query = Prepare("SELECT value FROM filed WHERE id = ? AND field = ?");
  query.Bind(key.id, filed->number);
  if (query.Step()) return query.ValueAt(0);
  // A number of 0 is not filed, so a record that is filed under any field of its kind holds 0 in this one.
  const auto& ofKind = fields.at(key.kind);
  Statement any = Prepare("SELECT field FROM filed WHERE id = ?");
  any.Bind(key.id);
  while (any.Step()) {
    const int64_t number = any.Integer();
    if (std::ranges::any_of(ofKind, [&](const auto& named) { return named.second.number == number; })) {
      return int64_t{0};
    }
  }
  return std::nullopt;
}

void Store::RefileWhere(const std::string& kind, const std::string& field, const Value& value,
                        const std::string& assignedField, int64_t assigned) {
  const auto ofKind = fields.find(kind);
  if (ofKind == fields.end()) return;
  const Field* chosen = FindField(kind, field);
  // Those that hold `value`. A 0 has no row, so the ones that hold it are filed under another field of the kind and not
  // under this one.
  std::string chosenIds;
  if (!IsLeftUnfiled(value)) {
    if (!chosen) return;
    chosenIds = fmt::format("SELECT id FROM filed WHERE field = {} AND value = ?3", chosen->number);
  } else {
    std::string numbers;
    for (const auto& [name, named] : ofKind->second)
      numbers += (numbers.empty() ? "" : ", ") + std::to_string(named.number);
    chosenIds = fmt::format("SELECT DISTINCT id FROM filed WHERE field IN ({}) AND ?3 = 0", numbers);
    if (chosen) chosenIds += fmt::format(" AND id NOT IN (SELECT id FROM filed WHERE field = {})", chosen->number);
  }
  if (assigned == 0) {
    const Field* filed = FindField(kind, assignedField);
    if (!filed) return;
    Prepare("DELETE FROM filed WHERE field = ?1 AND ?2 = 0 AND id IN (" + chosenIds + ")")
        .Bind(filed->number, assigned, value)
        .Step();
    return;
  }
  // Those that hold it already are left alone.
  const int64_t number = MakeField(kind, assignedField).number;
  Prepare("REPLACE INTO filed SELECT chosen.id, ?1, ?2 FROM (" + chosenIds +
          ") AS chosen WHERE NOT EXISTS"
          " (SELECT 1 FROM filed AS held WHERE held.id = chosen.id AND held.field = ?1 AND held.value = ?2)")
      .Bind(number, assigned, value)
      .Step();
}

void Store::Begin() {
  if (isWriting) return;
  Execute("BEGIN");
  isWriting = true;
}

void Store::Write(const Changes& changes) {
  for (const auto& [key, record] : changes) Apply(key, record);
}

void Store::Commit() {
  if (!isWriting) return;
  Execute("COMMIT");
  isWriting = false;
  haveFieldsChanged = false;
}

void Store::Rollback() {
  if (!isWriting) return;
  isWriting = false;
  sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  // Fields and indexes of parts made in the transaction are gone with it.
  if (std::exchange(haveFieldsChanged, false)) LoadFields();
}

void Store::Execute(const char* sql) {
  Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void Store::Apply(const Key& key, const std::optional<Record>& record) {
  if (!record) {
    File(key, {});
    Prepare("DELETE FROM records WHERE kind = ? AND id = ?").Bind(key.kind, key.id).Step();
    return;
  }
  Prepare("REPLACE INTO records VALUES (?, ?, ?)").Bind(key.kind, key.id, record->bytes).Step();
  if (record->fields) File(key, *record->fields);
}

// Writes only the fields that differ from what is filed, and takes out those that are filed no more.
void Store::File(const Key& key, const Fields& filing) {
  const auto ofKind = fields.find(key.kind);
  std::map<int64_t, Value> filed;  // by the field's number
  if (ofKind != fields.end()) {
    Statement query = Prepare("SELECT field, value FROM filed WHERE id = ?");
    query.Bind(key.id);
    while (query.Step()) {
      const int64_t number = query.Integer();
      const bool isOfKind =
          std::ranges::any_of(ofKind->second, [&](const auto& named) { return named.second.number == number; });
      if (isOfKind) filed.emplace(number, query.ValueAt(1));
    }
  }
  for (const auto& [name, filing] : filing) {
    const Value value = std::visit(AsValue, filing);
    const bool isLeft = IsLeftUnfiled(value);
    Field* field = isLeft ? FindField(key.kind, name) : &MakeField(key.kind, name);
    if (!field) continue;
    const auto was = filed.extract(field->number);
    if (was ? was.mapped() == value : isLeft) continue;
    ++refiled;
    if (was) Unfile(key, field->number, was.mapped());
    if (isLeft) continue;
    if (std::holds_alternative<SearchedText>(filing)) MakePartsTable(*field);
    Prepare("INSERT INTO filed VALUES (?, ?, ?)").Bind(key.id, field->number, value).Step();
    if (field->partsTable) {
      Prepare("INSERT INTO " + *field->partsTable + " (rowid, value) VALUES (?, ?)").Bind(key.id, value).Step();
    }
  }
  for (const auto& [number, value] : filed) {
    ++refiled;
    Unfile(key, number, value);
  }
}

void Store::Unfile(const Key& key, int64_t number, const Value& value) {
  Prepare("DELETE FROM filed WHERE id = ? AND field = ?").Bind(key.id, number).Step();
  for (const auto& [name, field] : fields.at(key.kind)) {
    if (field.number != number || !field.partsTable) continue;
    // An index that keeps no copy of its texts takes one out by the very text that went in.
    const std::string& table = *field.partsTable;
    Prepare(fmt::format("INSERT INTO {0} ({0}, rowid, value) VALUES ('delete', ?, ?)", table))
        .Bind(key.id, value)
        .Step();
  }
}

}  // namespace Sandbox
