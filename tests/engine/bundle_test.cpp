#include "base/files.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/bundles/bundle_manifest.hpp"
#include "engine/bundles/bundle_request.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/world_test.hpp"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class BundleTest : public WorldTest {
 protected:
  BundleTest() { BundleCache::Open(folder / "cache"); }

  void Serve(std::string_view bytes) { ReplaceFile(folder / "server/camp", bytes); }

  std::unique_ptr<BundleRequest> Fetch(const std::string& version) {
    auto request = std::make_unique<BundleRequest>(address, version, Download::Reach::WebAndFiles);
    EXPECT_TRUE(RunUntil([&] { return request->IsDone(); }));
    return request;
  }

  ScratchFolder folder;
  const std::string address = "file://" + (folder / "server/camp").string();
  const std::string archive = Bundle::Write({{AssetKind::Template, "Tent", "<template name='Tent'/>"},
                                             {AssetKind::Scene, "Camp", "<scene><node name='Fire'/></scene>"},
                                             {AssetKind::Shape, "Gear/Pole", "<shape/>"},
                                             {AssetKind::Text, "prices.csv", "", "1,2"}});
  const std::string hash = ContentHash(archive);
};

TEST_F(BundleTest, ServesItsAssetsInAnyLetterCase) {
  const auto bundle = std::make_shared<Bundle>(archive);
  EXPECT_THAT(bundle->AssetNames(), ElementsAre("template/Tent.xml", "text/prices.csv.bin"));
  EXPECT_THAT(bundle->ScenePaths(), ElementsAre("scene/Camp.xml"));
  EXPECT_EQ(bundle->Load(AssetKind::Text, "PRICES.csv")->bytes, "1,2");
  EXPECT_TRUE(bundle->Load(AssetKind::Shape, "gear/pole"));
  EXPECT_FALSE(bundle->Load(AssetKind::Sprite, "Tent"));

  Assets::Mount(bundle);
  const Ref<Node> tent = Instantiate(Template{"tent"});
  for (const bool additive : {true, false}) {
    const SceneRequest request({"Camp"}, additive);
    ASSERT_TRUE(RunUntil([&] { return request.IsDone(); }));
    EXPECT_TRUE(World::Find("Fire"));
    EXPECT_EQ(static_cast<bool>(tent), additive);
  }
}

TEST_F(BundleTest, ComesFromTheCacheUntilThatCopyIsDamaged) {
  Serve(archive);
  ASSERT_TRUE(Fetch(hash)->Result());
  std::filesystem::remove(folder / "server/camp");
  EXPECT_TRUE(Fetch(hash)->Result());

  ReplaceFile(folder / "cache/camp" / hash, archive.substr(1));
  EXPECT_NE(Fetch(hash)->Error(), "");
  EXPECT_FALSE(BundleCache::IsCached(address, hash));
  Serve(archive);
  EXPECT_TRUE(Fetch(hash)->Result());
  EXPECT_TRUE(BundleCache::IsCached(address, hash));
}

TEST_F(BundleTest, BadDownloadsNeverEnterTheCache) {
  std::string corrupt = archive;
  corrupt[corrupt.size() / 3] ^= 1;
  for (const std::string& bytes : {archive.substr(0, archive.size() / 2), corrupt, std::string()}) {
    Serve(bytes);
    const auto request = Fetch(hash);
    EXPECT_NE(request->Error(), "");
    EXPECT_FALSE(request->Result());
  }
  // These have the hash that they promise, but are no bundles.
  for (const std::string& bytes : {std::string("text"), Bundle::Write({{AssetKind::Text, "../../escape", "", "x"}})}) {
    Serve(bytes);
    const auto request = Fetch(ContentHash(bytes));
    EXPECT_EQ(request->Error(), "");
    EXPECT_FALSE(request->Result());
  }
  EXPECT_THAT(FilesBelow(folder / "cache"), IsEmpty());
}

// Whatever a server names must be on the web: the transfer itself stays there unless the caller allows files.
TEST_F(BundleTest, OnlyTheWebIsReachedUnlessFilesAreAllowed) {
  Serve(archive);
  const std::string path = (folder / "server/camp").string();
  for (const std::string& refused :
       std::vector<std::string>{address, "FILE://" + path, "ftp://127.0.0.1/camp", path, "127.0.0.1/camp", ""}) {
    const Download download(refused);
    EXPECT_TRUE(download.IsDone()) << refused;
    EXPECT_NE(download.Error(), "") << refused;
    EXPECT_EQ(download.Bytes(), "") << refused;
  }
  EXPECT_TRUE(Download::IsWebAddress("HTTP://a.example/x"));
  EXPECT_TRUE(Download::IsWebAddress("https://a.example"));
  EXPECT_FALSE(Download::IsWebAddress("https:a.example"));
  EXPECT_FALSE(Download::IsWebAddress("httpss://a.example"));

  const Download allowed(address, Download::Reach::WebAndFiles);
  ASSERT_TRUE(RunUntil([&] { return allowed.IsDone(); }));
  EXPECT_EQ(allowed.Bytes(), archive);
  EXPECT_NE(BundleRequest(address, hash).Error(), "");
}

TEST_F(BundleTest, NamesCannotLeaveTheCacheFolder) {
  Serve(archive);
  for (const std::string name : {"..", ".", "", "..\\up"}) BundleCache::Write("http://host/" + name, hash, archive);
  BundleCache::Write(address, "../../escape", archive);
  EXPECT_THAT(FilesBelow(folder.path), ElementsAre(folder / "server/camp"));
  for (const char* line : {"../up 00", "a 00 b/c", "a ../00", "nohash"}) {
    EXPECT_THROW(BundleManifest::Parse(line), BundleError) << line;
  }
}

TEST_F(BundleTest, LimitsDropTheExpiredAndThenTheLeastRecentlyUsed) {
  const auto now = std::filesystem::file_time_type::clock::now();
  for (const auto& [name, age] : {std::pair("new", 1h), {"old", 2h}, {"used", 3h}, {"expired", 30h}}) {
    BundleCache::Write(name, hash, archive);
    std::filesystem::last_write_time(folder / "cache" / name / hash, now - age);
  }
  BundleCache::SetLimits(24h, 9 * std::ssize(archive));
  EXPECT_EQ(FilesBelow(folder / "cache").size(), 3);
  BundleCache::Read("used", hash);
  BundleCache::SetLimits(24h, 2 * std::ssize(archive));
  EXPECT_THAT(FilesBelow(folder / "cache"), ElementsAre(folder / "cache/new" / hash, folder / "cache/used" / hash));
}

TEST(BundleManifest, FollowsDependenciesThroughCycles) {
  const auto manifest = BundleManifest::Parse(BundleManifest::Parse("a 01 b\nb 02 c a\n\nc.hd 03\nc 04 b\n").ToText());
  EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "c"));
  EXPECT_THAT(manifest.BundlesWithVariant(), ElementsAre("c.hd"));
  EXPECT_EQ(manifest.Hash("b"), "02");
  EXPECT_EQ(manifest.Hash("d"), "");
}

}  // namespace
