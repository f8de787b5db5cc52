// Content by name, and the downloads of start-up, of single assets and of scenes:
//
//   co_await AssetBundleLoader::InitializePrefab(name);
//   Ref<Node> hero = GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab(name));
#pragma once

#include "engine/scene/component.hpp"

class AssetBundleLoader : public Component {
 public:
  VYR_COMPONENT(AssetBundleLoader, Component);
  static inline Ref<AssetBundleLoader> instance;

  // The start-up download is over, and nothing is on its way.
  static bool IsReady();

  // These give an empty handle for a name that no loaded content has.
  static Template LoadPrefab(std::string_view prefabName);
  static Sprite LoadSprite(std::string_view spriteName);
  static Sprite loadTexture(std::string_view textureName) { return LoadSprite(textureName); }
  static Sound LoadSound(std::string_view clipName);

  // Loads the bundle that holds the asset, until the next scene switch. Ends at once when it is there already.
  static Routine InitializePrefab(std::string prefabName);
  // Loads a scene behind the wait overlay.
  static Routine InitializeLevelAsync(std::string levelName, bool isAdditive, bool isShowTip);
  static Routine InstantiateGameObjectAsync(std::string assetBundleName, std::string assetName);

  // The lobby and the heroes of the deck.
  static std::vector<std::string> GetMainSceneBundleList();
  // What this player needs before the title can be left, in lower case.
  std::vector<std::string> StartUpBundles() const;
  int GetAllBundleCount() const { return static_cast<int>(StartUpBundles().size()); }

  void DownloadAllBundle();
  static void SetBundleExpirationAutoDelete(int day, int maxDiskSpaceMB);

  bool isAllBundleLoad = false;
  std::vector<std::string> tempBundleList;  // loaded on demand since the last scene switch
  // The title's lists, kept here since battles read them long after the title is gone.
  std::vector<std::string> essentialBundleList;
  std::vector<std::string> tutorialBundleList;

 private:
  void OnCreate() override;
  void OnStart() override;

  Routine StartUpCo();
  Routine DownloadAllBundleCo();
  std::vector<std::string> FirstSceneBundles() const;
};
