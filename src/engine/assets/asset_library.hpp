// Content as it is authored: library files with their constants and parts, and plain texts. See docs/templates.md.
#pragma once

#include <deque>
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

  // The text into which the files of a folder "terms" are joined.
  static constexpr std::string_view termsName = "LanguageSource";

  // An .xml file is a library, a .txt file a text named by its stem, and a .csv file a text named as the file. These
  // throw `ContentError`, also for an asset name that is used twice. A constant or part declared twice is kept as
  // first declared, and the file read on.
  void AddFolder(const std::filesystem::path& folder);
  void AddFile(const std::filesystem::path& file);
  void AddXml(std::string_view xml, std::string fileName);

  // Throws for a faulty declaration, which the next call then leaves out: first for each constant or part that was
  // declared twice.
  const std::vector<Entry>& Entries() const;
  const Vocabulary& Words() const { return vocabulary; }
  bool Has(AssetKind kind, std::string_view name) const override;
  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override;

 private:
  void Declare(Element library);
  void AddTerms(std::string_view csv, const Origin& origin);
  void Index() const;
  void Index(Element declaration, const std::string& libraryBundle) const;
  void Add(Entry entry) const;

  Vocabulary vocabulary;
  std::map<std::pair<std::string, std::string>, Origin> wordOrigins;  // by "const" or "part", and name
  mutable std::deque<ContentError> refused;
  // Names may use constants and parts of later files, so libraries are indexed on first use.
  mutable std::deque<std::pair<Element, std::string>> unindexed;  // each with its library's bundle
  mutable std::vector<Entry> entries;
  mutable std::map<std::pair<AssetKind, std::string>, size_t> places;
};
