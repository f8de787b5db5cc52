/*
 * Collects authored files into one list of assets and expands these on demand. Declaring a library
 * stores its constants and parts at once but only queues its assets, because their names may need
 * words from files still to come. The first query drains the queue into `entries`, with `places`
 * mapping each key to an index there. Load then expands an entry at its first use and keeps the
 * result. The queries are const, so the state that they fill is mutable.
 */
#include "engine/assets/asset_library.hpp"

#include <fmt/format.h>

#include "base/csv.hpp"
#include "base/files.hpp"
#include "base/strings.hpp"
#include "engine/bundles/bundle.hpp"

namespace {

std::string ReadWhole(const std::filesystem::path& file) {
  auto bytes = ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

// True when its name and bundle can be read without expanding it.
bool IsPlainAsset(const Element& element) {
  // A condition, or a "$" in the name or bundle, means that only Expand can tell which assets the
  // element yields.
  return KindOfElement(element.name) && !element.Find("if") && !element.Find("unless") &&
         (element.Get("name") + element.Get("bundle")).find('$') == std::string::npos;
}

// Bundles tell assets apart by their entries, whose names ignore case and stand for slashes with "%2F".
std::pair<AssetKind, std::string> KeyOf(AssetKind kind, std::string_view name) {
  return {kind, ToLower(Bundle::EntryName(name))};
}

}  // namespace

void AssetLibrary::AddFolder(const std::filesystem::path& folder) {
  for (const auto& file : FilesBelow(folder)) AddFile(file);
}

// Files with other extensions are passed over. The case for "terms" must come before the general
// .csv one, which would make each such file a text of its own.
void AssetLibrary::AddFile(const std::filesystem::path& file) {
  const Origin origin{std::make_shared<const std::string>(file.string()), 1};
  if (file.extension() == ".xml") {
    AddXml(ReadWhole(file), file.string());
  } else if (file.extension() == ".txt") {
    Add({AssetKind::Text, file.stem(), {}, origin, {.bytes = ReadWhole(file)}});
  } else if (file.extension() == ".csv" && file.parent_path().filename() == "terms") {
    AddTerms(ReadWhole(file), origin);
  } else if (file.extension() == ".csv") {
    Add({AssetKind::Text, file.filename(), {}, origin, {.bytes = ReadWhole(file)}});
  }
}

void AssetLibrary::AddTerms(std::string_view csv, const Origin& origin) {
  constexpr std::string_view header = "key,English,Korean\n";
  const auto key = KeyOf(AssetKind::Text, termsName);
  // The first file of terms creates the joined text with just the header; the rows of each file
  // are appended below.
  if (!places.contains(key)) Add({AssetKind::Text, std::string(termsName), {}, origin, {.bytes = std::string(header)}});

  // A malformed file must not spoil the others.
  ParseCsv(*origin.file, csv);
  // The header is sought without its line break, so either style of line ending will do. What
  // stands before it is dropped.
  const size_t start = csv.find(Trim(header));
  if (start == csv.npos) throw ContentError(origin, "the header must be key,English,Korean");
  Entry& terms = entries[places.at(key)];
  terms.authored.bytes.append(csv.substr(start + Trim(header).size())).append("\n");
  // A Load between two files has cached the shorter text. Dropping it makes the next Load copy
  // anew, while earlier holders keep the old one.
  terms.expanded.reset();
}

void AssetLibrary::AddXml(std::string_view xml, std::string fileName) { Declare(ParseXml(xml, std::move(fileName))); }

void AssetLibrary::Declare(Element library) {
  if (library.name != "library") throw ContentError(library.origin, "the root element must be <library>");
  for (Element& element : library.children) {
    const bool isWord = element.name == "const" || element.name == "part";
    if (!isWord) {
      unindexed.emplace_back(std::move(element), library.Get("bundle"));
      continue;
    }
    const std::string name = element.Get("name");
    // The element's name is part of the key, so a constant and a part may share a name. A repeat
    // is queued as a fault, not thrown, so that the rest of the library is still read.
    const auto [first, isNew] = wordOrigins.emplace(std::pair(element.name, name), element.origin);
    if (!isNew) {
      refused.emplace_back(element.origin,
                           fmt::format("\"{}\" is also declared at {}", name, first->second.ToString()));
    } else if (element.name == "const") {
      vocabulary.constants.emplace(name, element.Get("value"));
    } else {
      vocabulary.parts.emplace(name, std::move(element));
    }
  }
}

void AssetLibrary::Index() const {
  while (!unindexed.empty()) {
    auto [declaration, libraryBundle] = std::move(unindexed.front());
    // Removed before it is indexed, so a declaration that throws is not met again and the next
    // call goes on with the rest.
    unindexed.pop_front();
    Index(std::move(declaration), libraryBundle);
  }
}

void AssetLibrary::Index(Element declaration, const std::string& libraryBundle) const {
  const auto entryFor = [&](const Element& asset) -> Entry {
    const auto kind = KindOfElement(asset.name);
    if (!kind) throw ContentError(asset.origin, fmt::format("<{}> is no asset or part", asset.name));
    if (asset.Get("name").empty()) throw ContentError(asset.origin, fmt::format("this {} has no name", asset.name));
    // An asset without a bundle in a library of bundle "ui" gets "ui". The origin is that of the
    // declaration as written, also for assets expanded from it.
    return {*kind, asset.Get("name"), asset.Get("bundle", libraryBundle), declaration.origin};
  };
  if (IsPlainAsset(declaration)) {
    // The entry must be made before the declaration is moved into it, as `entryFor` reads from
    // both.
    Entry entry = entryFor(declaration);
    entry.authored.element = std::move(declaration);
    return Add(std::move(entry));
  }
  // One declaration may yield several assets. If one of them is refused, those added before it
  // stay.
  for (Element& asset : Expand(declaration, vocabulary)) {
    Entry entry = entryFor(asset);
    entry.expanded = std::make_shared<AssetData>(AssetData{std::move(asset)});
    Add(std::move(entry));
  }
}

void AssetLibrary::Add(Entry entry) const {
  // The index is the one that push_back is about to fill: with five entries, the new one gets 5. A
  // taken key changes nothing, so the first declaration stands.
  const auto [place, isNew] = places.emplace(KeyOf(entry.kind, entry.name), entries.size());
  if (!isNew) {
    throw ContentError(entry.origin, fmt::format("\"{}\" is also declared at {}", entry.name,
                                                 entries[place->second].origin.ToString()));
  }
  entries.push_back(std::move(entry));
}

const std::vector<AssetLibrary::Entry>& AssetLibrary::Entries() const {
  // One fault is thrown per call. With two repeated words, the first two calls throw and the third
  // goes on to index.
  if (!refused.empty()) {
    const ContentError fault = std::move(refused.front());
    refused.pop_front();
    throw fault;
  }
  Index();
  return entries;
}

bool AssetLibrary::Has(AssetKind kind, std::string_view name) const {
  Index();
  return places.contains(KeyOf(kind, name));
}

std::shared_ptr<const AssetData> AssetLibrary::Load(AssetKind kind, std::string_view name) const {
  // Has also drains the queue, so it must run before the reference below is taken: adding entries
  // could move them.
  if (!Has(kind, name)) return nullptr;
  const Entry& entry = entries[places.at(KeyOf(kind, name))];
  if (!entry.expanded && kind == AssetKind::Text) entry.expanded = std::make_shared<AssetData>(entry.authored);
  if (!entry.expanded) {
    // Only plain assets arrive here unexpanded. The authored element is kept, and the result is
    // cached, so words declared later do not change it.
    entry.expanded =
        std::make_shared<AssetData>(AssetData{std::move(Expand(entry.authored.element, vocabulary).at(0))});
  }
  return entry.expanded;
}
