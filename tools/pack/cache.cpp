/*
 * Keeps results as files named by their key. Store derives the key from the bytes themselves, Bake
 * from what the result is made of, so `make` can be skipped on a hit.
 */
#include "tools/pack/cache.hpp"

#include "base/files.hpp"
#include "engine/bundles/bundle_manifest.hpp"

std::string Cache::KeyOf(std::string_view ingredients) {
  return ContentHash(ingredients) + '-' + std::to_string(format);
}

bool Cache::Has(const std::string& key) const { return std::filesystem::exists(folder / key); }

std::optional<std::string> Cache::Find(const std::string& key) const { return ReadFile(folder / key); }

std::string Cache::Read(const std::string& key) const {
  auto bytes = Find(key);
  // Callers hold this key from an earlier result, so a miss here is an error, unlike in Find.
  if (!bytes) throw std::runtime_error("the cache " + folder.string() + " is incomplete; delete it");
  return std::move(*bytes);
}

void Cache::Write(const std::string& key, std::string_view bytes) {
  ReplaceFile(folder / key, bytes);
  ++writes;
}

std::string Cache::Store(std::string_view bytes) {
  const std::string key = KeyOf(bytes);
  if (!Has(key)) Write(key, bytes);
  return key;
}

std::string Cache::Bake(std::string_view ingredients, const std::function<std::string()>& make) {
  // The suffix keeps a baked result apart from the same ingredients kept by Store.
  const std::string key = KeyOf(ingredients) + "-baked";
  if (!Has(key)) Write(key, make());
  return key;
}
