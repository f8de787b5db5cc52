// The sandbox's SQLite database: records of bytes, each under a kind and an id, and the fields that a record is filed
// under, so that a look-up finds records by them without reading every record of the kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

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
  // By the field's name. A number of 0 is not filed, as most of them are: no look-up finds a record by it.
  using Fields = std::map<std::string, std::variant<int64_t, std::string, SearchedText>>;
  struct Record {
    Bytes bytes;
    // Absent when the record's fields stay as they are filed. Of those given, only the ones that differ from what is
    // filed are written.
    std::optional<Fields> fields;
  };
  // A key without a record is erased, with its fields.
  using Changes = std::map<Key, std::optional<Record>>;

  // An empty path keeps the database in memory. An index of fields in the layout of an older sandbox, and a store in
  // pages of another size, are converted.
  explicit Store(const std::filesystem::path& folder);
  ~Store();

  std::optional<Bytes> Read(const Key& key) const;
  // How many records have been read: what a request costs, whatever the machine.
  int64_t CountReads() const { return reads; }
  // How many fields of records have been filed anew or taken out: what a change costs the index.
  int64_t CountRefiled() const { return refiled; }
  std::vector<int64_t> Ids(const std::string& kind) const;

  // These look in the fields alone. Ties go by id.
  std::vector<int64_t> IdsWhere(const std::string& kind, const std::string& field, const Value& value) const;
  // Texts that hold `part`, the lowest ids first. A SearchedText of three characters or more is found through its
  // index.
  std::vector<int64_t> IdsContaining(const std::string& kind, const std::string& field, const std::string& part,
                                     int limit) const;
  // Numbers above `floor`, the highest first.
  std::vector<int64_t> IdsDescending(const std::string& kind, const std::string& field, int64_t floor, int limit) const;
  // Numbers below `ceiling`, and above 0, the lowest ids first.
  std::vector<int64_t> IdsBelow(const std::string& kind, const std::string& field, int64_t ceiling, int limit) const;
  // Numbers closest to `number`, the closest first.
  std::vector<int64_t> IdsNearest(const std::string& kind, const std::string& field, int64_t number, int count) const;
  int64_t CountWhere(const std::string& kind, const std::string& field, const Value& value) const;
  // Numbers above `number`, and those equal to it with a lower id than `id`.
  int64_t CountAhead(const std::string& kind, const std::string& field, int64_t number, int64_t id) const;
  // Ids of the kind that have no fields filed.
  std::vector<int64_t> IdsUnfiled(const std::string& kind) const;
  // What the record is filed under in that field, if it is filed under it: 0 for a record that is filed, but not under
  // that field.
  std::optional<Value> FiledUnder(const Key& key, const std::string& field) const;

  // What is written between these is seen by every read and look-up, and kept only when it is committed: all of it
  // or none.
  void Begin();
  void Write(const Changes& changes);
  // Files every record of the kind whose `field` holds `value` under the number `assigned` in `assignedField`, in place
  // of what it held there, in one statement, and leaves the records themselves as they are. A `value` of 0 finds the
  // records that are filed and hold it, though it is not filed. `assignedField` is another than `field` and has no
  // index of parts.
  void RefileWhere(const std::string& kind, const std::string& field, const Value& value,
                   const std::string& assignedField, int64_t assigned);
  void Commit();
  // Does nothing outside a transaction.
  void Rollback();

 private:
  class Statement;
  // A field's number, which its rows carry in place of its kind and name.
  struct Field {
    int64_t number = 0;
    // Quoted, for a field that has an index of its parts.
    std::optional<std::string> partsTable;
  };
  struct Prepared {
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
    bool isInUse = false;
  };

  void Execute(const char* sql);
  Statement Prepare(const std::string& sql) const;
  // Whether there was one to convert.
  bool ConvertOlderLayout();
  void ConvertPageSize();
  int64_t PageSize() const;
  // Whether the store is in pages of its size now.
  bool Rewrite();
  void LoadFields();
  // Null for a field that nothing has been filed under.
  const Field* FindField(const std::string& kind, const std::string& field) const;
  Field* FindField(const std::string& kind, const std::string& field);
  Field& MakeField(const std::string& kind, const std::string& field);
  const std::string& MakePartsTable(Field& field);
  void Apply(const Key& key, const std::optional<Record>& record);
  void File(const Key& key, const Fields& fields);
  void Unfile(const Key& key, int64_t number, const Value& value);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  // By kind, then by the field's name.
  std::map<std::string, std::map<std::string, Field, std::less<>>, std::less<>> fields;
  // Each statement is prepared once, and kept for as long as the database.
  mutable std::unordered_map<std::string, Prepared> statements;
  bool isWriting = false;
  // Whether the open transaction has made a field or an index of parts, which its rollback takes away again.
  bool haveFieldsChanged = false;
  mutable int64_t reads = 0;
  int64_t refiled = 0;
};

}  // namespace Sandbox
