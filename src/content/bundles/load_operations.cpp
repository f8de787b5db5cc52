/*
 * Polls the bundle manager until a bundle is loaded, then starts a scene or asset request on it.
 * `Update` turns false once that request exists, while `IsDone` waits for the request itself, so
 * the last update may come earlier. A failed download ends both through the stored error.
 */
#include "content/bundles/load_operations.hpp"

#include "base/log.hpp"
#include "content/bundles/asset_bundle_manager.hpp"

Wait Finished(std::shared_ptr<const AssetBundleLoadOperation> operation) {
  return Until([operation = std::move(operation)] { return operation->IsDone(); });
}

bool AssetBundleLoadLevelOperation::Update() {
  if (!m_Request && AssetBundleManager::Get().GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError)) {
    m_Request.emplace(Scene{m_LevelName}, m_IsAdditive);
  }
  return !m_Request && m_DownloadingError.empty();
}

bool AssetBundleLoadAssetOperationFull::Update() {
  if (m_Request) return false;
  if (const auto* loaded = AssetBundleManager::Get().GetLoadedAssetBundle(m_AssetBundleName, m_DownloadingError)) {
    m_Request.emplace(loaded->m_AssetBundle, m_Type, m_AssetName);
  }
  return !m_Request && m_DownloadingError.empty();
}

AssetBundleLoadManifestOperation::AssetBundleLoadManifestOperation(std::string assetBundleName)
    : AssetBundleLoadAssetOperationFull(std::move(assetBundleName), std::string(BundleManifest::assetName),
                                        AssetKind::Text) {}

bool AssetBundleLoadManifestOperation::Update() {
  AssetBundleLoadAssetOperationFull::Update();
  // The base's result is not used, because it turns false as soon as the request exists. Updates
  // must go on until the text is read, or the manifest would never reach the manager.
  if (!IsDone()) return true;
  try {
    if (const auto text = GetAsset()) AssetBundleManager::Get().SetManifest(BundleManifest::Parse(text->bytes));
  } catch (const BundleError& failure) {
    Log::Warning("the manifest is damaged: {}", failure.what());
  }
  return false;
}
