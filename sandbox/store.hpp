// The sandbox's SQLite database: records of bytes, each under a kind and an id, and the fields that a record is filed
// under, so that a look-up finds records by them without reading every record of the kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Sandbox {

using Bytes = std::vector<uint8_t>;

// Every failure throws std::runtime_error.
class Store {
 public:
  struct Key {
    std::string kind;
    int64_t id = 0;
    auto operator<=>(const Key&) const = default;
  };
  using Value = std::variant<int64_t, std::string>;
  // A text that IdsContaining finds by any part of it through an index of its own, and not by reading every one.
  struct SearchedText {
    std::string text;
  };
  // By the field's name.
  using Fields = std::map<std::string, std::variant<int64_t, std::string, SearchedText>>;
  struct Record {
    Bytes bytes;
    // Absent when the record's fields stay as they are filed.
    std::optional<Fields> fields;
  };
  // A key without a record is erased, with its fields.
  using Changes = std::map<Key, std::optional<Record>>;

  // An empty path keeps the database in memory.
  explicit Store(const std::filesystem::path& folder);

  std::optional<Bytes> Read(const Key& key) const;
  // How many records have been read: what a request costs, whatever the machine.
  int64_t CountReads() const { return reads; }
  std::vector<int64_t> Ids(const std::string& kind) const;

  // These look in the fields alone. Ties go by id.
  std::vector<int64_t> IdsWhere(const std::string& kind, const std::string& field, const Value& value) const;
  // Texts that hold `part`, the lowest ids first. A SearchedText of three characters or more is found through its
  // index.
  std::vector<int64_t> IdsContaining(const std::string& kind, const std::string& field, const std::string& part,
                                     int limit) const;
  // Numbers above `floor`, the highest first.
  std::vector<int64_t> IdsDescending(const std::string& kind, const std::string& field, int64_t floor, int limit) const;
  // Numbers closest to `number`, the closest first.
  std::vector<int64_t> IdsNearest(const std::string& kind, const std::string& field, int64_t number, int count) const;
  int64_t CountWhere(const std::string& kind, const std::string& field, const Value& value) const;
  // Numbers above `number`, and those equal to it with a lower id than `id`.
  int64_t CountAhead(const std::string& kind, const std::string& field, int64_t number, int64_t id) const;
  // Ids of the kind that have no fields filed.
  std::vector<int64_t> IdsUnfiled(const std::string& kind) const;
  // What the record is filed under in that field, if it is filed under it.
  std::optional<Value> FiledUnder(const Key& key, const std::string& field) const;

  // What is written between these is seen by every read and look-up, and kept only when it is committed: all of it
  // or none.
  void Begin();
  void Write(const Changes& changes);
  // Files every record of the kind whose `field` holds `value` under the number `assigned` in `assignedField`, in place
  // of what it held there, in one statement, and leaves the records themselves as they are. A record is filed under
  // both fields, and `assignedField` is another than `field`.
  void RefileWhere(const std::string& kind, const std::string& field, const Value& value,
                   const std::string& assignedField, int64_t assigned);
  void Commit();
  // Does nothing outside a transaction.
  void Rollback();

 private:
  void Execute(const char* sql);
  void Apply(const Key& key, const std::optional<Record>& record);
  void Unfile(const Key& key);
  // The name of the index of a field's parts, quoted, once it has been made.
  std::optional<std::string> PartsTable(const std::string& kind, const std::string& field) const;
  std::string MakePartsTable(const std::string& kind, const std::string& field);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  bool isWriting = false;
  mutable int64_t reads = 0;
};

}  // namespace Sandbox
