/*
 * Keeps track of which bundles are downloading, loaded and depended on, and which asset names they
 * provide. A load request places a BundleRequest in m_DownloadingWWWs; Step then moves finished
 * ones into m_LoadedAssetBundles or records their error, and afterwards updates the pending
 * operations. Bundles are counted by reference, and a bundle holds its dependencies until its own
 * last user lets go. Dropped bundles wait in a retired list until UnmountRetired runs. Ordinary
 * bundles cannot be requested without the manifest, so the source address is set first and
 * Initialize called next.
 */
#include "content/bundles/asset_bundle_manager.hpp"

#include <algorithm>

#include "base/format.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "content/platform/info_log.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/services/device.hpp"
#include "net/server_message.hpp"

namespace {

// "assets/content/Hero01.asset" is known as "hero01".
std::string NormalizedName(std::string_view path) {
  const size_t slash = path.rfind('/');
  // A name without a slash keeps its extension: "Hero01.asset" becomes "hero01.asset". With a
  // slash, just the part from the last dot on goes, so "ui/main.v2.png" becomes "main.v2".
  if (slash == std::string_view::npos) return ToLower(path);
  const std::string_view file = path.substr(slash + 1);
  return ToLower(file.substr(0, file.rfind('.')));
}

}  // namespace

void AssetBundleManager::SetDevelopmentAssetBundleServer() {
  const std::string address = ServerMessage::GetBundleBaseURL();
  if (address.empty()) return;
  if (!Download::IsWebAddress(address)) {
    Log::Error("refused the content address \"{}\" of the host server: only http and https are fetched", address);
    return;
  }
  SetSourceAssetBundleURL(address);
}

void AssetBundleManager::SetSourceAssetBundleURL(const std::string& absolutePath) {
  m_BaseDownloadingURL = absolutePath + platformFolder + "/";
  m_BaseReach = Download::Reach::Web;
}

void AssetBundleManager::SetSourceAssetBundleDirectory(const std::string& relativePath) {
  m_BaseDownloadingURL = "file://" + Application::ContentFolder().string() + relativePath;
  m_BaseReach = Download::Reach::WebAndFiles;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::Initialize(const std::string& manifestAssetBundleName) {
  Release(manifestAssetBundleName);
  m_DownloadingErrors.erase(manifestAssetBundleName);
  // This request carries no hash, unlike those of ordinary bundles, since the hashes come from the
  // manifest it fetches.
  m_DownloadingWWWs[manifestAssetBundleName] =
      std::make_shared<BundleRequest>(m_BaseDownloadingURL + manifestAssetBundleName, m_BaseReach);
  isWaitDownload = true;
  return m_InProgressOperations.emplace_back(
      std::make_shared<AssetBundleLoadManifestOperation>(manifestAssetBundleName));
}

void AssetBundleManager::SetManifest(BundleManifest manifest) {
  // The extra one is the manifest's own bundle, which Finish counts too: 10 bundles make 11.
  allAssetBundleCount = static_cast<int>(manifest.bundles.size()) + 1;
  m_AssetBundleManifest = std::move(manifest);
}

void AssetBundleManager::LoadAssetBundle(const std::string& assetBundleName) {
  if (!m_AssetBundleManifest) return;
  const BundleManifest& manifest = *m_AssetBundleManifest;
  // A bundle holds its dependencies once, however often it is asked for and however often its download fails.
  if (LoadAssetBundleInternal(manifest, assetBundleName) || m_Dependencies.contains(assetBundleName)) return;

  // Take a bundle A that needs B, with neither loaded: the first call requests both and records B
  // under A. Later calls raise A's count once it is loaded, but do not touch B again.
  std::vector<std::string>& dependencies = m_Dependencies[assetBundleName];
  for (const std::string& dependency : manifest.AllDependencies(assetBundleName)) {
    LoadAssetBundleInternal(manifest, dependencies.emplace_back(RemapVariantName(dependency)));
  }
}

// False when it has to start a download.
bool AssetBundleManager::LoadAssetBundleInternal(const BundleManifest& manifest, const std::string& assetBundleName) {
  if (const auto loaded = m_LoadedAssetBundles.find(assetBundleName); loaded != m_LoadedAssetBundles.end()) {
    ++loaded->second.m_ReferencedCount;
    // Names may have been dropped by UnloadAssetBundle while another user still held the bundle,
    // so a new user registers them again.
    RegisterNames(assetBundleName, *loaded->second.m_AssetBundle);
    return true;
  }
  if (m_DownloadingWWWs.contains(assetBundleName)) return true;

  m_DownloadingErrors.erase(assetBundleName);
  m_DownloadingWWWs[assetBundleName] = std::make_shared<BundleRequest>(m_BaseDownloadingURL + assetBundleName,
                                                                       manifest.Hash(assetBundleName), m_BaseReach);
  return false;
}

void AssetBundleManager::RetryAssetBundle(const std::string& assetBundleName) {
  if (!m_AssetBundleManifest) return;
  const BundleManifest& manifest = *m_AssetBundleManifest;
  for (const std::string& bundle : WithDependencies(assetBundleName)) {
    // Loaded bundles are passed over because asking again would raise their reference count with
    // no one to release it.
    if (!m_LoadedAssetBundles.contains(bundle)) LoadAssetBundleInternal(manifest, bundle);
  }
}

void AssetBundleManager::UnloadAssetBundle(const std::string& assetBundleName) {
  ForgetNames(assetBundleName);
  // While other users remain, the dependencies stay held. After the last one, extracting the
  // record lets a later load take its dependencies afresh.
  if (!Release(assetBundleName)) return;
  if (const auto record = m_Dependencies.extract(assetBundleName)) {
    for (const std::string& dependency : record.mapped()) Release(dependency);
  }
}

// True when that was the bundle's last user.
bool AssetBundleManager::Release(const std::string& assetBundleName) {
  const auto loaded = m_LoadedAssetBundles.find(assetBundleName);
  // A bundle that is not loaded gives false and changes nothing. With a count of 2, one call
  // leaves 1 and gives false; the next reaches 0 and retires the bundle.
  if (loaded == m_LoadedAssetBundles.end() || --loaded->second.m_ReferencedCount > 0) return false;
  retired.push_back(loaded->second.m_AssetBundle);
  m_LoadedAssetBundles.erase(loaded);
  ForgetNames(assetBundleName);
  return true;
}

void AssetBundleManager::UnmountRetired() {
  for (const auto& bundle : std::exchange(retired, {})) Assets::Unmount(*bundle);
}

std::vector<std::string> AssetBundleManager::WithDependencies(const std::string& assetBundleName) const {
  std::vector<std::string> bundles = ValueOr(m_Dependencies, assetBundleName);
  bundles.insert(bundles.begin(), assetBundleName);
  return bundles;
}

const LoadedAssetBundle* AssetBundleManager::GetLoadedAssetBundle(const std::string& assetBundleName,
                                                                  std::string& error) const {
  for (const std::string& bundle : WithDependencies(assetBundleName)) {
    // The bundle itself is checked first and then its dependencies. At the first one missing, the
    // caller gets that one's error, which is empty while it is still downloading.
    error = ValueOr(m_DownloadingErrors, bundle);
    if (!m_LoadedAssetBundles.contains(bundle)) return nullptr;
  }
  return &m_LoadedAssetBundles.at(assetBundleName);
}

bool AssetBundleManager::IsOnItsWay(const std::string& assetBundleName) const {
  // False covers both success and failure, so LoadAndWaitCo follows up with GetLoadedAssetBundle
  // to tell them apart.
  return std::ranges::any_of(WithDependencies(assetBundleName),
                             [this](const std::string& bundle) { return m_DownloadingWWWs.contains(bundle); });
}

std::string AssetBundleManager::RemapVariantName(const std::string& assetBundleName) const {
  if (!m_AssetBundleManifest) return assetBundleName;
  const std::string_view base = Split(assetBundleName, '.').front();
  std::vector<std::string> variants = m_AssetBundleManifest->BundlesWithVariant();
  std::erase_if(variants, [&](const std::string& bundle) { return Split(bundle, '.').front() != base; });

  // A variant that is not active ranks after all that are.
  const auto best = std::ranges::min_element(variants, {}, [&](const std::string& bundle) {
    // Ranks by position in m_ActiveVariants. With {"hd", "sd"} active and bundles "ui.sd" and
    // "ui.hd", a request for either gives "ui.hd". If none is active, the first in the manifest's
    // list wins, even over the name asked for.
    return std::ranges::find(m_ActiveVariants, Split(bundle, '.')[1]);
  });
  return best == variants.end() ? assetBundleName : *best;
}

std::shared_ptr<AssetBundleLoadAssetOperation> AssetBundleManager::LoadAssetAsync(const std::string& assetBundleName,
                                                                                  const std::string& assetName,
                                                                                  AssetKind type) {
  const std::string bundle = RemapVariantName(assetBundleName);
  LoadAssetBundle(bundle);
  auto operation = std::make_shared<AssetBundleLoadAssetOperationFull>(bundle, assetName, type);
  m_InProgressOperations.push_back(operation);
  return operation;
}

std::shared_ptr<AssetBundleLoadOperation> AssetBundleManager::LoadLevelAsync(const std::string& levelName,
                                                                             bool isAdditive) {
  const auto entry = assetBundleMap.find(ToLower(levelName));
  if (entry == assetBundleMap.end()) return nullptr;
  const std::string bundle = RemapVariantName(entry->second);
  LoadAssetBundle(bundle);
  return m_InProgressOperations.emplace_back(
      std::make_shared<AssetBundleLoadLevelOperation>(bundle, levelName, isAdditive));
}

bool AssetBundleManager::HasAsset(AssetKind kind, std::string_view name) const {
  const std::string key = ToLower(name);
  // A name that belongs to a bundle but is not registered counts as gone, even if its bundle is
  // still mounted, as it is between Release and UnmountRetired. Names in neither map fall through
  // to the general lookup.
  if (tempAssetBundleMap.contains(key) && !assetBundleMap.contains(key)) return false;
  return Assets::Has(kind, name);
}

int AssetBundleManager::GetDownLoadAssetBundleCount(const std::vector<std::string>& bundles) const {
  return static_cast<int>(std::ranges::count_if(
      bundles, [this](const std::string& bundle) { return m_LoadedAssetBundles.contains(bundle); }));
}

int AssetBundleManager::GetRemainDownloadSize(const std::vector<std::string>& bundles) const {
  if (bundleSizeMap.empty()) GlobalMethod::AddInfoText("bundleSizeMap is null!");
  int size = 0;
  if (!m_AssetBundleManifest) return size;  // nothing is known to be downloaded before the manifest
  for (const std::string& bundle : bundles) {
    // Uses the same address and hash as the download request, so a bundle whose hash changed
    // counts as not cached.
    const bool isCached = BundleCache::IsCached(m_BaseDownloadingURL + bundle, m_AssetBundleManifest->Hash(bundle));
    if (!isCached) size += ValueOr(bundleSizeMap, bundle);
  }
  return size;
}

AssetBundleManager::NameMap AssetBundleManager::ReadBuiltInMap() {
  NameMap names;
  const auto text = Assets::Load(AssetKind::Text, "AssetBundleMap");
  if (!text) return names;
  for (const std::string_view line : Split(text->bytes, '\n')) {
    const auto fields = Split(Trim(line), ',');
    // Names are stored as written while lookups use lower case, so the text must hold lower-case
    // names. Lines with fewer than two fields are skipped, and further fields are ignored.
    if (fields.size() >= 2) names.emplace(fields[0], fields[1]);
  }
  return names;
}

void AssetBundleManager::Step(Phase phase) {
  if (phase != Phase::Triggers || (m_AssetBundleManifest && isWaitDownload)) return;
  FinishDownloads();
  // The loop runs over a copy, since finished operations are erased from the original on the way.
  // Downloads go first so that operations see this step's results.
  for (const auto& operation : std::vector(m_InProgressOperations)) {
    if (!operation->Update()) std::erase(m_InProgressOperations, operation);
  }
}

void AssetBundleManager::FinishDownloads() {
  for (auto download = m_DownloadingWWWs.begin(); download != m_DownloadingWWWs.end();) {
    BundleRequest& request = *download->second;
    downLoadProgress = request.Progress();
    if (!request.IsDone()) {
      ++download;
      continue;
    }
    Finish(download->first, request);
    download = m_DownloadingWWWs.erase(download);
  }
}

void AssetBundleManager::Finish(const std::string& assetBundleName, BundleRequest& request) {
  if (const std::shared_ptr<Bundle> bundle = request.Result()) {
    Assets::Mount(bundle);
    m_LoadedAssetBundles[assetBundleName] = {bundle};
    RegisterNames(assetBundleName, *bundle);
    ++downLoadAssetBundleCount;
    return;
  }
  // No bundle and no error text means that the request ended with data that is not a bundle.
  const std::string error = request.Error().empty() ? Format("{0} is not a valid asset bundle.", assetBundleName)
                                                    : Format("Failed downloading bundle {0} from {1}: {2}",
                                                             assetBundleName, request.Address(), request.Error());
  m_DownloadingErrors[assetBundleName] = error;
  Log::Warning("{}", error);
}

void AssetBundleManager::RegisterNames(const std::string& assetBundleName, const Bundle& bundle) {
  // The first owner stays: when two bundles hold the same name, the one registered earlier keeps
  // it. Assets and scenes share this one map.
  for (const std::string& path : bundle.AssetNames()) assetBundleMap.emplace(NormalizedName(path), assetBundleName);
  for (const std::string& path : bundle.ScenePaths()) assetBundleMap.emplace(NormalizedName(path), assetBundleName);
}

void AssetBundleManager::ForgetNames(const std::string& assetBundleName) {
  std::erase_if(assetBundleMap, [&](const auto& entry) { return entry.second == assetBundleName; });
}
