// Content as it is authored: library files with their constants and parts, and plain texts. See docs/templates.md.
#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/assets.hpp"
#include "engine/assets/expansion.hpp"

class AssetLibrary : public AssetSource {
 public:
  struct Entry {
    AssetKind kind;
    std::string name;
    std::string bundle;  // the `bundle` attribute of the asset or of its library; may be empty
    Origin origin;
    AssetData authored;
    mutable std::shared_ptr<const AssetData> expanded;
  };

  // Every .xml file below the folder is a library, and every .csv and .txt file a text named by its stem. These throw
  // `ContentError`, also for a name that is used twice.
  void AddFolder(const std::filesystem::path& folder);
  void AddXml(std::string_view xml, std::string fileName);

  const std::vector<Entry>& Entries() const;
  bool Has(AssetKind kind, std::string_view name) const override;
  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override;

 private:
  void Declare(Element library);
  void Index() const;
  void Add(Entry entry) const;

  Vocabulary vocabulary;
  // Names may use constants and parts of later files, so libraries are indexed on first use.
  mutable std::vector<Element> unindexed;
  mutable std::vector<Entry> entries;
  mutable std::map<std::pair<AssetKind, std::string>, size_t> places;
};
