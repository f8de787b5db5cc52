// What each band of ranks gets at the season's end, with the player's band marked.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/widgets/reward_boxes.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/arena.hpp"

class ArenaRewardBox : public Component {
 public:
  VYR_COMPONENT(ArenaRewardBox, Component);

  void Init(const MsgStruct::ArenaRewardInfo& band, bool isActive);

 private:
  Child<Label> titleText{this, "TitleText"};
  Child<IconBox> rewardIcon1{this, "Reward/RewardIcon1"};
  Child<IconBox> rewardIcon2{this, "Reward/RewardIcon2"};
  Child<Image> bg{this, "Bg"};
};

class ArenaRewardWindow : public PopupWindow {
 public:
  VYR_COMPONENT(ArenaRewardWindow, PopupWindow);
  static inline Ref<ArenaRewardWindow> instance;

  // A band reaches from the rank after the previous band's down to its own.
  void Init(const std::vector<MsgStruct::ArenaRewardInfo>& arenaRewardInfoList, int32_t myRank);

 private:
  void OnAttach() override;
  void OnHide() override;

  RowList<ArenaRewardBox> arenaRewardBoxList{this, "Window/ItemListView/ItemListTr/ArenaRewardBox"};
};
