// The popup that announces received rewards.
#pragma once

#include "ui/widgets/reward_boxes.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"
#include "wire/records/shops.hpp"

class GetRewardWindow : public PopupWindow {
 public:
  VYR_COMPONENT(GetRewardWindow, PopupWindow);
  // Set when the component is attached, so it refers to nothing before that.
  static inline Ref<GetRewardWindow> instance;

  GetRewardWindow();

  void ShowUI(const std::string& contents, const MsgStruct::RewardInfo& reward);
  // Replaces the text and rewards of an earlier call; the other form ends up here.
  void ShowUI(const std::string& contents, const std::vector<MsgStruct::RewardInfo>& rewardList);
  void MessageClose() override;

 private:
  void OnAttach() override { instance = this; }
  void OnFrame() override;

  Child<Label> ContentsText;
  Child<> ConfirmBtn{this, "ConfirmBtn"};
  Child<> titleEffect{this, "TitleEffect"};
  RowList<GeneralItemBox> ItemBoxList{this, "ItemList/ItemListTr/ItemBox"};
  // The window's own copy, assigned before the boxes are filled from it, so the caller's list need
  // not outlive the call.
  std::vector<MsgStruct::RewardInfo> RewardList;
};
