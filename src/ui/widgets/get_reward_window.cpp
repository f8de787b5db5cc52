/*
 * Fills the reward popup with a text and one box per reward, and empties the boxes on closing. The
 * form for a single reward wraps it in a list, so both take the same path.
 */
#include "ui/widgets/get_reward_window.hpp"

#include "engine/ui/label.hpp"
#include "ui/widgets/reward_boxes.hpp"

using MsgStruct::RewardInfo;

GetRewardWindow::GetRewardWindow() : ContentsText(this, "Contents") {}

void GetRewardWindow::ShowUI(const std::string& contents, const RewardInfo& reward) {
  ShowUI(contents, std::vector{reward});
}

void GetRewardWindow::ShowUI(const std::string& contents, const std::vector<RewardInfo>& rewardList) {
  RewardList = rewardList;
  ContentsText->SetText(contents);
  node().Show();
  ItemBoxList.Fill(RewardList, [](GeneralItemBox& box, const RewardInfo& reward) {
    box.Init(reward.Type, reward.ID, reward.Count);
  });
  ConfirmBtn->Show();
}

// The boxes are cleared first, then the base class does its own closing.
void GetRewardWindow::MessageClose() {
  ItemBoxList.Clear();
  PopupWindow::MessageClose();
}

// Keeps the effect behind the title spinning for as long as frames arrive.
void GetRewardWindow::OnFrame() { titleEffect->Turn(Axis::forward); }
