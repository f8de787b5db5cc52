/*
 * Lists the season's rewards by rank band when the server's answer arrives, and colours the band
 * that holds the player's rank. Closing the window clears the rows.
 */
#include "lobby/arena/arena_reward_window.hpp"

#include "net/requests/arena.hpp"
#include "ui/text/localization.hpp"

using Definition::RewardType;

void ArenaRewardBox::Init(const MsgStruct::ArenaRewardInfo& band, bool isActive) {
  titleText->SetText(Format("{0} {1} {2}", Localization("Basic/Rank"), band.rank, Localization("Basic/위")));
  // A reward of type None leaves its icon as the template has it.
  if (band.reward1Type != RewardType::None) rewardIcon1->Init(band.reward1Type, band.reward1Count, band.reward1ItemID);
  if (band.reward2Type != RewardType::None) rewardIcon2->Init(band.reward2Type, band.reward2Count, band.reward2ItemID);
  if (isActive) bg->color = {1, 0, 0, 1};
}

void ArenaRewardWindow::OnAttach() {
  instance = this;
  Listen(ServerMessage::arenaRewardListReceived, &ArenaRewardWindow::Init);
}

void ArenaRewardWindow::OnHide() {
  PopupWindow::OnHide();
  arenaRewardBoxList.Clear();
}

void ArenaRewardWindow::Init(const std::vector<MsgStruct::ArenaRewardInfo>& arenaRewardInfoList, int32_t myRank) {
  node().Show();
  // The bands must come in ascending order. With limits 1, 3 and 10, rank 3 fails 3 <= 1, passes 1
  // < 3 <= 3 and fails 3 < 3, so one row is marked. Rank 0 marks none.
  int previousLimit = 0;
  arenaRewardBoxList.Fill(arenaRewardInfoList, [&](ArenaRewardBox& row, const MsgStruct::ArenaRewardInfo& band) {
    row.Init(band, previousLimit < myRank && myRank <= band.rank);
    previousLimit = band.rank;
  });
}
