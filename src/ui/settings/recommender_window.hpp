// Who recommended the game to the player, and what the player earns for recommending it.
#pragma once

#include "engine/ui/label.hpp"
#include "ui/windows/row_list.hpp"
#include "ui/windows/vyr_window.hpp"

class RecommenderWindow : public PopupWindow {
 public:
  VYR_COMPONENT(RecommenderWindow, PopupWindow, MessageEnterRecommend);

  void Init(const std::string& iRecommendUserName, int recommendCount);
  void MessageEnterRecommend();
  // Static because the input box takes it as a callback, with no window attached.
  static void EnterRecommend(const std::string& recommendName);
  // Needs the window itself, unlike the request, because success rewrites the caption and hides
  // the button.
  void ResultEnterRecommend(int isSuccess, const std::string& recommenderName);

 private:
  void ShowRecommender(const std::string& name);

  Child<Label> explainText{this, "Window/ExplainText"};
  Child<Label> iRecommendText{this, "Window/IRecommendIt/IRecommendText"};
  Child<Label> recommendCountText{this, "Window/Recommend/RecommendCountText"};
  // Has no component type, since it is only shown or hidden as a node.
  Child<> btnEnrollment{this, "Window/IRecommendIt/BtnEnrollment"};
  RowList<> rewardBoxList{this, "Window/Recommend/ItemListTr/RewardBox"};
};
