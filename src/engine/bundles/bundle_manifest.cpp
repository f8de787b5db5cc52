/*
 * Turns the manifest's text into a table of bundles and back, and answers questions about it.
 * Parsing accepts only plain names and hashes, so the words can serve as file names, and `ToText`
 * writes the same form that `Parse` reads. The content hash computed here is what the cache and
 * the requests compare with the manifest's.
 */
#include "engine/bundles/bundle_manifest.hpp"

#include <fmt/format.h>
#include <xxhash.h>

#include <algorithm>

#include "base/strings.hpp"
#include "engine/bundles/bundle.hpp"

BundleManifest BundleManifest::Parse(std::string_view text) {
  BundleManifest manifest;
  for (const std::string_view line : Split(text, '\n')) {
    const auto words = Words(line);
    if (words.empty()) continue;
    if (words.size() < 2 || !std::ranges::all_of(words, Bundle::IsPlainName)) {
      throw BundleError("the manifest has a malformed line");
    }
    manifest.bundles[std::string(words[0])] = {std::string(words[1]), {words.begin() + 2, words.end()}};
  }
  return manifest;
}

std::string BundleManifest::ToText() const {
  std::string text;
  for (const auto& [name, entry] : bundles) {
    text += name + ' ' + entry.hash;
    for (const std::string& dependency : entry.dependencies) text += ' ' + dependency;
    text += '\n';
  }
  return text;
}

std::vector<std::string> BundleManifest::AllBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : bundles) names.push_back(name);
  return names;
}

std::vector<std::string> BundleManifest::BundlesWithVariant() const {
  std::vector<std::string> names = AllBundles();
  std::erase_if(names, [](const std::string& name) { return name.find('.') == name.npos; });
  return names;
}

std::string BundleManifest::Hash(const std::string& bundle) const { return ValueOr(bundles, bundle).hash; }

std::vector<std::string> BundleManifest::AllDependencies(const std::string& bundle) const {
  std::vector<std::string> found{bundle};
  // The list grows while it is walked, and a name enters it once, so circles end. If a needs b,
  // and b needs a and c, it becomes a, b, c, and the leading a is dropped at the end.
  for (size_t next = 0; next < found.size(); ++next) {
    const Entry entry = ValueOr(bundles, found[next]);
    for (const std::string& dependency : entry.dependencies) {
      if (std::ranges::find(found, dependency) == found.end()) found.push_back(dependency);
    }
  }
  found.erase(found.begin());
  return found;
}

std::string ContentHash(std::string_view bytes) {
  const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
  // Both halves are padded with zeros, so the text has 32 digits whatever the value.
  return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}
