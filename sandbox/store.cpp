#include "sandbox/store.hpp"

#include <sqlite3.h>

#include <stdexcept>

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

  int64_t Integer() const { return sqlite3_column_int64(statement.get(), 0); }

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

  sqlite3* database;
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement{nullptr, sqlite3_finalize};
};

}  // namespace

Store::Store(const std::filesystem::path& folder) : database(nullptr, sqlite3_close) {
  if (!folder.empty()) std::filesystem::create_directories(folder);
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(folder.empty() ? ":memory:" : (folder / "sandbox.db").c_str(), &opened);
  database.reset(opened);
  Check(opened, result);
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS records (kind TEXT, id INTEGER, bytes BLOB, PRIMARY KEY (kind, id))");
}

std::optional<Bytes> Store::Read(const Key& key) const {
  ++reads;
  Statement query(database.get(), "SELECT bytes FROM records WHERE kind = ? AND id = ?", key.kind, key.id);
  return query.Step() ? std::optional(query.Blob()) : std::nullopt;
}

std::vector<int64_t> Store::Ids(const std::string& kind) const {
  Statement query(database.get(), "SELECT id FROM records WHERE kind = ? ORDER BY id", kind);
  std::vector<int64_t> ids;
  while (query.Step()) ids.push_back(query.Integer());
  return ids;
}

void Store::Commit(const Changes& changes) {
  if (changes.empty()) return;
  Execute("BEGIN");
  try {
    for (const auto& [key, bytes] : changes) Apply(key, bytes);
    Execute("COMMIT");
  } catch (const std::runtime_error&) {
    sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Store::Execute(const char* sql) {
  Check(database.get(), sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr));
}

void Store::Apply(const Key& key, const std::optional<Bytes>& bytes) {
  if (bytes) {
    Statement(database.get(), "REPLACE INTO records VALUES (?, ?, ?)", key.kind, key.id, *bytes).Step();
  } else {
    Statement(database.get(), "DELETE FROM records WHERE kind = ? AND id = ?", key.kind, key.id).Step();
  }
}

}  // namespace Sandbox
