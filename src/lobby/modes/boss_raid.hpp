// The way into the boss raid that a stage clear has opened.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "lobby/stages/stage_base_info_window.hpp"

struct RaidAttribute;

// Stands on the world map, and on the result of the stage that opened the raid.
class BossRaidButton : public Component {
 public:
  VYR_COMPONENT(BossRaidButton, Component, Init, MessageOpenRaidInfo, MessageHomeAndOpen);

  // The id 0 leaves the button empty.
  void Init(int raidID);
  void MessageOpenRaidInfo();
  void MessageHomeAndOpen();

  int opendBossRaidID = 0;

 private:
  void OnAttach() override;

  Child<> UI{this, "UI"};
  Child<Image> bossIcon{this, "UI/Mask/BossIcon"};
  Child<Image> rewardIcon{this, "UI/RewardIcon"};
};

class BossRaidInfoWindow : public StageBaseInfoWindow {
 public:
  VYR_COMPONENT(BossRaidInfoWindow, StageBaseInfoWindow);
  static inline Ref<BossRaidInfoWindow> instance;

  // Stays closed for the id 0, which stands for no open raid.
  void Init(int bossRaidID) override;
  void MessageNext() override;

  const RaidAttribute* raidAttribute = nullptr;

 private:
  void OnAttach() override;
};

// A raid as an entry of a list.
class RaidTapItem : public Component {
 public:
  VYR_COMPONENT(RaidTapItem, Component);

  void Init(const RaidAttribute& raid);
  void ActiveBox();
  void DeactiveBox();

  int BossType = 0;

 private:
  Child<Label> RaidName{this, "BossName"};
  Child<Image> BGImage{this, ""};
  Child<> SelectBox{this, "SelectBox"};
};
