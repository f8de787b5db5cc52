// Getting a bundle from the content server or the cache, and an asset or scene from a bundle.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/bundles/bundle.hpp"
#include "engine/bundles/download.hpp"

class BundleRequest {
 public:
  // A plain download, for the manifest.
  explicit BundleRequest(std::string address, Download::Reach reach = Download::Reach::Web);
  // From the cache when it holds that version. Otherwise the download must have the hash, and then enters the cache.
  // A download of it that was cut goes on from the bytes it brought; when the whole then fails the hash, or the server
  // has no rest to follow them, it starts over from the first byte.
  BundleRequest(std::string address, std::string hash, Download::Reach reach = Download::Reach::Web);
  BundleRequest(const BundleRequest&) = delete;
  // Keeps what a download that is still on its way has brought.
  ~BundleRequest();

  const std::string& Address() const { return address; }
  float Progress() const;
  bool IsDone();
  // Empty unless the transfer failed or brought other bytes than the hash promised.
  const std::string& Error();
  // Null until it is done, after an error, and when the bytes are no bundle. The caller mounts it.
  std::shared_ptr<Bundle> Result();

 private:
  void Begin(std::string held);
  // False when it starts over.
  bool Finish(const Download& done);
  void Accept(const std::string& bytes);

  std::string address;
  std::string hash;
  Download::Reach reach = Download::Reach::Web;
  size_t held = 0;  // the bytes that the download went on from
  std::optional<Download> download;
  std::string error;
  std::shared_ptr<Bundle> bundle;
};

// Done from the next frame on.
class AssetRequest {
 public:
  AssetRequest(std::shared_ptr<const Bundle> bundle, AssetKind kind, std::string name);

  bool IsDone() const;
  // Null until it is done, and when the bundle lacks the asset.
  std::shared_ptr<const AssetData> Result() const;

 private:
  std::shared_ptr<const Bundle> bundle;
  AssetKind kind;
  std::string name;
  int64_t startFrame;
};

// Brings in a scene of a mounted bundle, in place of the current one or beside it. Done from the next frame on.
class SceneRequest {
 public:
  SceneRequest(const Scene& scene, bool additive);

  bool IsDone() const;

 private:
  int64_t startFrame;
};
