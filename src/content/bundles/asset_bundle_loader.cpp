/*
 * Brings content bundles in through AssetBundleManager and hands assets out by name. Start-up is
 * one coroutine with a fixed order: server address, manifest, login, design data, essential
 * bundles, then the bundles of the first scene. LoadAndWaitCo does the core work: it asks the
 * manager for a bundle, polls until nothing of it is downloading and retries after a failure.
 * Bundles loaded on demand are noted in tempBundleList and unloaded at the next scene switch. The
 * synchronous loaders start no download; they give a filled handle just for content the manager
 * already has.
 */
#include "content/bundles/asset_bundle_loader.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "base/strings.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/global_propertie.hpp"
#include "content/loading_window.hpp"
#include "content/tables/global_data.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/services/device.hpp"
#include "net/connections.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/text/language.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

constexpr int triesBeforeAsking = 3;
constexpr float retryPauseSeconds = 1;
constexpr int cacheDays = 32;
constexpr int cacheMegabytes = 300;

AssetBundleManager& Manager() { return AssetBundleManager::Get(); }

template <AssetKind kind>
Asset<kind> Available(std::string_view name) {
  return {Manager().HasAsset(kind, name) ? std::string(name) : std::string()};
}

// Pauses after a failed download; now and then, the player decides whether to go on at all.
Routine BeforeRetryCo(int failures) {
  // Failures 1 and 2 pause for a second; failure 3 asks the player, as do 6 and 9.
  if (failures % triesBeforeAsking != 0) {
    co_await RealSeconds(retryPauseSeconds);
    co_return;
  }
  const Ref<TempConfirmBox> box = TempConfirmBox::instance();
  box->Init(GlobalMethod::QuitOnNoCB, BtnType::YesOrNo, Language::RawText("ConfirmBox/안내"),
            Language::RawText("ConfirmBox/DownloadFailed"));
  // Several downloads may be waiting on the one box, so none relies on its callback.
  co_await Until([box] { return !box || !box->node().IsShown(); });
}

Routine LoadManifestCo() {
  for (int failures = 1;; ++failures) {
    co_await Finished(Manager().Initialize());
    if (Manager().m_AssetBundleManifest) co_return;
    co_await BeforeRetryCo(failures);
  }
}

bool IsLoaded(const std::string& bundle) {
  std::string error;
  return Manager().GetLoadedAssetBundle(bundle, error) != nullptr;
}

// The name is taken by value so that the coroutine owns it across its waits, whatever becomes of
// the caller's string.
Routine LoadAndWaitCo(std::string bundle) {
  const auto& manifest = Manager().m_AssetBundleManifest;
  // A name outside the manifest cannot be loaded, so it ends here with a log entry instead of
  // retrying without end.
  if (!manifest || !manifest->bundles.contains(bundle)) {
    Log::Error("the content has no bundle \"{}\"", bundle);
    co_return;
  }
  Manager().LoadAssetBundle(bundle);
  for (int failures = 1;; ++failures) {
    co_await Until([&] { return !Manager().IsOnItsWay(bundle); });
    if (IsLoaded(bundle)) co_return;
    co_await BeforeRetryCo(failures);
    // Asks again just for what is still missing. A second LoadAssetBundle would not do: the
    // dependency record already exists, so failed dependencies would be left out.
    Manager().RetryAssetBundle(bundle);
  }
}

Routine LoadInTurnCo(std::vector<std::string> bundles) {
  for (const std::string& bundle : bundles) co_await LoadAndWaitCo(ToLower(bundle));
}

Routine LoadLevelCo(std::string levelName, bool isAdditive) {
  const std::string key = ToLower(levelName);
  const std::string bundle = ValueOr(Manager().tempAssetBundleMap, key);
  // A loaded bundle is not enough: UnloadAssetBundle forgets a bundle's names even while others
  // still hold it, and LoadLevelAsync finds the scene through assetBundleMap. Loading again
  // registers the names anew.
  if (!bundle.empty() && !(IsLoaded(bundle) && Manager().assetBundleMap.contains(key))) co_await LoadAndWaitCo(bundle);

  if (const auto operation = Manager().LoadLevelAsync(levelName, isAdditive)) {
    co_await Finished(operation);
  } else if (Assets::Has(AssetKind::Scene, levelName)) {
    const SceneRequest builtIn(Scene{levelName}, isAdditive);
    co_await Until([&] { return builtIn.IsDone(); });
  } else {
    Log::Error("the content has no scene \"{}\"", levelName);
  }
}

std::string ReadTable(const std::string& fileName) {
  const auto text = Assets::Load(AssetKind::Text, fileName);
  if (!text) throw std::runtime_error("the design data lacks " + fileName);
  return text->bytes;
}

}  // namespace

void AssetBundleLoader::OnCreate() {
  instance = this;
  node().KeepAcrossScenes();
}

void AssetBundleLoader::OnStart() {
  if (!isAllBundleLoad) Start(StartUpCo());
}

Routine AssetBundleLoader::StartUpCo() {
  co_await Until(BundleCache::IsReady);
  co_await Until(Device::IsNetworkReachable);
  // Waits for server data with a cdnNumber other than 0 before the next line asks ServerMessage
  // for the content address.
  co_await Until([] { return ServerMessage::instance && ServerMessage::instance->cdnNumber != 0; });
  Manager().SetDevelopmentAssetBundleServer();
  co_await LoadManifestCo();
  co_await Until([] { return GameSocket::instance().IsLogin; });

  // ReadTable takes the tables from loaded content, so this bundle has to be in before Create.
  // FirstSceneBundles in turn needs GlobalData to turn deck heroes into prefab names.
  co_await LoadAndWaitCo("globaldata");
  GlobalData::Create(ReadTable);

  co_await LoadInTurnCo(essentialBundleList);
  if (!MyLanguageSource::instance) MyLanguageSource::Create();
  if (!GlobalPropertie::instance) Instantiate(Template{"GlobalPropertie"});

  co_await LoadInTurnCo(FirstSceneBundles());
  isAllBundleLoad = true;
  SetBundleExpirationAutoDelete(cacheDays, cacheMegabytes);
}

std::vector<std::string> AssetBundleLoader::FirstSceneBundles() const {
  return ServerMessage::instance->clientInfo.tutorialStep > 0 ? GetMainSceneBundleList() : tutorialBundleList;
}

std::vector<std::string> AssetBundleLoader::StartUpBundles() const {
  const std::vector<std::string> firstScene = FirstSceneBundles();
  std::vector<std::string> bundles;
  bundles.reserve(essentialBundleList.size() + firstScene.size());
  for (const std::string& bundle : essentialBundleList) bundles.push_back(ToLower(bundle));
  for (const std::string& bundle : firstScene) bundles.push_back(ToLower(bundle));
  return bundles;
}

std::vector<std::string> AssetBundleLoader::GetMainSceneBundleList() {
  std::vector<std::string> bundles{"MainScene"};
  for (const int64_t uid : ServerMessage::instance->clientInfo.deployHeroUIDs) {
    // A uid of 0 is an empty place in the deck. With a deck of {0, 5} and hero 5 using prefab
    // "Knight", the list is "MainScene" and "Knight".
    if (uid == 0) continue;
    bundles.push_back(GlobalData::instance->MonsterAttributeMap(ServerMessage::HeroInfoMap(uid).iD).prefabName);
  }
  return bundles;
}

bool AssetBundleLoader::IsReady() { return instance && instance->isAllBundleLoad && Manager().IsCompleteDownLoad(); }

Template AssetBundleLoader::LoadPrefab(std::string_view prefabName) {
  return Available<AssetKind::Template>(prefabName);
}

Sprite AssetBundleLoader::LoadSprite(std::string_view spriteName) { return Available<AssetKind::Sprite>(spriteName); }

Sound AssetBundleLoader::LoadSound(std::string_view clipName) { return Available<AssetKind::Sound>(clipName); }

Routine AssetBundleLoader::InitializePrefab(std::string prefabName) {
  const std::string bundle = ValueOr(Manager().tempAssetBundleMap, ToLower(prefabName));
  if (bundle.empty()) co_return;
  std::vector<std::string>& onDemand = instance->tempBundleList;
  // Noted once, however many of its assets are asked for, so the next scene switch unloads it a
  // single time.
  if (std::ranges::find(onDemand, bundle) == onDemand.end()) onDemand.push_back(bundle);
  co_await LoadAndWaitCo(bundle);
}

Routine AssetBundleLoader::InitializeLevelAsync(std::string levelName, bool isAdditive, bool isShowTip) {
  LoadingWindow::instance->InitSceneLoading(isShowTip);
  // The exchange empties the list before the new scene loads, so what that scene asks for is
  // gathered for the switch after it. The loop runs over the old list.
  for (const std::string& bundle : std::exchange(instance->tempBundleList, {})) {
    Manager().UnloadAssetBundle(ToLower(bundle));
  }
  co_await LoadLevelCo(levelName, isAdditive);
  LoadingWindow::instance->EndSceneLoading();
}

Routine AssetBundleLoader::InstantiateGameObjectAsync(std::string assetBundleName, std::string assetName) {
  const auto operation = Manager().LoadAssetAsync(assetBundleName, assetName, AssetKind::Template);
  co_await Finished(operation);
  if (operation->GetAsset()) Instantiate(Template{assetName});
}

void AssetBundleLoader::DownloadAllBundle() { Start(DownloadAllBundleCo()); }

Routine AssetBundleLoader::DownloadAllBundleCo() {
  // IsReady is false while everything is fetched, until the flag is set again below.
  isAllBundleLoad = false;
  co_await Until([] { return Manager().m_AssetBundleManifest.has_value(); });
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the wait above saw it
  for (const std::string& bundle : Manager().m_AssetBundleManifest->AllBundles()) {
    co_await LoadAndWaitCo(Manager().RemapVariantName(bundle));
  }
  isAllBundleLoad = true;
}

void AssetBundleLoader::SetBundleExpirationAutoDelete(int day, int maxDiskSpaceMB) {
  constexpr int64_t megabyte = 1 << 20;
  // The constant is 64 bits wide, so the product is too: 300 MB gives 314572800, and 2048 MB gives
  // 2147483648, which would overflow a 32-bit int.
  BundleCache::SetLimits(std::chrono::days(day), maxDiskSpaceMB * megabyte);
}
