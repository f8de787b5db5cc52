// The way into a mine: its button on the world map, and its entry window.
#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "lobby/stages/stage_base_info_window.hpp"

struct MineAttribute;

class MineButton : public Component {
 public:
  VYR_COMPONENT(MineButton, Component, stageId, MessageClick);

  // A mine opens when the player reaches its Normal stage.
  void RefreshInfo();
  void MessageClick();

  int stageId = 0;  // the mine's id

 private:
  void OnAttach() override;

  Child<Image> mapIcon{this, ""};
  Child<Button> button{this, ""};
};

class MineInfoWindow : public StageBaseInfoWindow {
 public:
  VYR_COMPONENT(MineInfoWindow, StageBaseInfoWindow);
  static inline Ref<MineInfoWindow> instance;

  void Init(int stageId) override;
  // Also starts the stored count afresh on a new day.
  void SetPlayCount(const MineAttribute& mine);
  void MessageNext() override;

  const MineAttribute* mineAttribute = nullptr;

 private:
  void OnAttach() override;
};
