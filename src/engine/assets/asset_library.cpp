#include "engine/assets/asset_library.hpp"

#include <fmt/format.h>

#include <fstream>
#include <set>

#include "base/strings.hpp"

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::string bytes(std::filesystem::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
    throw std::runtime_error("cannot read " + path.string());
  }
  return bytes;
}

// True when its name and bundle can be read without expanding it.
bool IsPlainAsset(const Element& element) {
  return KindOfElement(element.name) && !element.Find("if") && !element.Find("unless") &&
         (element.Get("name") + element.Get("bundle")).find('$') == std::string::npos;
}

}  // namespace

void AssetLibrary::AddFolder(const std::filesystem::path& folder) {
  const std::set<std::filesystem::path> paths(std::filesystem::recursive_directory_iterator(folder), {});
  for (const auto& path : paths) {
    if (path.extension() == ".xml") {
      AddXml(ReadWhole(path), path.string());
    } else if (path.extension() == ".csv" || path.extension() == ".txt") {
      // Texts in different folders may share a stem, so each is known by its folder too.
      Entry entry{.kind = AssetKind::Text,
                  .name = path.stem().string(),
                  .origin = {std::make_shared<const std::string>(path.string()), 1}};
      if (places.contains({entry.kind, ToLower(entry.name)})) {
        entry.name = path.parent_path().filename().string() + "/" + entry.name;
      }
      entry.authored.bytes = ReadWhole(path);
      entry.expanded = std::make_shared<AssetData>(entry.authored);
      Add(std::move(entry));
    }
  }
}

void AssetLibrary::AddXml(std::string_view xml, std::string fileName) { Declare(ParseXml(xml, std::move(fileName))); }

void AssetLibrary::Declare(Element library) {
  if (library.name != "library") throw ContentError(library.origin, "the root element must be <library>");
  for (Element& element : std::exchange(library.children, {})) {
    const std::string name = element.Get("name");
    const Origin origin = element.origin;
    bool isNew = true;
    if (element.name == "const") {
      isNew = vocabulary.constants.emplace(name, element.Get("value")).second;
    } else if (element.name == "part") {
      isNew = vocabulary.parts.emplace(name, std::move(element)).second;
    } else {
      library.children.push_back(std::move(element));
    }
    if (!isNew) throw ContentError(origin, fmt::format("\"{}\" is declared twice", name));
  }
  unindexed.push_back(std::move(library));
}

void AssetLibrary::Index() const {
  for (Element& library : std::exchange(unindexed, {})) {
    const auto entryFor = [&](const Element& asset) -> Entry {
      const auto kind = KindOfElement(asset.name);
      if (!kind) throw ContentError(asset.origin, fmt::format("<{}> is no asset or part", asset.name));
      if (asset.Get("name").empty()) throw ContentError(asset.origin, fmt::format("this {} has no name", asset.name));
      return {*kind, asset.Get("name"), asset.Get("bundle", library.Get("bundle")), asset.origin};
    };
    for (Element& element : library.children) {
      if (IsPlainAsset(element)) {
        Entry entry = entryFor(element);
        entry.authored.element = std::move(element);
        Add(std::move(entry));
        continue;
      }
      for (Element& asset : Expand(element, vocabulary)) {
        Entry entry = entryFor(asset);
        entry.expanded = std::make_shared<AssetData>(AssetData{std::move(asset)});
        Add(std::move(entry));
      }
    }
  }
}

void AssetLibrary::Add(Entry entry) const {
  const auto [place, isNew] = places.emplace(std::pair(entry.kind, ToLower(entry.name)), entries.size());
  if (!isNew) {
    throw ContentError(entry.origin, fmt::format("\"{}\" is also declared at {}", entry.name,
                                                 entries[place->second].origin.ToString()));
  }
  entries.push_back(std::move(entry));
}

const std::vector<AssetLibrary::Entry>& AssetLibrary::Entries() const {
  Index();
  return entries;
}

bool AssetLibrary::Has(AssetKind kind, std::string_view name) const {
  Index();
  return places.contains({kind, ToLower(name)});
}

std::shared_ptr<const AssetData> AssetLibrary::Load(AssetKind kind, std::string_view name) const {
  if (!Has(kind, name)) return nullptr;
  const Entry& entry = entries[places.at({kind, ToLower(name)})];
  if (!entry.expanded) {
    entry.expanded =
        std::make_shared<AssetData>(AssetData{std::move(Expand(entry.authored.element, vocabulary).at(0))});
  }
  return entry.expanded;
}
