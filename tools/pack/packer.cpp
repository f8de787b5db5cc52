/*
 * Turns a folder of sources into bundles and gathers the faults met on the way. The sources are
 * read into a library and compiled to assets, portraits are drawn, the tables are checked, and
 * then each asset gets its bundle. The steps in `Run` depend on that order: the bundles need the
 * tables' hero names, and the check of on-demand names needs the bundles. The bundles are written
 * if there were no faults or `keepGoing` is set.
 */
#include "tools/pack/packer.hpp"

#include "base/files.hpp"
#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "engine/bundles/bundle.hpp"
#include "tools/pack/bundle_writer.hpp"
#include "tools/pack/compiler.hpp"
#include "tools/pack/portrait_studio.hpp"
#include "tools/pack/table_check.hpp"
#include "tools/pack/term_check.hpp"

namespace {

class Packer {
 public:
  explicit Packer(const PackOptions& options) : options(options), cache(options.cache) {}

  PackResult Run() {
    ReadSources();
    assets = Compiler(library, cache, faults).CompileAll();
    DrawPortraits(library, assets, cache, faults);
    if (exists(options.assets / "tables")) ReadTables();
    for (auto& [key, asset] : assets.all) asset.bundle = BundleOf(asset);
    CheckReferences();
    CheckOnDemandNames();

    std::vector<std::string> lines = faults.Lines();
    if (lines.empty() || options.keepGoing) BundleWriter(assets, cache, options.output).WriteAll();
    return {std::move(lines), CountOf(assets.all), cache.writes};
  }

 private:
  void ReadSources() {
    if (!is_directory(options.assets)) throw std::runtime_error("there is no folder " + options.assets.string());
    for (const auto& file : FilesBelow(options.assets)) {
      faults.Try([&] {
        // A text becomes one entry as it stands: refuse it before reading it whole.
        const bool isWhole = file.extension() == ".txt" || file.extension() == ".csv";
        if (isWhole) CheckSize({std::make_shared<const std::string>(file.string()), 1}, file_size(file));
        library.AddFile(file);
      });
    }
    // An empty body on purpose: the call in the condition is repeated until it gets through, so a
    // failing pass must leave less to fail over in the next.
    while (!faults.Try([&] { library.Entries(); })) {
    }
    terms = CheckTerms(options.assets / "terms", faults);
  }

  void ReadTables() {
    tables = CheckTables(options.assets / "tables", faults);
    std::string names;
    for (const auto& file : FilesBelow(options.assets / "tables")) names += file.filename().string() + '\n';
    // The list holds bare file names, one to a line, such as "items.csv" and "raids.csv"; the
    // folders above them are dropped.
    assets.Put({AssetKind::Text, "GlobalData", std::string(tablesBundle), {}, {}, {}, cache.Store(names)});
  }

  bool LiesIn(const PackedAsset& asset, const char* folder) const {
    // Joining an empty last part adds the separator, so that "builtin" does not match a sibling
    // folder such as "builtin2". An asset without an origin file lies in no folder.
    return asset.origin.file && asset.origin.file->starts_with((options.assets / folder / "").string());
  }

  // The first rule that fits wins: the folder beats an authored bundle, and that beats the
  // defaults. Without either, a scene "Harbour" goes to the bundle "harbour", as does the template
  // of a hero, and the rest share the common bundle. `tables.heroTemplates` is in lower case,
  // hence `ownName`.
  std::string BundleOf(const PackedAsset& asset) const {
    const std::string ownName = ToLower(asset.name);
    const bool isHero = asset.kind == AssetKind::Template && tables.heroTemplates.contains(ownName);
    if (LiesIn(asset, "builtin")) return std::string(Bundle::builtInName);
    if (LiesIn(asset, "tables")) return std::string(tablesBundle);
    if (!asset.bundle.empty()) return asset.bundle;
    return asset.kind == AssetKind::Scene || isHero ? ownName : std::string(Bundle::commonName);
  }

  // Terms are looked up among the keys from the term files, and other kinds in the library of
  // sources rather than among the packed assets.
  void CheckReferences() {
    const auto check = [&](const Reference& named) {
      const bool known =
          named.kind == AssetKind::Term ? terms.contains(named.name) : library.Has(named.kind, named.name);
      if (!known) faults.AddUnknown(named);
    };
    for (const auto& [key, asset] : assets.all) std::ranges::for_each(asset.references, check);
    std::ranges::for_each(tables.references, check);
  }

  // The game finds an asset's bundle by the asset's name alone, and waits for ever if another bundle has taken that.
  void CheckOnDemandNames() {
    for (const auto& [key, asset] : assets.all) {
      if (!IsOnDemand(asset.bundle)) continue;
      if (!Bundle::IsPlainName(asset.bundle) || Words(asset.bundle).size() != 1 || asset.bundle == platformFolder) {
        // Thrown and not added to `faults`, so it ends the run even with `keepGoing`.
        throw ContentError(asset.origin, "a bundle cannot be named \"" + asset.bundle + '"');
      }
      for (const AssetKind kind : EnumValues<AssetKind>()) {
        const PackedAsset* twin = assets.Find(kind, asset.name);
        // Assets may share a name within one bundle, and a built-in twin is no clash. If both
        // assets are on demand but in different bundles, the loop meets the pair from either side
        // and reports it at both.
        if (!twin || twin->bundle == asset.bundle || twin->bundle == Bundle::builtInName) continue;
        if (!Bundle::IsAskedForByName(kind) || !Bundle::IsAskedForByName(asset.kind)) continue;
        faults.Add(twin->origin,
                   "\"" + twin->name + "\" is also the name of the on-demand asset at " + asset.origin.ToString());
      }
    }
  }

  const PackOptions& options;
  Cache cache;
  Faults faults;
  AssetLibrary library;
  PackedAssets assets;
  std::set<std::string> terms;
  TableFindings tables;
};

}  // namespace

PackResult Pack(const PackOptions& options) { return Packer(options).Run(); }
