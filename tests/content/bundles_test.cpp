/*
 * Runs the loading of asset bundles from a request by name to the arrival of the asset and its
 * removal by a scene change. The fixture publishes three bundles into a scratch folder and points
 * the shared manager at it with a file address, so a missing file is a failed download. Loading
 * tests start a routine, run until its handle turns empty and then ask the loader or the asset
 * store what is there. The last two tests call the manager directly, for its server address and
 * its choice of variants.
 */
#include "base/files.hpp"
#include "content/loading_window.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/services/device.hpp"
#include "tests/support/game_test.hpp"
#include "tests/support/scratch_folder.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The content server is a folder. The hero "Knight" rides the "Horse" of another bundle.
class Bundles : public GameTest {
 protected:
  // The bundles must be published before a test asks for them. The reach includes files because
  // the server's address here is a file address.
  Bundles() {
    Publish("knight", {AssetKind::Template, "Knight", "<template name='Knight'/>"}, {"horse"});
    Publish("horse", {AssetKind::Template, "Horse", "<template name='Horse'/>"});
    Publish("field", {AssetKind::Scene, "Field", "<scene name='Field'><node name='Grass'/></scene>"});
    manager.m_BaseDownloadingURL = "file://" + server.path.string() + "/";
    manager.m_BaseReach = Download::Reach::WebAndFiles;
  }

  // The hash is taken from the very bytes that are written, so the manifest and the file agree.
  // Bundle names are the lower-case form of their asset's name. Publishing a name again replaces
  // its file and both entries.
  void Publish(const std::string& bundle, const Bundle::Item& item, std::vector<std::string> dependencies = {}) {
    const std::string bytes = Bundle::Write({item});
    ReplaceFile(server / bundle, bytes);
    manager.m_AssetBundleManifest->bundles[bundle] = {ContentHash(bytes), std::move(dependencies)};
    manager.tempAssetBundleMap[bundle] = bundle;
  }

  // Only the file moves; the manifest still lists the bundle, so it is expected and cannot be
  // fetched. Calls must alternate for a bundle, since rename throws when its source is not there.
  void SetReachable(const std::string& bundle, bool isReachable) {
    const auto here = server / bundle, away = server / (bundle + "-away");
    std::filesystem::rename(isReachable ? away : here, isReachable ? here : away);
  }

  // A routine that ends without having to wait gives back an empty handle, which several tests use
  // as proof that nothing was loaded or waited for.
  static RoutineHandle Prepare(const std::string& name) {
    return context().Start(AssetBundleLoader::InitializePrefab(name));
  }
  [[nodiscard]] bool Finishes(const RoutineHandle& routine) {
    return RunUntil([&] { return !routine; });
  }
  // A failed ASSERT leaves only this helper: the test is marked as failed but its next lines still
  // run.
  void SwitchScene() {
    ASSERT_TRUE(Finishes(context().Start(AssetBundleLoader::InitializeLevelAsync("Field", false, true))));
  }

  ScratchFolder server;
  AssetBundleManager& manager = AssetBundleManager::Get();
};

TEST_F(Bundles, AnAssetArrivesWithItsDependenciesAndGoesWithItsScene) {
  const RoutineHandle loading = Prepare("Knight");
  EXPECT_FALSE(AssetBundleLoader::IsReady());
  EXPECT_FALSE(AssetBundleLoader::LoadPrefab("Knight"));
  ASSERT_TRUE(Finishes(loading));
  EXPECT_TRUE(AssetBundleLoader::IsReady());
  // The request was for "Knight"; finding it as "KNIGHT" shows that the lookup ignores case.
  EXPECT_TRUE(AssetBundleLoader::LoadPrefab("KNIGHT"));
  // Nobody asked for the horse. It is here because the knight's manifest entry names its bundle as
  // a dependency.
  EXPECT_TRUE(AssetBundleLoader::LoadPrefab("Horse"));

  SwitchScene();
  EXPECT_TRUE(World::Find("Grass"));
  EXPECT_FALSE(LoadingWindow::instance->isSceneLoading);
  EXPECT_FALSE(Assets::Has(AssetKind::Template, "Knight"));
  EXPECT_FALSE(Assets::Has(AssetKind::Template, "Horse"));
}

TEST_F(Bundles, ABundleThatStaysLoadedLosesItsNamesButNotItsDependencies) {
  ASSERT_TRUE(Finishes(Prepare("Knight")));
  // This second request, for what is already loaded, is what sets this test apart from the one
  // before.
  EXPECT_FALSE(Prepare("Knight"));
  SwitchScene();
  EXPECT_FALSE(AssetBundleLoader::LoadPrefab("Knight"));

  EXPECT_FALSE(Prepare("Knight")) << "nothing is left to wait for";
  EXPECT_TRUE(AssetBundleLoader::LoadPrefab("Knight"));
  EXPECT_TRUE(Assets::Has(AssetKind::Template, "Horse"));
}

TEST_F(Bundles, AFailedDownloadIsTriedAgain) {
  // Only the dependency is missing, yet the knight's routine must go on waiting for it.
  SetReachable("horse", false);
  const RoutineHandle loading = Prepare("Knight");
  RunSeconds(0.5f);
  EXPECT_TRUE(loading);

  SetReachable("horse", true);
  // The same routine finishes, without a new request and without the player having been asked.
  ASSERT_TRUE(Finishes(loading));
  EXPECT_TRUE(AssetBundleLoader::LoadPrefab("Horse"));
  EXPECT_FALSE(TempConfirmBox::IsInit());
}

// The title's count of the start-up bundles follows what arrived, also where nothing can be cached.
TEST_F(Bundles, WhatIsLoadedCountsAsDoneWhereTheCacheCannotBeWritten) {
  BundleCache::Open("/proc/self/vyr/bundles");  // where no one, root included, can make a file
  const std::vector<std::string> startUp{"knight", "horse", "field"};
  EXPECT_EQ(manager.GetDownLoadAssetBundleCount(startUp), 0);
  ASSERT_TRUE(Finishes(Prepare("Knight")));
  // Two of three: the knight and the horse that it brings along. The field was never requested.
  EXPECT_EQ(manager.GetDownLoadAssetBundleCount(startUp), 2);
  BundleCache::Close();
}

TEST_F(Bundles, AfterAFewFailuresThePlayerRetriesOrQuits) {
  // The order of the two conditions matters: the box is reached for only once it is known to
  // exist.
  const auto isAsked = [] { return TempConfirmBox::IsInit() && TempConfirmBox::instance()->node().IsShown(); };
  SetReachable("knight", false);
  // The handle is dropped at once; the questions that follow show that the routine runs on without
  // it.
  Prepare("Knight");
  ASSERT_TRUE(RunUntil(isAsked));
  TempConfirmBox::instance()->MessageYes();
  EXPECT_FALSE(Application::IsQuitting());

  // The bundle is still away, so the yes leads to another round of failures and the same question.
  ASSERT_TRUE(RunUntil(isAsked));
  TempConfirmBox::instance()->MessageNo();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Bundles, NothingWaitsForContentThatDoesNotExist) {
  manager.tempAssetBundleMap["ghost"] = "ghost";
  // "Unheard" has no entry in the map, while "Ghost" leads to a bundle that the manifest does not
  // list. Neither may leave a routine running.
  EXPECT_FALSE(Prepare("Unheard"));
  EXPECT_FALSE(Prepare("Ghost"));
  EXPECT_FALSE(context().Start(AssetBundleLoader::InitializeLevelAsync("Nowhere", false, true)));
  EXPECT_FALSE(LoadingWindow::instance->isSceneLoading);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

// The content address comes from the host server, which may not have us read our own disk.
TEST_F(Bundles, OnlyAWebAddressOfTheServerIsFetched) {
  for (const std::string& address :
       std::vector<std::string>{"file://" + server.path.string(), "FTP://127.0.0.1", "127.0.0.1", ""}) {
    // Cleared first because the fixture has put its own file address here, which would otherwise
    // blur what the refusal leaves behind.
    manager.m_BaseDownloadingURL.clear();
    player().cdnNumber = 3;
    player().cdnAdress = address;
    manager.SetDevelopmentAssetBundleServer();
    EXPECT_EQ(manager.m_BaseDownloadingURL, "") << address;
    // One error for each address: taking the errors also empties the list for the next pass.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("only http and https"))) << address;
  }
  player().cdnAdress = "HTTPS://cdn.example";
  manager.SetDevelopmentAssetBundleServer();
  // The scheme is accepted in capitals and kept as written; the 3 is the cdnNumber set in the loop
  // above.
  EXPECT_EQ(manager.m_BaseDownloadingURL, "HTTPS://cdn.example/3/android/");
  EXPECT_EQ(manager.m_BaseReach, Download::Reach::Web);
}

TEST_F(Bundles, TheFirstActiveVariantWins) {
  for (const char* bundle : {"art.sd", "art.hd", "art.uhd"}) manager.m_AssetBundleManifest->bundles[bundle] = {};
  // With no active variant the plain name still resolves, here to the first of the three added.
  EXPECT_EQ(manager.RemapVariantName("art"), "art.sd");
  manager.m_ActiveVariants = {"uhd", "hd"};
  // The order of the active variants decides, so uhd beats hd, and the suffix in the request does
  // not hold it back. A bundle without variants keeps its name.
  EXPECT_EQ(manager.RemapVariantName("art.sd"), "art.uhd");
  EXPECT_EQ(manager.RemapVariantName("knight"), "knight");
}

}  // namespace
