// Loads that wait for their bundle. The bundle manager advances them once a frame; await them with `Finished`.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/bundle_request.hpp"
#include "engine/time/routine.hpp"

class AssetBundleLoadOperation {
 public:
  virtual ~AssetBundleLoadOperation() = default;

  // True while it needs more frames.
  virtual bool Update() = 0;
  // Also when its bundle could not be downloaded.
  virtual bool IsDone() const = 0;
};

Wait Finished(std::shared_ptr<const AssetBundleLoadOperation> operation);

class AssetBundleLoadLevelOperation : public AssetBundleLoadOperation {
 public:
  AssetBundleLoadLevelOperation(std::string assetBundleName, std::string levelName, bool isAdditive)
      : m_AssetBundleName(std::move(assetBundleName)), m_LevelName(std::move(levelName)), m_IsAdditive(isAdditive) {}

  bool Update() override;
  bool IsDone() const override { return m_Request ? m_Request->IsDone() : !m_DownloadingError.empty(); }

 private:
  std::string m_AssetBundleName;
  std::string m_LevelName;
  bool m_IsAdditive;
  std::string m_DownloadingError;
  std::optional<SceneRequest> m_Request;
};

class AssetBundleLoadAssetOperation : public AssetBundleLoadOperation {
 public:
  // Null until it is done, and when there is no such asset.
  virtual std::shared_ptr<const AssetData> GetAsset() const = 0;
};

class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
 public:
  AssetBundleLoadAssetOperationFull(std::string assetBundleName, std::string assetName, AssetKind type)
      : m_AssetBundleName(std::move(assetBundleName)), m_AssetName(std::move(assetName)), m_Type(type) {}

  bool Update() override;
  bool IsDone() const override { return m_Request ? m_Request->IsDone() : !m_DownloadingError.empty(); }
  std::shared_ptr<const AssetData> GetAsset() const override { return m_Request ? m_Request->Result() : nullptr; }

 private:
  std::string m_AssetBundleName;
  std::string m_AssetName;
  AssetKind m_Type;
  std::string m_DownloadingError;
  std::optional<AssetRequest> m_Request;
};

// Hands the manifest to the manager.
class AssetBundleLoadManifestOperation : public AssetBundleLoadAssetOperationFull {
 public:
  explicit AssetBundleLoadManifestOperation(std::string assetBundleName);

  bool Update() override;
};

// An asset that is there already.
class AssetBundleLoadAssetOperationSimulation : public AssetBundleLoadAssetOperation {
 public:
  explicit AssetBundleLoadAssetOperationSimulation(std::shared_ptr<const AssetData> simulatedObject)
      : m_SimulatedObject(std::move(simulatedObject)) {}

  bool Update() override { return false; }
  bool IsDone() const override { return true; }
  std::shared_ptr<const AssetData> GetAsset() const override { return m_SimulatedObject; }

 private:
  std::shared_ptr<const AssetData> m_SimulatedObject;
};
