/*
 * Gets a bundle by trying the cache, then the kept start of an earlier download, then the network.
 * Nothing runs in the background here: `IsDone` notices that the transfer has ended, checks what
 * it brought and may start it over, and `Error` and `Result` go through it. The requests for
 * assets and scenes merely wait for the frame to change.
 */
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
    : address(std::move(from)), hash(std::move(version)), reach(reach) {
  if (hash.empty()) {
    error = "the manifest does not list it";
    return;
  }
  // A cached file that has the right hash but does not open as a bundle leaves this null, and the
  // download goes ahead.
  if (auto cached = BundleCache::Read(address, hash)) bundle = TryOpen(std::move(*cached));
  if (bundle) return;
  std::string partial = BundleCache::ReadPartial(address, hash);
  if (!partial.empty() && ContentHash(partial) == hash) {
    Accept(partial);  // it was cut after its last byte
  } else {
    Begin(std::move(partial));
  }
}

BundleRequest::~BundleRequest() {
  // The download is still there only if `IsDone` has not settled it. Bytes are kept only when
  // there are more than it began with.
  if (download && !hash.empty() && download->Bytes().size() > held) {
    BundleCache::WritePartial(address, hash, download->Bytes());
  }
}

void BundleRequest::Begin(std::string partial) {
  held = partial.size();
  download.emplace(address, reach, std::move(partial));
}

float BundleRequest::Progress() const { return download ? download->Progress() : 1; }

bool BundleRequest::IsDone() {
  if (download && download->IsDone()) {
    const bool isOver = Finish(*download);
    download.reset();
    // Starting over sets `held` to 0, and then `Finish` returns true in each case, so this happens
    // at most once.
    if (!isOver) Begin({});
  }
  return !download;
}

const std::string& BundleRequest::Error() {
  IsDone();
  return error;
}

std::shared_ptr<Bundle> BundleRequest::Result() { return IsDone() ? bundle : nullptr; }

bool BundleRequest::Finish(const Download& done) {
  error = done.Error();
  if (!error.empty()) {
    // Nothing new came, so the kept file is left for the next try. With 1000 bytes held, a partial
    // of 1000 ends here, one of 1500 is written below, and an empty one drops the file and starts
    // over.
    if (hash.empty() || done.Partial().size() == held) return true;
    if (!done.Partial().empty()) {
      BundleCache::WritePartial(address, hash, done.Partial());
      return true;
    }
    BundleCache::DropPartial(address, hash);
    // The server found no rest of the file after the kept bytes, or sent one that does not follow them: they are of
    // another file, and the whole is fetched at once rather than counted as a failed try.
    if (held == 0) return true;
    error.clear();
    return false;
  }
  if (!hash.empty() && ContentHash(done.Bytes()) != hash) {
    BundleCache::DropPartial(address, hash);
    // The bytes that it went on from were of another file, or damaged.
    if (held > 0) return false;
    error = "its hash is not the manifest's";
    return true;
  }
  Accept(done.Bytes());
  return true;
}

void BundleRequest::Accept(const std::string& bytes) {
  bundle = TryOpen(bytes);
  // Bytes that do not open as a bundle stay out of the cache, and so does a plain download, which
  // has no hash to be filed under.
  if (bundle && !hash.empty()) BundleCache::Write(address, hash, bytes);
}

AssetRequest::AssetRequest(std::shared_ptr<const Bundle> bundle, AssetKind kind, std::string name)
    : bundle(std::move(bundle)), kind(kind), name(std::move(name)), startFrame(Time::Frame()) {}

bool AssetRequest::IsDone() const { return Time::Frame() > startFrame; }

// The asset is read here, on the first call after the wait, so that call bears the cost and may
// throw `ContentError`.
std::shared_ptr<const AssetData> AssetRequest::Result() const { return IsDone() ? bundle->Load(kind, name) : nullptr; }

SceneRequest::SceneRequest(const Scene& scene, bool additive) : startFrame(Time::Frame()) {
  if (additive) {
    World::AddScene(scene);
  } else {
    World::LoadScene(scene);
  }
}

bool SceneRequest::IsDone() const { return Time::Frame() > startFrame; }
