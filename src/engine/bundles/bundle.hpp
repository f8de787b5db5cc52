// A content bundle: a zip archive of assets, read in memory. Mount it to serve them. See docs/content.md.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/assets.hpp"

struct zip;

class BundleError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Bundle : public AssetSource {
 public:
  // An asset as the archive holds it.
  struct Item {
    AssetKind kind;
    std::string name;
    std::string xml;
    std::string bytes;
  };

  // The bundle that ships with the program, and the one that is always loaded after start-up.
  static constexpr std::string_view builtInName = "builtin";
  static constexpr std::string_view commonName = "common";
  // Readers refuse anything beyond these.
  static constexpr size_t largestEntry = 256 << 20;
  static constexpr size_t longestName = 160;

  // These throw `BundleError`.
  explicit Bundle(std::string archiveBytes);
  static std::shared_ptr<Bundle> OpenBuiltIn();
  // The same items always give the same bytes.
  static std::string Write(const std::vector<Item>& items);

  // Whether the name is safe as that of a file or an entry: it cannot lead into another folder.
  static bool IsPlainName(std::string_view name);
  // Why the name is not plain, or empty when it is.
  static std::string WhyNotPlain(std::string_view name);
  // Why an asset of this name could not be read back from a bundle, or empty when it can.
  static std::string WhyNotAssetName(std::string_view assetName);
  // The name of an asset may hold slashes, but that of its entry does not.
  static std::string EntryName(std::string_view assetName);
  // Clips and shapes are only reached through the templates that use them.
  static bool IsAskedForByName(AssetKind kind) { return kind != AssetKind::Clips && kind != AssetKind::Shape; }

  // Paths such as "template/Leon.xml" and "scene/MainScene.xml".
  std::vector<std::string> AssetNames() const;
  std::vector<std::string> ScenePaths() const;

  bool Has(AssetKind kind, std::string_view name) const override;
  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override;

 private:
  struct Entry {
    std::string xmlPath;
    std::string bytesPath;
    mutable std::shared_ptr<const AssetData> loaded;
  };

  void Index(const std::string& path);
  std::vector<std::string> Paths(bool ofScenes) const;
  std::string Read(const std::string& path) const;

  std::string bytes;
  std::shared_ptr<zip> archive;
  std::map<std::pair<AssetKind, std::string>, Entry> entries;
};
