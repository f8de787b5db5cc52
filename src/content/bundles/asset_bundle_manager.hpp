// Downloads bundles with their dependencies, counts their users, and knows which bundle holds which name.
// The rest of the game asks `AssetBundleLoader` instead.
#pragma once

#include <map>
#include <optional>

#include "content/bundles/load_operations.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/scene/world.hpp"

struct LoadedAssetBundle {
  std::shared_ptr<Bundle> m_AssetBundle;
  int m_ReferencedCount = 1;
};

class AssetBundleManager : public System {
 public:
  // From a name in lower case, without folder and extension, to its bundle.
  using NameMap = std::map<std::string, std::string, std::less<>>;

  static constexpr const char* platformFolder = "android";

  static AssetBundleManager& Get() { return World::Use<AssetBundleManager>(); }

  // Where the bundles are: below the server's content address, below another, or in the packed content. A server
  // may name only an http or https address; another is refused, and logged.
  void SetDevelopmentAssetBundleServer();
  void SetSourceAssetBundleURL(const std::string& absolutePath);
  void SetSourceAssetBundleDirectory(const std::string& relativePath);

  // Fetches the manifest, also anew after a failure. Until it is known, every other request is ignored.
  std::shared_ptr<AssetBundleLoadOperation> Initialize(const std::string& manifestAssetBundleName = platformFolder);
  void SetManifest(BundleManifest manifest);

  void LoadAssetBundle(const std::string& assetBundleName);
  // Starts the downloads of the bundle and its dependencies again, as far as they have failed.
  void RetryAssetBundle(const std::string& assetBundleName);
  // The bundle's names go at once, even while others still count on it.
  void UnloadAssetBundle(const std::string& assetBundleName);
  // Null until the bundle and its dependencies are loaded. `error` tells of a failed download, or is emptied.
  const LoadedAssetBundle* GetLoadedAssetBundle(const std::string& assetBundleName, std::string& error) const;
  // Whether the bundle or one of its dependencies is being downloaded.
  bool IsOnItsWay(const std::string& assetBundleName) const;
  std::string RemapVariantName(const std::string& assetBundleName) const;

  std::shared_ptr<AssetBundleLoadAssetOperation> LoadAssetAsync(const std::string& assetBundleName,
                                                                const std::string& assetName, AssetKind type);
  // Null for a scene that no loaded bundle has registered.
  std::shared_ptr<AssetBundleLoadOperation> LoadLevelAsync(const std::string& levelName, bool isAdditive);
  // Whether the asset can be used now. One of an on-demand bundle must be registered as well.
  bool HasAsset(AssetKind kind, std::string_view name) const;

  bool IsCompleteDownLoad() const { return m_AssetBundleManifest && m_DownloadingWWWs.empty(); }
  // How many of these bundles are loaded. A cache that cannot be written holds none of them, so it is not asked.
  int GetDownLoadAssetBundleCount(const std::vector<std::string>& bundles) const;
  int GetRemainDownloadSize(const std::vector<std::string>& bundles) const;

  // The built-in text "AssetBundleMap". Lines without a bundle are skipped, and the first line of a name holds.
  static NameMap ReadBuiltInMap();
  void CreatAssetBundleMap() { assetBundleMap = ReadBuiltInMap(); }

  std::string m_BaseDownloadingURL;
  // Files only for our own content folder.
  Download::Reach m_BaseReach = Download::Reach::Web;
  std::vector<std::string> m_ActiveVariants;
  std::optional<BundleManifest> m_AssetBundleManifest;
  NameMap assetBundleMap;      // what is loaded
  NameMap tempAssetBundleMap;  // what can be loaded on demand
  std::map<std::string, int> bundleSizeMap;

  int allAssetBundleCount = 0;
  int downLoadAssetBundleCount = 0;
  float downLoadProgress = 0;
  bool isWaitDownload = false;  // holds the downloads back until the title has read the built-in map

 private:
  void Step(Phase phase) override;

  bool LoadAssetBundleInternal(const BundleManifest& manifest, const std::string& assetBundleName);
  void FinishDownloads();
  void Finish(const std::string& assetBundleName, BundleRequest& request);
  void RegisterNames(const std::string& assetBundleName, const Bundle& bundle);
  void ForgetNames(const std::string& assetBundleName);
  bool Release(const std::string& assetBundleName);
  void UnmountRetired();
  std::vector<std::string> WithDependencies(const std::string& assetBundleName) const;

  std::map<std::string, LoadedAssetBundle> m_LoadedAssetBundles;
  OrderedMap<std::string, std::shared_ptr<BundleRequest>> m_DownloadingWWWs;
  std::map<std::string, std::string> m_DownloadingErrors;
  std::map<std::string, std::vector<std::string>> m_Dependencies;
  std::vector<std::shared_ptr<AssetBundleLoadOperation>> m_InProgressOperations;

  // Unloaded bundles still serve the objects that were made from them, until those go with their scene.
  std::vector<std::shared_ptr<Bundle>> retired;
  Subscription sceneLoads = World::sceneLoaded.Connect([this] { UnmountRetired(); });
};
