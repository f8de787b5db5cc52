// The first scene: it signs in, shows the start-up download, and goes on to the lobby or the tutorial.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/slider.hpp"
#include "wire/definition/account.hpp"

class AudioSource;

class TitleScene : public Component {
 public:
  VYR_COMPONENT(TitleScene, Component, essentialBundleList, tutorialBundleList, backGroumdAudioSource,
                MessageContactUs);
  static inline Ref<TitleScene> instance;

  // Runs the start-up from its beginning.
  void StartOver();
  // Opens a mail to the support, with the information log in it.
  void MessageContactUs();

  static void MakeTempAssetBundleMap();
  static Definition::ConnectType LoadLoginType();
  static std::string GetFileSize(int64_t byteCount);

 private:
  void OnCreate() override;
  void OnStart() override { StartOver(); }
  void OnFrame() override;

  Routine InitCo();
  Routine SignInCo();
  Routine TellOfDamagedPreferencesCo();
  Routine KeepDeviceIdentifierCo();
  Routine DownloadCo();
  static void Leave();

  std::vector<std::string> essentialBundleList;
  std::vector<std::string> tutorialBundleList;  // in place of the lobby's, for a new player
  Ref<AudioSource> backGroumdAudioSource;

  Child<Slider> allDownloadSlider{this, "AllDownloadSlider"};
  Child<Slider> oneDownLoadSlider{this, "OneDownloadSlider"};
  Child<Label> downloadText{this, "AllDownloadSlider/DownloadText"};
  Child<Label> versionText{this, "Version"};
  Child<> whiteImage{this, "WhiteImage"};
  bool toldOfDamage = false;
};
