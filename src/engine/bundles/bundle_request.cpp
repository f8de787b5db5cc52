#include "engine/bundles/bundle_request.hpp"

#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/clock.hpp"

namespace {

std::shared_ptr<Bundle> TryOpen(std::string bytes) {
  try {
    return std::make_shared<Bundle>(std::move(bytes));
  } catch (const BundleError&) {
    return nullptr;
  }
}

}  // namespace

BundleRequest::BundleRequest(std::string from, Download::Reach reach)
    : address(std::move(from)), download(std::in_place, address, reach) {}

BundleRequest::BundleRequest(std::string from, std::string version, Download::Reach reach)
    : address(std::move(from)), hash(std::move(version)) {
  if (hash.empty()) {
    error = "the manifest does not list it";
    return;
  }
  if (auto cached = BundleCache::Read(address, hash)) bundle = TryOpen(std::move(*cached));
  if (!bundle) download.emplace(address, reach);
}

float BundleRequest::Progress() const { return download ? download->Progress() : 1; }

bool BundleRequest::IsDone() {
  if (download && download->IsDone()) {
    Finish(*download);
    download.reset();
  }
  return !download;
}

const std::string& BundleRequest::Error() {
  IsDone();
  return error;
}

std::shared_ptr<Bundle> BundleRequest::Result() { return IsDone() ? bundle : nullptr; }

void BundleRequest::Finish(const Download& done) {
  error = done.Error();
  if (error.empty() && !hash.empty() && ContentHash(done.Bytes()) != hash) {
    error = "its hash is not the manifest's";
  }
  if (!error.empty()) return;
  bundle = TryOpen(done.Bytes());
  if (bundle && !hash.empty()) BundleCache::Write(address, hash, done.Bytes());
}

AssetRequest::AssetRequest(std::shared_ptr<const Bundle> bundle, AssetKind kind, std::string name)
    : bundle(std::move(bundle)), kind(kind), name(std::move(name)), startFrame(Time::Frame()) {}

bool AssetRequest::IsDone() const { return Time::Frame() > startFrame; }

std::shared_ptr<const AssetData> AssetRequest::Result() const { return IsDone() ? bundle->Load(kind, name) : nullptr; }

SceneRequest::SceneRequest(const Scene& scene, bool additive) : startFrame(Time::Frame()) {
  if (additive) {
    World::AddScene(scene);
  } else {
    World::LoadScene(scene);
  }
}

bool SceneRequest::IsDone() const { return Time::Frame() > startFrame; }
