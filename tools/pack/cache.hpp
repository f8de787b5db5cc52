// The packer's earlier results, each under a key that sums up all that it was made from. Packers may share the folder.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class Cache {
 public:
  // Part of every key: raise it when the same source would now give another result.
  static constexpr int format = 4;

  explicit Cache(std::filesystem::path folder) : folder(std::move(folder)) {}

  static std::string KeyOf(std::string_view ingredients);

  bool Has(const std::string& key) const;
  std::optional<std::string> Find(const std::string& key) const;
  std::string Read(const std::string& key) const;  // throws when it is gone
  void Write(const std::string& key, std::string_view bytes);
  // Keeps the bytes under a key of their own, and returns that.
  std::string Store(std::string_view bytes);
  // The key of what `make` gives, which only runs for ingredients that are new.
  std::string Bake(std::string_view ingredients, const std::function<std::string()>& make);

  int writes = 0;

 private:
  std::filesystem::path folder;
};
