/*
 * Sorts the compiled assets into bundles and writes those whose members changed. The built-in
 * bundle goes straight to the output folder, the others to the platform folder with a manifest of
 * their hashes and dependencies. Members are plain pointers, so the assets behind them must live
 * until Write returns.
 */
#include "tools/pack/bundle_writer.hpp"

#include <fmt/format.h>

#include "base/files.hpp"
#include "engine/assets/asset_library.hpp"
#include "engine/bundles/bundle.hpp"

bool IsOnDemand(std::string_view bundle) {
  return bundle != Bundle::builtInName && bundle != Bundle::commonName && bundle != tablesBundle;
}

void BundleWriter::WriteAll() {
  std::map<std::string, Members> bundles;
  for (const auto& [key, asset] : assets.all) bundles[asset.bundle].push_back(&asset);
  // The lookup creates an empty group if no asset has this bundle, so the built-in bundle is
  // written in any case. Erasing it next keeps it out of the manifest.
  WriteBuiltIn(bundles[std::string(Bundle::builtInName)]);
  bundles.erase(std::string(Bundle::builtInName));

  const std::filesystem::path served = output / platformFolder;
  BundleManifest manifest;
  for (const auto& [name, members] : bundles) {
    manifest.bundles[name] = {Write(served / name, members), DependenciesOf(name, members)};
  }
  // Comes after the loop, since the manifest holds the hashes that Write returned.
  const PackedAsset manifestText = Text(BundleManifest::assetName, manifest.ToText());
  Write(served / platformFolder, {&manifestText});

  // Clears out bundles that no asset belongs to any more. The manifest's own file is exempted by
  // name, because it is not in the map.
  for (const auto& file : FilesBelow(served)) {
    if (file.filename() != platformFolder && !bundles.contains(file.filename())) std::filesystem::remove(file);
  }
}

PackedAsset BundleWriter::Text(std::string_view name, std::string_view text) {
  return {.kind = AssetKind::Text, .name = std::string(name), .bytes = cache.Store(text)};
}

// References that match no asset are passed over. The set drops repeats and sorts, so the manifest
// does not depend on the order of references.
std::vector<std::string> BundleWriter::DependenciesOf(const std::string& bundle, const Members& members) const {
  std::set<std::string> dependencies;
  for (const PackedAsset* member : members) {
    for (const Reference& reference : member->references) {
      const PackedAsset* named = assets.Find(reference.kind, reference.name);
      if (named && named->bundle != bundle && IsOnDemand(named->bundle)) dependencies.insert(named->bundle);
    }
  }
  return {dependencies.begin(), dependencies.end()};
}

std::string BundleWriter::AssetBundleMap() const {
  std::map<std::string, std::string> bundleOfName;
  for (const auto& [key, asset] : assets.all) {
    // The key holds the lower-case name: an asset `Hero` in bundle `units` gives the line
    // `hero,units`.
    if (IsOnDemand(asset.bundle) && Bundle::IsAskedForByName(asset.kind)) bundleOfName[key.second] = asset.bundle;
  }
  std::string text;
  for (const auto& [name, bundle] : bundleOfName) text.append(name).append(1, ',').append(bundle).append(1, '\n');
  return text;
}

void BundleWriter::WriteBuiltIn(Members members) {
  const PackedAsset map = Text("AssetBundleMap", AssetBundleMap());
  members.push_back(&map);
  if (const PackedAsset* terms = assets.Find(AssetKind::Text, AssetLibrary::termsName)) members.push_back(terms);
  // The closure pulls in whatever these members name, even assets that belong to another bundle.
  Write(output / Bundle::builtInName, assets.Closure(std::move(members)));
}

std::string BundleWriter::Write(const std::filesystem::path& file, const Members& members) {
  // The cache keys stand in for the contents, so an unchanged bundle is recognised without reading
  // its assets. The order of members counts as well.
  std::string ingredients = "bundle";
  for (const PackedAsset* member : members) {
    ingredients +=
        fmt::format("\n{} {} {} {}", static_cast<int>(member->kind), member->name, member->xml, member->bytes);
  }
  const std::string key = Cache::KeyOf(ingredients);
  const auto knownHash = cache.Find(key);
  // A remembered hash is not enough: the file may have been deleted or altered since, so it is
  // hashed again. A missing file counts as empty.
  if (knownHash && *knownHash == ContentHash(ReadFile(file).value_or(""))) return *knownHash;

  const auto content = [&](const std::string& part) { return part.empty() ? std::string() : cache.Read(part); };
  std::vector<Bundle::Item> items;
  for (const PackedAsset* member : members) {
    items.push_back({member->kind, member->name, content(member->xml), content(member->bytes)});
  }
  const std::string archive = Bundle::Write(items);
  const std::string hash = ContentHash(archive);
  ReplaceFile(file, archive);
  cache.Write(key, hash);
  return hash;
}
