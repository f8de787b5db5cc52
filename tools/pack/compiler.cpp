/*
 * Compiles the library's entries one by one, with faults noted per asset so that one bad asset
 * does not stop the rest. Text is checked and stored as it is. For other kinds a fingerprint of
 * the source leads to a receipt; on a miss the asset is expanded, stored as XML, checked, and
 * given a receipt. Only a check that did not throw leaves a receipt, so a faulty asset is checked
 * and reported again on the next run.
 */
#include "tools/pack/compiler.hpp"

#include <fmt/format.h>

#include "base/strings.hpp"
#include "base/utf16.hpp"
#include "engine/animation/clip.hpp"
#include "engine/assets/template_builder.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/render/portrait.hpp"
#include "engine/render/shapes.hpp"
#include "engine/services/settings.hpp"
#include "engine/ui/paint/sprite_art.hpp"
#include "tools/pack/synthesiser.hpp"

namespace {

constexpr float trialScale = 0.5f;
constexpr std::string_view settingsName = "settings";

// A receipt is what the cache keeps of a sound result: its two keys and its bundle, and then a line a reference.
std::string WriteReceipt(const PackedAsset& asset) {
  // The first three lines are fixed, and a reference follows as tab-separated kind, name, file and
  // line, such as `2`, `coin`, `shop.xml`, `14`. ReadReceipt depends on this order; raise
  // Cache::format when changing it, or old receipts will be misread.
  std::string receipt = fmt::format("{}\n{}\n{}", asset.xml, asset.bytes, asset.bundle);
  for (const auto& [kind, name, origin] : asset.references) {
    // Needs a file in the origin; ObserverFor puts in the asset's own origin where a name came
    // without one.
    receipt += fmt::format("\n{}\t{}\t{}\t{}", static_cast<int>(kind), name, *origin.file, origin.line);
  }
  return receipt;
}

void ReadReceipt(std::string_view receipt, PackedAsset& asset) {
  const auto lines = Split(receipt, '\n');
  asset.xml = lines.at(0);
  asset.bytes = lines.at(1);
  asset.bundle = lines.at(2);
  for (size_t i = 3; i < lines.size(); ++i) {
    const auto cells = Split(lines[i], '\t');
    // The checked access to cell 3 also covers the unchecked cells 0 and 1 below.
    const Origin origin{std::make_shared<const std::string>(cells.at(2)), ParseNumber<int>(cells.at(3)).value_or(0)};
    const auto kind = static_cast<AssetKind>(ParseNumber<int>(cells[0]).value_or(0));
    asset.references.push_back({kind, std::string(cells[1]), origin});
  }
}

// Notes the first use of each name.
AssetObserver ObserverFor(PackedAsset& asset) {
  // Holds the asset by reference, so the observer must not outlive it.
  return [&asset](AssetKind kind, const std::string& name, const Origin& origin) {
    const auto isSame = [&](const Reference& known) { return known.kind == kind && known.name == name; };
    if (std::ranges::any_of(asset.references, isSame)) return;
    asset.references.push_back({kind, name, origin.file ? origin : asset.origin});
  };
}

}  // namespace

void CheckSize(const Origin& origin, uintmax_t bytes) {
  // The limit itself is still allowed. The shift by 20 rounds down to whole MiB.
  if (bytes <= Bundle::largestEntry) return;
  throw ContentError(origin, fmt::format("this is {} MiB; the game reads no asset over {} MiB", bytes >> 20,
                                         Bundle::largestEntry >> 20));
}

Compiler::Compiler(const AssetLibrary& library, Cache& cache, Faults& faults)
    : library(library), cache(cache), faults(faults), fingerprints(library.Words()) {}

PackedAssets Compiler::CompileAll() {
  PackedAssets assets;
  for (const AssetLibrary::Entry& entry : library.Entries()) {
    PackedAsset asset{entry.kind, entry.name, ToLower(entry.bundle), entry.origin};
    faults.Try([&] { Compile(entry, asset); });
    // An asset that failed before anything was stored has neither key and is dropped. One that
    // failed in Check already has its XML and stays. An empty text stays too, since even no bytes
    // get a key.
    if (!asset.xml.empty() || !asset.bytes.empty()) assets.Put(std::move(asset));
  }
  return assets;
}

void Compiler::Compile(const AssetLibrary::Entry& entry, PackedAsset& asset) {
  // The map of on-demand assets is a list of "name,bundle" lines.
  if (entry.name.find(',') != std::string::npos) throw ContentError(entry.origin, "a name cannot hold a comma");
  if (const std::string problem = Bundle::WhyNotAssetName(entry.name); !problem.empty()) {
    throw ContentError(entry.origin, problem);
  }
  if (entry.kind == AssetKind::Text) {
    CheckText(entry);
    // Text has no receipt, so its checks run each time.
    asset.bytes = cache.Store(entry.authored.bytes);
    return;
  }
  const bool hasComponents = entry.kind == AssetKind::Template || entry.kind == AssetKind::Scene;
  const Element& source = entry.expanded ? entry.expanded->element : entry.authored.element;
  // The bundle is part of the key because the receipt restores it. The summary of components
  // counts for templates and scenes alone, so a changed component leaves the receipts of other
  // kinds valid.
  const std::string key = Cache::KeyOf(fingerprints.Of(source) + asset.bundle + (hasComponents ? components : ""));
  // A hit skips loading and checking; the references come from the receipt instead.
  if (const auto receipt = cache.Find(key)) return ReadReceipt(*receipt, asset);

  const auto data = library.Load(entry.kind, entry.name);
  const std::string xml = WriteXml(data->element);
  CheckSize(entry.origin, xml.size());
  // Must precede Check, which uses this key as the ingredients for baking.
  asset.xml = cache.Store(xml);
  Check(*data, asset);
  cache.Write(key, WriteReceipt(asset));
}

// Apart from the size, problems are added rather than thrown, so several can be reported at once
// and the text is still stored.
void Compiler::CheckText(const AssetLibrary::Entry& entry) {
  const std::string& text = entry.authored.bytes;
  CheckSize(entry.origin, text.size());
  // Tables and terms are read as CSV, which checks their cells.
  if (!entry.origin.file || !entry.origin.file->ends_with(".txt")) return;
  if (const size_t invalid = FindInvalidUtf8(text); invalid != std::string::npos) {
    const auto line = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<ptrdiff_t>(invalid), '\n'));
    faults.Add({entry.origin.file, line + 1}, "the text is not UTF-8");
  }
  if (ToLower(entry.name) != settingsName) return;
  for (const int line : Settings::MalformedLines(text)) {
    faults.Add({entry.origin.file, line}, "a setting is written as key = value; the game would skip this line");
  }
  for (const auto& [line, firstLine, key] : Settings::RepeatedKeys(text)) {
    faults.Add({entry.origin.file, line}, fmt::format("{} is also set at {}; the game would take only this line", key,
                                                      Origin{entry.origin.file, firstLine}.ToString()));
  }
}

void Compiler::Check(const AssetData& data, PackedAsset& asset) {
  const Element& element = data.element;
  switch (asset.kind) {
    case AssetKind::Template:
    // The built result is discarded. Building serves to throw on faults and to report the names
    // used.
    case AssetKind::Scene: TemplateBuilder::Build(element, ObserverFor(asset)); break;
    case AssetKind::Clips: ClipSet::Read(element); break;
    case AssetKind::Shape: Shape::Check(element, ObserverFor(asset)); break;
    case AssetKind::Sound:
      // A sound with a tempo and no bundle gets one of its own, named after it. The receipt is
      // written after this, so a later hit restores the same bundle.
      if (asset.bundle.empty() && element.Find("tempo")) asset.bundle = ToLower(asset.name);
      asset.bytes = cache.Bake(asset.xml, [&] { return EncodeWav(Synthesise(element)); });
      break;
    case AssetKind::Sprite:
      // A portrait is read for its faults and references, and gets no bytes. For other sprites the
      // cached empty string merely marks a passed trial; if rendering throws, nothing is cached
      // and the trial runs again.
      if (element.Find("portrait")) {
        ReadRecord<Portrait>(element, ObserverFor(asset));
      } else {
        // The game draws it at the window's size. This is only a trial, which is not repeated.
        cache.Bake(asset.xml, [&] { return RenderSprite(data, trialScale), std::string(); });
      }
      break;
    default: break;
  }
}
