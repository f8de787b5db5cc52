// The sandbox's SQLite database: records of bytes, each under a kind and an id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
  // A key without bytes is erased.
  using Changes = std::map<Key, std::optional<Bytes>>;

  // An empty path keeps the database in memory.
  explicit Store(const std::filesystem::path& folder);

  std::optional<Bytes> Read(const Key& key) const;
  // How many records have been read: what a request costs, whatever the machine.
  int64_t CountReads() const { return reads; }
  std::vector<int64_t> Ids(const std::string& kind) const;
  // All of them or none.
  void Commit(const Changes& changes);

 private:
  void Execute(const char* sql);
  void Apply(const Key& key, const std::optional<Bytes>& bytes);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  mutable int64_t reads = 0;
};

}  // namespace Sandbox
