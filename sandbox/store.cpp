#include "sandbox/store.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "base/strings.hpp"

namespace Sandbox {
namespace {

void Check(sqlite3* database, int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(database));
}

// The arguments must outlive the statement.
class Statement {
 public:
  Statement(sqlite3* database, const char* sql, const auto&... arguments) : database(database) {
    sqlite3_stmt* prepared = nullptr;
    Check(database, sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
    int index = 0;
    (Check(database, Bind(++index, arguments)), ...);
  }

  // Whether it gave another row.
  bool Step() {
    const int result = sqlite3_step(statement.get());
    Check(database, result);
    return result == SQLITE_ROW;
  }

  int64_t Integer(int column = 0) const { return sqlite3_column_int64(statement.get(), column); }

  Store::Value Held() const {
    if (sqlite3_column_type(statement.get(), 0) == SQLITE_INTEGER) return Integer();
    return Text();
  }

  std::string Text() const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), 0)) : std::string();
  }

  Bytes Blob() const {
    const auto* start = static_cast<const uint8_t*>(sqlite3_column_blob(statement.get(), 0));
    return Bytes(start, start + sqlite3_column_bytes(statement.get(), 0));
  }

 private:
  int Bind(int index, int64_t number) { return sqlite3_bind_int64(statement.get(), index, number); }
  int Bind(int index, const std::string& text) {
    return sqlite3_bind_text(statement.get(), index, text.c_str(), -1, SQLITE_STATIC);
  }
  int Bind(int index, const Bytes& bytes) {
    return sqlite3_bind_blob64(statement.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC);
  }
  int Bind(int index, const Store::Value& value) {
    return std::visit([&](const auto& held) { return Bind(index, held); }, value);
  }

  sqlite3* database;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

// The fewest characters that an index of parts finds a text by.
constexpr size_t trigramLength = 3;

size_t CharactersIn(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (static_cast<uint8_t>(byte) & 0xC0) != 0x80; });
}

std::string PartsTableName(const std::string& kind, const std::string& field) {
  return "parts of " + kind + ": " + field;
}

// As SQL quotes a name, or a phrase of a full-text search.
std::string Quoted(const std::string& text) { return '"' + ReplaceAll(text, "\"", "\"\"") + '"'; }

constexpr auto AsValue = [](const auto& held) -> Store::Value {
  if constexpr (std::is_same_v<std::decay_t<decltype(held)>, Store::SearchedText>) {
    return held.text;
  } else {
    return held;
  }
};

std::vector<int64_t> IdsOf(Statement&& query) {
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
  // A field's value is a number or a text, as SQLite keeps either in a column without a type.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS records (kind TEXT, id INTEGER, bytes BLOB, PRIMARY KEY (kind, id));"
      "CREATE TABLE IF NOT EXISTS fields (kind TEXT, field TEXT, id INTEGER, value, PRIMARY KEY (kind, field, id))"
      " WITHOUT ROWID;"
      "CREATE INDEX IF NOT EXISTS fields_by_value ON fields (kind, field, value, id);"
      "CREATE INDEX IF NOT EXISTS fields_by_record ON fields (kind, id)");
}

std::optional<Bytes> Store::Read(const Key& key) const {
  ++reads;
  Statement query(database.get(), "SELECT bytes FROM records WHERE kind = ? AND id = ?", key.kind, key.id);
  return query.Step() ? std::optional(query.Blob()) : std::nullopt;
}

std::vector<int64_t> Store::Ids(const std::string& kind) const {
  return IdsOf(Statement(database.get(), "SELECT id FROM records WHERE kind = ? ORDER BY id", kind));
}

std::vector<int64_t> Store::IdsWhere(const std::string& kind, const std::string& field, const Value& value) const {
  return IdsOf(Statement(database.get(), "SELECT id FROM fields WHERE kind = ? AND field = ? AND value = ? ORDER BY id",
                         kind, field, value));
}

std::vector<int64_t> Store::IdsContaining(const std::string& kind, const std::string& field, const std::string& part,
                                          int limit) const {
  const int64_t most = limit;
  const auto table = PartsTable(kind, field);
  if (!table || CharactersIn(part) < trigramLength) {
    return IdsOf(
        Statement(database.get(),
                  "SELECT id FROM fields WHERE kind = ? AND field = ? AND instr(value, ?) > 0 ORDER BY id LIMIT ?",
                  kind, field, part, most));
  }
  // A phrase in quotes matches its trigrams in a row: the part, anywhere in the text.
  const std::string phrase = Quoted(part);
  const std::string sql = "SELECT rowid FROM " + *table + " WHERE " + *table + " MATCH ? ORDER BY rowid LIMIT ?";
  return IdsOf(Statement(database.get(), sql.c_str(), phrase, most));
}

std::vector<int64_t> Store::IdsDescending(const std::string& kind, const std::string& field, int64_t floor,
                                          int limit) const {
  const int64_t most = limit;
  return IdsOf(
      Statement(database.get(),
                "SELECT id FROM fields WHERE kind = ? AND field = ? AND value > ? ORDER BY value DESC, id LIMIT ?",
                kind, field, floor, most));
}

std::vector<int64_t> Store::IdsNearest(const std::string& kind, const std::string& field, int64_t number,
                                       int count) const {
  // The closest of each side, one side up the index and the other down it, hold the closest of all.
  const int64_t most = count;
  Statement above(database.get(),
                  "SELECT id, value FROM fields WHERE kind = ? AND field = ? AND value >= ? ORDER BY value, id LIMIT ?",
                  kind, field, number, most);
  Statement below(
      database.get(),
      "SELECT id, value FROM fields WHERE kind = ? AND field = ? AND value < ? ORDER BY value DESC, id LIMIT ?", kind,
      field, number, most);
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
  Statement query(database.get(), "SELECT count(*) FROM fields WHERE kind = ? AND field = ? AND value = ?", kind, field,
                  value);
  query.Step();
  return query.Integer();
}

int64_t Store::CountAhead(const std::string& kind, const std::string& field, int64_t number, int64_t id) const {
  Statement query(database.get(),
                  "SELECT (SELECT count(*) FROM fields WHERE kind = ?1 AND field = ?2 AND value > ?3)"
                  " + (SELECT count(*) FROM fields WHERE kind = ?1 AND field = ?2 AND value = ?3 AND id < ?4)",
                  kind, field, number, id);
  query.Step();
  return query.Integer();
}

std::vector<int64_t> Store::IdsUnfiled(const std::string& kind) const {
  return IdsOf(Statement(database.get(),
                         "SELECT id FROM records WHERE kind = ?1 AND id NOT IN (SELECT id FROM fields WHERE kind = ?1)"
                         " ORDER BY id",
                         kind));
}

std::optional<Store::Value> Store::FiledUnder(const Key& key, const std::string& field) const {
  Statement query(database.get(), "SELECT value FROM fields WHERE kind = ? AND field = ? AND id = ?", key.kind, field,
                  key.id);
  return query.Step() ? std::optional(query.Held()) : std::nullopt;
}

void Store::RefileWhere(const std::string& kind, const std::string& field, const Value& value,
                        const std::string& assignedField, int64_t assigned) {
  // Those that hold it already are left alone.
  Statement(database.get(),
            "UPDATE fields SET value = ?1 WHERE kind = ?2 AND field = ?3 AND value IS NOT ?1 AND id IN"
            " (SELECT id FROM fields WHERE kind = ?2 AND field = ?4 AND value = ?5)",
            assigned, kind, assignedField, field, value)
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
}

void Store::Rollback() {
  if (!isWriting) return;
  isWriting = false;
  sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Execute(const char* sql) {
  Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void Store::Apply(const Key& key, const std::optional<Record>& record) {
  if (!record || record->fields) Unfile(key);
  if (!record) {
    Statement(database.get(), "DELETE FROM records WHERE kind = ? AND id = ?", key.kind, key.id).Step();
    return;
  }
  Statement(database.get(), "REPLACE INTO records VALUES (?, ?, ?)", key.kind, key.id, record->bytes).Step();
  for (const auto& [field, filed] : record->fields.value_or(Fields())) {
    const Value value = std::visit(AsValue, filed);
    Statement(database.get(), "INSERT INTO fields VALUES (?, ?, ?, ?)", key.kind, field, key.id, value).Step();
    const auto* searched = std::get_if<SearchedText>(&filed);
    if (!searched) continue;
    const std::string sql = "REPLACE INTO " + MakePartsTable(key.kind, field) + " (rowid, value) VALUES (?, ?)";
    Statement(database.get(), sql.c_str(), key.id, searched->text).Step();
  }
}

void Store::Unfile(const Key& key) {
  Statement filed(database.get(), "SELECT field FROM fields WHERE kind = ? AND id = ?", key.kind, key.id);
  while (filed.Step()) {
    if (const auto table = PartsTable(key.kind, filed.Text())) {
      Statement(database.get(), ("DELETE FROM " + *table + " WHERE rowid = ?").c_str(), key.id).Step();
    }
  }
  Statement(database.get(), "DELETE FROM fields WHERE kind = ? AND id = ?", key.kind, key.id).Step();
}

std::optional<std::string> Store::PartsTable(const std::string& kind, const std::string& field) const {
  const std::string name = PartsTableName(kind, field);
  Statement made(database.get(), "SELECT 1 FROM sqlite_master WHERE name = ?", name);
  if (!made.Step()) return std::nullopt;
  return Quoted(name);
}

std::string Store::MakePartsTable(const std::string& kind, const std::string& field) {
  const std::string table = Quoted(PartsTableName(kind, field));
  Execute(("CREATE VIRTUAL TABLE IF NOT EXISTS " + table + " USING fts5(value, tokenize = 'trigram')").c_str());
  return table;
}

}  // namespace Sandbox
